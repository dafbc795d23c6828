/*
 * Turns a pointer's way from down to up into a swipe, a press or nothing. The down handler stores
 * the origin, and the up handler measures the stroke and fills in the one event struct that
 * `Swipe` sends out. Enter and exit run through the same two handlers unless `MouseMode` is set.
 */
#include "foundation/tools/gestures/mm_swipe_zone.h"

#include "engine/core/screen.h"
#include "foundation/tools/gestures/br_event_manager.h"
#include "foundation/tools/gestures/br_maths.h"

namespace plume::Brenmar::Tools {
namespace {

Vec2 OnScreen(const Pointer& pointer) {
    // Pointer positions count from the centre in canvas pixels. On a 1080 x 1920 screen at 1.5
    // pixels each, (100, -200) becomes (690, 660).
    return screen::Size() / 2 + pointer.position * screen::PixelsPerCanvasPixel();
}

}  // namespace

void MMSwipeZone::Swipe() {
    BREventManager::TriggerEvent(stroke_);
    ZoneSwiped.Emit(stroke_);
}

void MMSwipeZone::OnPointerDown(const Pointer& pointer) {
    stroke_.SwipeOrigin = OnScreen(pointer);
    isStroking_ = true;
}

void MMSwipeZone::OnPointerUp(const Pointer& pointer) {
    if (!std::exchange(isStroking_, false)) return;
    stroke_.SwipeDestination = OnScreen(pointer);
    const Vec2 delta = stroke_.SwipeDestination - stroke_.SwipeOrigin;
    stroke_.SwipeLength = delta.Length();
    if (stroke_.SwipeLength > MinimalSwipeLength) {
        // Measuring clockwise from the stroke to the x axis gives the stroke's own anticlockwise
        // angle: a delta of (0, 80) yields 90, which is `Up`.
        stroke_.SwipeAngle = BRMaths::AngleBetween(delta, {1, 0});
        stroke_.SwipeDirection = AngleToSwipeDirection(stroke_.SwipeAngle);
        Swipe();
    }
    // With the default limits, a stroke from 10 to 50 pixels long, both included, is neither a
    // swipe nor a press.
    if (stroke_.SwipeLength < MaximumPressLength) Press();
}

BRPossibleSwipeDirections MMSwipeZone::AngleToSwipeDirection(float angle) const {
    using enum BRPossibleSwipeDirections;
    if (angle >= 45 && angle < 135) return Up;
    if (angle >= 135 && angle < 225) return Left;
    if (angle >= 225 && angle < 315) return Down;
    // Takes what is left on both sides of zero: below 45, and from 315 up.
    return Right;
}

void MMSwipeZone::OnPointerEnter(const Pointer& pointer) {
    if (!MouseMode) OnPointerDown(pointer);
}

void MMSwipeZone::OnPointerExit(const Pointer& pointer) {
    if (!MouseMode) OnPointerUp(pointer);
}

}  // namespace plume::Brenmar::Tools
