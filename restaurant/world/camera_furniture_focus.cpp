#include "restaurant/world/camera_furniture_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/world/camera.h"

namespace plume {
namespace {

constexpr float kLongestMoveSeconds = 1;
/// A glide keeps about a third of its speed after the inverse of this, in seconds.
constexpr float kGlideFriction = 4.5f;
constexpr float kSlowestGlide = 8;

}  // namespace

float CameraFurnitureFocus::Focus(const Node& target) {
    return FocusPosition(camera->ToWorld(target.CanvasPosition()));
}

float CameraFurnitureFocus::FocusPosition(Vec2 point) {
    const float seconds = std::min(Distance(node().position, point) / kWorldUnit / speed, kLongestMoveSeconds);
    glide = {};
    tween::Kill(node());
    tween::Move(node(), point, seconds).Eased(Ease::Linear);
    return seconds;
}

void CameraFurnitureFocus::Shift(Vec2 worldDistance) {
    tween::Kill(node());
    node().position = camera->Confined(camera->centre + worldDistance);
    camera->Snap();
}

void CameraFurnitureFocus::OnUpdate() {
    if (glide.Length() < kSlowestGlide) return;
    Shift(glide * Time().Delta());
    glide = glide * std::exp(-kGlideFriction * Time().Delta());
}

}  // namespace plume
