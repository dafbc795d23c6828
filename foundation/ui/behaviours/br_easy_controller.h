#pragma once

#include "engine/core/node.h"

namespace plume {

struct Finger;

/// For trying out a touch screen: logs taps and swipes, and turns or moves `player` with each swipe.
class BREasyController : public Component {
public:
    Ref<Node> player;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchEnded(const Finger& finger);
    void Turn(float degrees);

    /// Of `player` about its upright axis, which a flat picture shows by its width.
    float yaw_ = 0;
};

}  // namespace plume
