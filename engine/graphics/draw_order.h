#pragma once

#include <vector>

#include "engine/core/node.h"

namespace plume {

/// A node as it lies on the screen now, with all that it inherits from above.
struct Placed {
    Node* node = nullptr;
    Affine toCanvas;
    /// In the node's own coordinates.
    Rect box;
    /// In canvas coordinates.
    Rect clip;
    float alpha = 1;
    bool grey = false;
    bool letsTouchesThrough = false;
    bool interactable = true;
};

/// Every active node that draws or catches touches, from the back to the front. Drawing and touch both go by this one
/// list, so what looks to be on top is what gets the touch. It is valid until the next call.
const std::vector<Placed>& DrawOrder();

}  // namespace plume
