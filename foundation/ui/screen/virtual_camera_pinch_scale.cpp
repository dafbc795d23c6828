/*
 * Turns a pinch of two fingers into a new size for the camera. OnUpdate picks the fingers that
 * count and passes the wanted size to AimAt, which limits it and notes the time. During a pinch
 * the camera follows by a fixed share each frame, and afterwards it eases to the target by the
 * time since that note. The limits are shares of the size read in OnCreate.
 */
#include "foundation/ui/screen/virtual_camera_pinch_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"

namespace plume {
namespace {

// Of the size that the camera started with.
constexpr float kLeastPinched = 0.5f;
constexpr float kMostPinched = 1.75f;
constexpr float kLeastAtRest = 0.6f;
constexpr float kMostAtRest = 1.4f;

constexpr float kShareFollowedAtOnce = 0.25f;

}  // namespace

void VirtualCameraPinchScale::AddFinger(const Finger& finger) {
    chosenFingers_.push_back(finger.id);
}

void VirtualCameraPinchScale::RemoveFinger(const Finger& finger) {
    std::erase(chosenFingers_, finger.id);
}

void VirtualCameraPinchScale::OnCreate() {
    virtualCamera = node().Get<Camera>();
    originCameraSize = targetCameraSize = virtualCamera->size;
}

void VirtualCameraPinchScale::OnUpdate() {
    std::array<const Finger*, 2> pair{};
    int count = 0;
    for (const Finger& finger : TheInput().Fingers()) {
        // The remainder keeps a third finger inside the array. The pair is used only when the
        // count is exactly two.
        if (Counts(finger)) pair[count++ % 2] = &finger;
    }
    const bool wasPinching = std::exchange(lastFingerCount, count) == 2;
    float& size = virtualCamera->size;

    if (const float pinch = count == 2 ? Input::PinchRatio(*pair[0], *pair[1]) : 1; pinch != 1) {
        // For a camera that started at 10, a pinch can aim from 5 to 17.5.
        AimAt(targetCameraSize * std::pow(pinch, sensitivity), kLeastPinched, kMostPinched);
        size = Lerp(size, targetCameraSize, kShareFollowedAtOnce);
        return;
    }
    // Runs once, on the frame when the pinch ends, and draws the target into the narrower range:
    // from a start of 10, a target of 16 becomes 14.
    if (wasPinching && count != 2) AimAt(targetCameraSize, kLeastAtRest, kMostAtRest);
    const float settled = static_cast<float>(Time().GameTime() - timeStamp) * damping;
    // Once settled reaches 1 the size is no longer written here.
    if (settled < 1) size = Lerp(size, targetCameraSize, Clamp01(settled));
}

bool VirtualCameraPinchScale::Counts(const Finger& finger) const {
    if (!chosenFingers_.empty()) return std::ranges::count(chosenFingers_, finger.id) > 0;
    // The world itself may catch touches, and so may a backdrop that it lies on.
    const Node* under = finger.startedOver.Get();
    return under == nullptr || under->IsInside(node()) || node().IsInside(*under);
}

void VirtualCameraPinchScale::AimAt(float size, float least, float most) {
    targetCameraSize = std::clamp(size, least * originCameraSize, most * originCameraSize);
    timeStamp = Time().GameTime();
}

}  // namespace plume
