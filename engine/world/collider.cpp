/*
 * Finds the running colliders that touch a circle on the canvas; a point is a circle of radius
 * zero.
 */
#include "engine/world/collider.h"

#include <algorithm>

#include "engine/core/scenes.h"

namespace plume {

bool Collider::Overlaps(Vec2 canvasPoint, float reach) const {
    const Affine toCanvas = node().ToCanvas();
    // A node scaled to nothing has no inverse, and touches nothing.
    if (toCanvas.Determinant() == 0) return false;
    if (radius > 0) {
        // The circle stays round under uneven scaling: radius 10 at 2 by 1 reaches 20 pixels.
        const float zoom = std::max(toCanvas.xAxis.Length(), toCanvas.yAxis.Length());
        return Distance(toCanvas.origin, canvasPoint) <= radius * zoom + reach;
    }
    const Rect box = node().LocalRect();
    const Vec2 local = toCanvas.Inverse()(canvasPoint);
    const Vec2 nearest{std::clamp(local.x, box.min.x, box.max.x), std::clamp(local.y, box.min.y, box.max.y)};
    // A point inside the box is its own nearest point; the distance is measured on the canvas,
    // where `reach` is given.
    return nearest == local || Distance(toCanvas(nearest), canvasPoint) <= reach;
}

std::vector<Collider*> OverlapCircle(Vec2 canvasPoint, float radius) {
    std::vector<Collider*> found = FindAllByType<Collider>();
    std::erase_if(found,
                  [&](const Collider* each) { return !each->IsRunning() || !each->Overlaps(canvasPoint, radius); });
    return found;
}

Collider* OverlapPoint(Vec2 canvasPoint) {
    const std::vector<Collider*> found = OverlapCircle(canvasPoint, 0);
    return found.empty() ? nullptr : found.front();
}

}  // namespace plume
