/*
 * Sorts pointer events on the world into selecting furniture, tapping for the character and
 * dragging the camera focus. Pointer handlers and OnUpdate share the drag state: Pull adds each
 * movement to pulled_, and OnUpdate turns that sum once a frame into a smoothed velocity_.
 * OnEndDrag hands this velocity to the focus as its glide, and the next press or drag clears it.
 */
#include "restaurant/world/world_touch.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/look.h"

namespace plume {
namespace {

constexpr double kLongestTapSeconds = 0.5;
/// The speed of a fling is that of about its last moment.
constexpr float kFlingMemorySeconds = 0.06f;
// In world units per real second, the unit of velocity_.
constexpr float kFastestFling = 4500;

DecorationItem* FurnitureAt(const Node& world, Vec2 worldPoint) {
    DecorationItem* found = nullptr;
    std::optional<float> nearest;
    for (DecorationItem* piece : world.GetAllInChildren<DecorationItem>()) {
        const auto nearness = piece->activeSkin ? piece->activeSkin->NearnessAt(worldPoint) : std::nullopt;
        // An empty optional compares below any value, so a piece that the point misses is skipped
        // and the first hit wins over the empty start. On a tie the earlier piece stays.
        if (nearness <= nearest) continue;
        nearest = nearness;
        found = piece;
    }
    return found;
}

}  // namespace

void WorldTouch::OnPointerDown(const Pointer& pointer) {
    focus->glide = {};
    pressedAt_ = Time().RealTime();
    held_ = FurnitureAt(node(), focus->camera->ToWorld(pointer.position));
    if (held_) held_->OnSelect(pointer.position);
}

void WorldTouch::LetGoOfFurniture() {
    // held_ is emptied first, so the release that follows a drag or a pinch finds nothing and does
    // not deselect twice.
    if (const Ref<DecorationItem> piece = std::exchange(held_, nullptr)) piece->OnDeselected();
}

void WorldTouch::OnPointerClick(const Pointer& pointer) {
    if (Time().RealTime() - pressedAt_ <= kLongestTapSeconds) character->OnFingerTap(pointer.position);
}

void WorldTouch::OnBeginDrag(const Pointer& /*pointer*/) {
    LetGoOfFurniture();
    isDragging_ = true;
    // Without this reset, a drag would start with the speed of the one before.
    focus->glide = velocity_ = pulled_ = {};
}

void WorldTouch::OnDrag(const Pointer& pointer) {
    // With more fingers down OnUpdate does the pulling, and doing it here too would count the
    // movement twice.
    if (TheInput().Fingers().size() <= 1) Pull(pointer.delta);
}

void WorldTouch::OnEndDrag(const Pointer& pointer) {
    isDragging_ = false;
    // The glide stays at the zero that OnBeginDrag set.
    if (pointer.isCancelled) return;
    focus->glide = velocity_.Length() > kFastestFling ? velocity_.Normalized() * kFastestFling : velocity_;
}

void WorldTouch::OnUpdate() {
    const std::vector<Finger>& fingers = TheInput().Fingers();
    if (fingers.size() > 1) LetGoOfFurniture();
    if (!isDragging_ || Time().RealDelta() <= 0) return;
    if (fingers.size() > 1) {
        // A pinch moves the view only as far as the point between its fingers moves, and flings nothing.
        Pull((fingers[0].position - fingers[0].lastPosition + fingers[1].position - fingers[1].lastPosition) / 2);
        pulled_ = {};
    }
    const float seconds = Time().RealDelta();
    // The weight grows with the frame time. A pull of 30 in a frame of 0.015 s is a speed of 2000
    // at weight 0.25, so a velocity of 0 becomes 500. From 0.06 s on, the new speed replaces the
    // old one.
    velocity_ = Lerp(velocity_, std::exchange(pulled_, {}) / seconds, Clamp01(seconds / kFlingMemorySeconds));
}

void WorldTouch::Pull(Vec2 canvasDistance) {
    // The view moves against the finger so that the world follows it. At twice the native camera
    // size, 10 on the canvas are 20 in the world.
    const Vec2 distance = -canvasDistance * (focus->camera->size / Camera::kNativeSize);
    pulled_ += distance;
    focus->Shift(distance);
}

}  // namespace plume
