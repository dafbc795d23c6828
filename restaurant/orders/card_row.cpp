/*
 * Lays cards out from left to right, moving each only part of the way to its goal per call, so
 * that repeated calls make them glide. Each card's goal builds on the sizes before it, not on
 * where its neighbours are at the moment.
 */
#include "restaurant/orders/card_row.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace plume {
namespace {

/// Per second.
constexpr float kGlideRate = 14;
constexpr float kCloseEnough = 0.5f;

/// A value of 0 has never been set, and jumps to its goal.
void Glide(float& value, float goal) {
    const bool jumps = value == 0 || std::abs(goal - value) < kCloseEnough;
    // The share left depends on time, not on frame rate: after 0.05 s about half the distance
    // remains.
    value = jumps ? goal : Lerp(goal, value, std::exp(-kGlideRate * Time().RealDelta()));
}

}  // namespace

void CardRow::Arrange() {
    float used = gap_;
    for (const auto& child : node().StoredChildren()) {
        if (!TakesPart(*child)) continue;
        Glide(child->position.x, used + child->size.x / 2);
        used += child->size.x + gap_;
    }
    if (tail) {
        Glide(tail->position.x, used + tail->size.x / 2);
        used += tail->size.x + gap_;
    }
    node().size.x = used;
}

float CardRow::RestingEdgeOf(const Node& child) const {
    float edge = gap_;
    for (const auto& earlier : node().StoredChildren()) {
        if (earlier.get() == &child) break;
        // Arrange still keeps room for leaving cards; here they are skipped, which gives the edge
        // after they have gone.
        if (TakesPart(*earlier) && earlier->Get<LeavingCard>() == nullptr) edge += earlier->size.x + gap_;
    }
    return edge;
}

void CardWidth::Arrange() {
    Glide(node().size.x, std::max(least, row->size.x));
}

}  // namespace plume
