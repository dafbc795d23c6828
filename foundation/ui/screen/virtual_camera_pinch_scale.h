#pragma once

#include <vector>

#include "engine/core/node.h"

namespace plume {

class Camera;
struct Finger;

/// Zooms the camera on its node with two fingers. A pinch may go a little too far, and springs back when it is let go.
class VirtualCameraPinchScale : public Component {
public:
    float sensitivity = 1;
    /// At 1 the size has settled a second after the last change.
    float damping = 1;

    /// Once fingers are added, only those count. Otherwise all do that did not start on the interface.
    void AddFinger(const Finger& finger);
    void RemoveFinger(const Finger& finger);
    void RemoveAllFingers() { chosenFingers_.clear(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool Counts(const Finger& finger) const;
    void AimAt(float size, float least, float most);

    Ref<Camera> virtualCamera;
    float originCameraSize = 10;
    float targetCameraSize = 10;
    /// The game time of the last change.
    double timeStamp = 0;
    int lastFingerCount = 0;
    std::vector<int> chosenFingers_;
};

}  // namespace plume
