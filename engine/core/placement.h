#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace plume {

/// Points of a rectangle, as shares of its width and height.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where a node lies in its parent, and how it and everything below it is drawn and touched.
struct Placement {
    /// From the anchor to the pivot.
    Vec2 position;
    /// Added to the span between the two anchors, which is nothing unless the node stretches.
    Vec2 size;
    Vec2 anchorMin = anchor::kCentre;
    Vec2 anchorMax = anchor::kCentre;
    /// The point of its own rectangle that the node is placed, scaled and turned by.
    Vec2 pivot = anchor::kCentre;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;

    float alpha = 1;
    bool grey = false;
    bool clipsChildren = false;
    /// Layouts leave the node where it is.
    bool ignoresLayout = false;
    /// Takes the subtree out of the tree's order: higher orders are drawn later and touched first.
    std::optional<int> sortingOrder;
    /// When set, the children farthest along this axis are drawn first: {0, 1} sorts a room by depth.
    Vec2 childSortAxis;

    /// A touch on the rectangle stops here, and goes to the nearest handler on this node or above it.
    bool catchesTouch = false;
    /// Widens the rectangle for touches.
    float touchMargin = 0;
    /// Touches pass through the whole subtree as if it were not there.
    bool letsTouchesThrough = false;
    /// When cleared, the subtree still stops touches but none of its handlers hears them.
    bool interactable = true;

    /// The rectangle around the pivot, for a parent whose own rectangle is `parentRect`.
    Rect RectIn(const Rect& parentRect) const {
        const Vec2 extent = parentRect.Size() * (anchorMax - anchorMin) + size;
        return {-(extent * pivot), extent * (Uniform(1) - pivot)};
    }
    /// The point of the parent that `position` counts from.
    Vec2 AnchorIn(const Rect& parentRect) const { return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot); }
    Affine TransformIn(const Rect& parentRect) const {
        return Affine::From(AnchorIn(parentRect) + position, rotation, scale);
    }
};

}  // namespace plume
