#pragma once

#include <vector>

#include "engine/core/node.h"

namespace plume {

class Painter;
struct Sprite;

/// The base of everything that draws. A node has one graphic at most; it is drawn while it is enabled.
class Graphic : public Component {
public:
    /// Multiplies whatever it draws.
    Color tint;

    /// Draws in the node's own coordinates; `painter.Box()` is the node's rectangle.
    virtual void Draw(Painter& painter) = 0;
    /// The baked sprites that it draws from as it stands, so that their pages can be made ready before it is seen.
    virtual std::vector<const Sprite*> Sprites() const { return {}; }

private:
    void OnAttach() final { node().graphic = this; }
};

}  // namespace plume
