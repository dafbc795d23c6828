#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace plume {

/// A smooth path through anchors, measured so that equal shares of it are equally long.
class Spline {
public:
    struct Anchor {
        Vec2 position;
        /// The handles before and after the anchor, counted from it. Without them the path has a corner there.
        Vec2 inTangent;
        Vec2 outTangent;
    };

    Spline() = default;
    explicit Spline(const std::vector<Anchor>& anchors);
    /// Bends gently through all the points; two make a straight line.
    static Spline Through(const std::vector<Vec2>& points);

    float Length() const { return distances_.back(); }
    /// The point `share` (0 to 1) of the way along.
    Vec2 At(float share) const;
    /// `count` evenly spaced points from one end to the other.
    std::vector<Vec2> Points(int count) const;

private:
    std::vector<Vec2> samples_{Vec2{}};
    /// Along the path to each sample.
    std::vector<float> distances_{0};
};

namespace tween {

/// Moves the node, without turning it, along a path in its parent's coordinates.
Tween Along(Node& node, Spline path, float seconds);

}  // namespace tween
}  // namespace plume
