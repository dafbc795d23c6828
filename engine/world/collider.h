#pragma once

#include <vector>

#include "engine/core/node.h"

namespace plume {

/// A shape that overlap tests find while it is running: a circle around the node's pivot or, without a radius, the
/// node's rectangle. It grows and shrinks with the node.
class Collider : public Component {
public:
    explicit Collider(float circleRadius = 0) : radius(circleRadius) {}

    float radius;

    /// Whether it touches a circle given in canvas pixels.
    bool Overlaps(Vec2 canvasPoint, float reach) const;
};

/// Every collider that touches the circle, in the order of the tree.
std::vector<Collider*> OverlapCircle(Vec2 canvasPoint, float radius);
/// The first collider under the point, or null: what a ray into the screen would hit.
Collider* OverlapPoint(Vec2 canvasPoint);

}  // namespace plume
