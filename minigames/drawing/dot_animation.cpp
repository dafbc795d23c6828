/*
 * Pulses a ring by growing it each frame while it fades, then starting again from the small size.
 */
#include "minigames/drawing/dot_animation.h"

#include "engine/core/clock.h"

namespace plume {

void DotAnimation::setEnableAtPosition(bool enable, Vec2 canvasPoint) {
    // Saved before `Restart` overwrites the flag; only one earlier state is kept, and the position
    // is not.
    prvState = isEnabled;
    node().SetCanvasPosition(canvasPoint);
    Restart(enable);
}

void DotAnimation::Restart(bool enable) {
    isEnabled = enable;
    scale = kStartScale;
    sp->tint = {1, 0, 0, enable ? 1.0f : 0.0f};
}

void DotAnimation::OnUpdate() {
    if (!isEnabled) return;
    scale += scalingSpeed * Time().Delta();
    if (scale > targetScale) scale = kStartScale;
    // With a target of 2, the opacity falls from 0.7 at scale 0.6 to 0 at scale 2.
    sp->tint.a = (targetScale - scale) / targetScale;
    node().Scaled(scale);
}

}  // namespace plume
