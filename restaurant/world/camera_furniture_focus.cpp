#include "restaurant/world/camera_furniture_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/world/camera.h"
#include "restaurant/world/world_layout.h"

namespace plume {
namespace {

constexpr float kLongestMoveSeconds = 1;
/// A glide keeps about a third of its speed after the inverse of this, in seconds.
constexpr float kGlideFriction = 4.5f;
constexpr float kSlowestGlide = 8;
/// Always a little downward, which lifts the piece clear of the skin chooser.
constexpr Rect kLeans{{-240, -360}, {240, -110}};

Vec2 LeanAt(Vec2 point) {
    const auto distance = [point](const RestaurantPlan& plan) { return Distance(plan.centre, point); };
    const Vec2 inward = std::ranges::min_element(TheWorld().restaurants, {}, distance)->centre - point;
    return {std::clamp(inward.x, kLeans.min.x, kLeans.max.x), std::clamp(inward.y, kLeans.min.y, kLeans.max.y)};
}

}  // namespace

float CameraFurnitureFocus::Focus(const Node& target) {
    const Vec2 point = camera->ToWorld(target.CanvasPosition());
    // Zoomed in, the same lean would push the piece off the screen.
    return MoveTo(point, LeanAt(point) * std::min(camera->size / Camera::kNativeSize, 1.0f));
}

float CameraFurnitureFocus::FocusPosition(Vec2 point) {
    return MoveTo(point, {});
}

float CameraFurnitureFocus::MoveTo(Vec2 point, Vec2 lean) {
    const float seconds = std::min(Distance(node().position, point) / kWorldUnit / speed, kLongestMoveSeconds);
    glide = {};
    destination_ = point + lean;
    tween::Kill(node());
    tween::Move(node(), point, seconds).Eased(Ease::Linear);
    tween::Kill(*lens);
    tween::Move(*lens, lean, seconds).Eased(Ease::Linear);
    return seconds;
}

void CameraFurnitureFocus::Shift(Vec2 worldDistance) {
    tween::Kill(node());
    tween::Kill(*lens);
    lens->position = {};
    node().position = camera->Confined(camera->centre + worldDistance);
    destination_ = node().position;
    camera->Snap();
}

Vec2 CameraFurnitureFocus::SettledOnCanvas(Vec2 worldPoint) const {
    const Vec2 centre = camera->Confined(destination_.value_or(camera->ToWorld(lens->CanvasPosition())));
    return (worldPoint - centre) * (Camera::kNativeSize / camera->size);
}

void CameraFurnitureFocus::OnUpdate() {
    if (glide.Length() < kSlowestGlide) return;
    Shift(glide * Time().Delta());
    glide = glide * std::exp(-kGlideFriction * Time().Delta());
}

}  // namespace plume
