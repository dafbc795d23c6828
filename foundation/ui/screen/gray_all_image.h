#pragma once

#include "engine/core/node.h"

namespace plume {

/// Takes the colour out of every image that is showing on or below its node, and gives it back.
class GrayAllImage : public Component {
public:
    static constexpr int kGray = 1;
    static constexpr int kNormal = -991;

    int Status = kNormal;

    void DoGray();
    void UndoGray();

private:
    void SetGray(bool isGray) const;
};

}  // namespace plume
