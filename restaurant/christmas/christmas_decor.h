#pragma once

#include "engine/core/node.h"

/// What dresses a scene for Christmas. Both look at the season once, when they are created.
namespace plume {

class Image;

/// Shows one set of nodes in the season, and another outside it.
class ChristmasDecor : public Component {
public:
    std::vector<Ref<Node>> listDecorNoel;
    std::vector<Ref<Node>> listDefaul;

    void SetActiveDecor() const;

private:
    void OnCreate() override { SetActiveDecor(); }
};

struct ChangeSpriteNoel {
    Ref<Image> imageChange;
    std::string spriteDefault;
    std::string spriteNoel;

    void SetImage(bool isChristmas) const;
};

/// Gives images their festive sprites in the season.
class ChristmasDecorImage : public Component {
public:
    std::vector<ChangeSpriteNoel> changeSpriteNoels;

private:
    void OnCreate() override;
};

}  // namespace plume
