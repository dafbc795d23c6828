/*
 * Turns finished touches into movements of `player`. While enabled it listens to the input's
 * finger signals; `OnTouchEnded` sorts each swipe by angle and length, then steps the player up or
 * down or calls `Turn`.
 */
#include "foundation/ui/behaviours/br_easy_controller.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace plume {
namespace {

constexpr float kShortestSwipePixels = 40;
constexpr float kTurnDegrees = 45;
constexpr float kStep = 2 * kWorldUnit;

void LogTap(const Finger& finger) {
    if (finger.tapCount == 2) log::Info("Double tap..");
    if (finger.tapCount == 1) log::Info("Single tap..");
}

}  // namespace

void BREasyController::OnEnable() {
    TheInput().onFingerDown.Connect(*this, LogTap);
    TheInput().onFingerUp.Connect(*this, [this](const Finger& finger) { OnTouchEnded(finger); });
}

void BREasyController::OnDisable() {
    // Both connections were made under `*this`, which is the key that removes them.
    TheInput().onFingerDown.Disconnect(*this);
    TheInput().onFingerUp.Disconnect(*this);
}

void BREasyController::OnTouchEnded(const Finger& finger) {
    // Converted to screen pixels, the unit of `kShortestSwipePixels`.
    const Vec2 swipe = (finger.position - finger.startPosition) * screen::PixelsPerCanvasPixel();
    // Straight up is 0, and straight right 90.
    const float angle = std::atan2(swipe.x, swipe.y) / kRadiansPerDegree;
    const float swipeDistanceX = std::abs(swipe.x);
    const float swipeDistanceY = std::abs(swipe.y);
    const bool isWide = swipeDistanceX > kShortestSwipePixels;
    const bool isLong = swipeDistanceY > kShortestSwipePixels;
    // A swipe of (100, 10) has an angle of about 84 degrees and turns right. One of (50, 50) lies
    // at 45, between the right and up ranges, and does nothing.
    if (angle > 60 && angle < 120 && isWide) {
        log::Info("right swipe...");
        Turn(kTurnDegrees);
    } else if (angle > 150 || (angle < -150 && isLong)) {
        log::Info("down  swipe...");
        player->position.y -= kStep;
    } else if (angle > -120 && angle < -60 && isWide) {
        log::Info("left  swipe...");
        Turn(-kTurnDegrees);
    } else if (angle > -30 && angle < 30 && isLong) {
        log::Info("up  swipe...");
        player->position.y += kStep;
    }
}

void BREasyController::Turn(float degrees) {
    yaw_ += degrees;
    // The width follows the cosine: 0.71 at 45 degrees, 0 edge-on at 90, and -1, mirrored, at 180.
    // It replaces whatever width the player had.
    player->scale.x = std::cos(yaw_ * kRadiansPerDegree);
}

}  // namespace plume
