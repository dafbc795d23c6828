/*
 * Dims the node's box except for the holes, and fades by moving the node's alpha towards isWanted
 * on each update. Draw first fills what lies outside the holes with quads and then rounds each
 * hole by painting over its corners. The recursion cuts one hole at a time out of the area, so no
 * two quads overlap and a half-faded shade stays even.
 */
#include "tutorials/overlay/shade.h"

#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/graphics/painter.h"

namespace plume {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// That of the frame which is drawn over a hole's edge.
constexpr float kCornerRadius = 32;
constexpr int kCornerSteps = 4;

/// Fills what lies between the corner of a hole and its rounding. `inward` is 1 or -1 on each axis.
void DrawCorner(Painter& painter, Vec2 corner, Vec2 inward) {
    const auto onArc = [&](int step) {
        const float angle = 90 * kRadiansPerDegree * static_cast<float>(step) / kCornerSteps;
        // Runs from 32 along y at step 0 to 32 along x at step 4; halfway, at 45 degrees, it lies
        // about 9.4 inward on both axes.
        return corner + inward * Vec2{1 - std::cos(angle), 1 - std::sin(angle)} * kCornerRadius;
    };
    for (int step = 0; step < kCornerSteps; ++step) {
        const std::array<Painter::Corner, 3> triangle{{{corner}, {onArc(step)}, {onArc(step + 1)}}};
        painter.Polygon(Painter::Solid(), triangle);
    }
}

}  // namespace

void Shade::OnUpdate() {
    node().alpha = Clamp01(node().alpha + (isWanted ? 1.0f : -1.0f) * Time().RealDelta() / kFadeSeconds);
}

void Shade::Draw(Painter& painter) {
    DrawAround(painter, painter.Box(), 0);
    for (const Rect& hole : holes) {
        for (const Vec2 share : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
            DrawCorner(painter, hole.At(share), Uniform(1) - share * 2);
        }
    }
}

void Shade::DrawAround(Painter& painter, const Rect& area, size_t firstHole) const {
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (firstHole == holes.size()) return painter.Quad(Painter::Solid(), area);
    const size_t next = firstHole + 1;
    if (!area.Overlaps(holes[firstHole])) return DrawAround(painter, area, next);
    // Clipped to the area, or the strips would spill over it. A 100 by 100 area with a hole from
    // 20 to 40 on both axes leaves 100 by 20, 100 by 60, 20 by 20 and 60 by 20.
    const Rect hole = holes[firstHole].Intersection(area);
    DrawAround(painter, {area.min, {area.max.x, hole.min.y}}, next);
    DrawAround(painter, {{area.min.x, hole.max.y}, area.max}, next);
    DrawAround(painter, {{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, next);
    DrawAround(painter, {{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}}, next);
}

}  // namespace plume
