/*
 * Shows a part of the world by moving the world's node: `centre` is drawn towards its goal, then
 * the node is scaled and shifted to bring that point to the parent's centre.
 */
#include "engine/world/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/screen.h"

namespace plume {
namespace {

/// The share of the way that is still left after the damping time.
constexpr float kLeftBehind = 0.01f;

}  // namespace

Vec2 Camera::Confined(Vec2 worldPoint) const {
    if (!bounds) return worldPoint;
    return {std::clamp(worldPoint.x, bounds->min.x, bounds->max.x),
            std::clamp(worldPoint.y, bounds->min.y, bounds->max.y)};
}

Rect Camera::View() const {
    return node().ToCanvas().Inverse().Bounds(screen::Canvas());
}

void Camera::OnLateUpdate() {
    // After half the damping time 0.01^0.5 = 0.1 of the way is left, whatever the frame rate.
    Approach(damping > 0 ? 1 - std::pow(kLeftBehind, Time().Delta() / damping) : 1);
}

void Camera::Approach(float share) {
    Vec2 goal = centre;
    if (follow) goal = follow->Parent() == &node() ? follow->position : ToWorld(follow->CanvasPosition());
    centre = Lerp(centre, Confined(goal), share);
    const float zoom = kNativeSize / size;
    // At size 20 the zoom is 0.5, so a centre of (4, 0) puts the node at (-2, 0).
    node().Scaled(zoom).At(-centre * zoom);
}

}  // namespace plume
