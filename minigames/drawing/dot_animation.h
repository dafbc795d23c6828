#pragma once

#include "engine/graphics/image.h"

namespace plume {

/// The ring that pulses on the dot which the stroke reached last.
class DotAnimation : public Component {
public:
    Ref<Image> sp;
    float scalingSpeed = 1.5f;
    float targetScale = 2;
    bool isEnabled = false;

    void setEnableAtPosition(bool enable, Vec2 canvasPoint);
    /// Shows or hides it as it was before the last move.
    void revertPrvState() { Restart(prvState); }
    void setTargetScale(float target) { targetScale = target; }

private:
    static constexpr float kStartScale = 0.6f;

    void OnCreate() override { Restart(false); }
    void OnUpdate() override;
    void Restart(bool enable);

    bool prvState = false;
    float scale = kStartScale;
};

}  // namespace plume
