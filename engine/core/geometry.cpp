/*
 * Holds the geometry that needs square roots, trigonometry or comparisons: lengths, overlaps, and
 * building, inverting and bounding transforms.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace plume {

float Vec2::Length() const {
    return std::sqrt(SquaredLength());
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > 0 ? *this / length : Vec2{};
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give a `min` beyond `max`, and so a negative size: 0 to 10 with 20
    // to 30 gives 20 to 10.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    // Scale applies first, along the node's own axes, then rotation, then the shift.
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's origin is still zero here, so this call only turns and scales.
    inverse.origin = -inverse(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both sides: 100 by 50, turned by 90 degrees, becomes 50
    // by 100.
    const Vec2 extent{std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                      std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)};
    return Rect::Around((*this)(rect.Centre()), extent);
}

}  // namespace plume
