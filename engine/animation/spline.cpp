/*
 * Turns curves into a chain of straight pieces and finds points on it by distance. The constructor
 * samples each cubic Bézier stretch and records the running length beside each sample. `At`
 * searches those lengths, and `Points` and `tween::Along` go through `At`, so their steps are even
 * however unevenly the anchors lie.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace plume {
namespace {

constexpr int kSamplesPerCurve = 48;

Vec2 OnCurve(const Spline::Anchor& from, const Spline::Anchor& to, float t) {
    const float u = 1 - t;
    return from.position * (u * u * u) + (from.position + from.outTangent) * (3 * u * u * t) +
           (to.position + to.inTangent) * (3 * u * t * t) + to.position * (t * t * t);
}

}  // namespace

Spline::Spline(const std::vector<Anchor>& anchors) {
    if (anchors.empty()) return;
    samples_.front() = anchors.front().position;
    for (size_t i = 1; i < anchors.size(); ++i) {
        for (int step = 1; step <= kSamplesPerCurve; ++step) {
            const Vec2 point = OnCurve(anchors[i - 1], anchors[i], static_cast<float>(step) / kSamplesPerCurve);
            distances_.push_back(distances_.back() + Distance(samples_.back(), point));
            samples_.push_back(point);
        }
    }
}

Spline Spline::Through(const std::vector<Vec2>& points) {
    std::vector<Anchor> anchors;
    for (size_t i = 0; i < points.size(); ++i) {
        // At either end the missing neighbour is the point itself, which makes the outward handle
        // zero. For points at x = 0, 3 and 12, the middle one gets handles of -1 and 3.
        const Vec2 before = points[i > 0 ? i - 1 : i];
        const Vec2 after = points[std::min(i + 1, points.size() - 1)];
        // Each handle follows the length of its own stretch, so a short one next to a long one does not overshoot.
        const Vec2 heading = (after - before).Normalized() / 3;
        anchors.push_back({points[i], -heading * Distance(before, points[i]), heading * Distance(points[i], after)});
    }
    return Spline(anchors);
}

Vec2 Spline::At(float share) const {
    const float distance = Clamp01(share) * Length();
    // The first sample strictly farther than `distance`. The first length is 0, so `next` is at
    // least 1, and samples that coincide are passed over, so the divisor below is not 0.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == samples_.size()) return samples_.back();
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(samples_[next - 1], samples_[next], t);
}

std::vector<Vec2> Spline::Points(int count) const {
    const auto gaps = static_cast<float>(std::max(count - 1, 1));
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(At(static_cast<float>(i) / gaps));
    return points;
}

Tween tween::Along(Node& node, Spline path, float seconds) {
    return Value(node, 0, 1, seconds, [&node, path = std::move(path)](float share) { node.position = path.At(share); });
}

}  // namespace plume
