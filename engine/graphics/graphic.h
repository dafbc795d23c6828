#pragma once

#include "engine/core/node.h"

namespace plume {

class Painter;

/// The base of everything that draws. A node has one graphic at most; it is drawn while it is enabled.
class Graphic : public Component {
public:
    /// Multiplies whatever it draws.
    Color tint;

    /// Draws in the node's own coordinates; `painter.Box()` is the node's rectangle.
    virtual void Draw(Painter& painter) = 0;

private:
    void OnAttach() final { node().graphic = this; }
};

}  // namespace plume
