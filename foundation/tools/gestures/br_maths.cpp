/*
 * Measures the turn between two vectors from their dot product, and picks its side by the sign of
 * their cross product.
 */
#include "foundation/tools/gestures/br_maths.h"

#include <algorithm>
#include <cmath>

namespace plume::Brenmar::Tools::BRMaths {
namespace {

constexpr float kNoLength = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = std::sqrt(a.SquaredLength() * b.SquaredLength());
    if (lengths < kNoLength) return 0;
    // Rounding can push the quotient slightly past 1, where `acos` would return NaN.
    const float angle = std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
    // From (1, 0) to (0, 1) the cross product is 1, so 90 becomes 270. The `fmod` turns a full 360
    // into 0.
    return a.x * b.y - a.y * b.x > 0 ? std::fmod(360 - angle, 360.0f) : angle;
}

}  // namespace plume::Brenmar::Tools::BRMaths
