/*
 * Passes calls on to the `Skeleton` of its node, looked up anew each time, and records what was
 * played last.
 */
#include "foundation/ui/effects/skeleton_ui_animator.h"

#include "engine/animation/skeleton.h"
#include "engine/core/clock.h"

namespace plume {

void SkeletonUiAnimator::SetMachineSkin(std::string_view skinName) const {
    Figure().SetSkin(skinName);
}

void SkeletonUiAnimator::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
    Figure().Play(anim, isLoop, timeScale);
    currentAnim = anim;
    animTimeStamp = static_cast<float>(Time().GameTime());
}

void SkeletonUiAnimator::AddAnimation(std::string_view anim, bool isLoop, float delay) const {
    // A queued animation is not recorded: `currentAnim` and `animTimeStamp` still describe the
    // last `PlayAnimation`.
    Figure().Queue(anim, isLoop, delay);
}

void SkeletonUiAnimator::Pause() const {
    Figure().timeScale = 0;
}

void SkeletonUiAnimator::Resume() const {
    // `PlayAnimation` does not store its pace in `originTimeScale`; the field changes only when it
    // is set directly.
    Figure().timeScale = originTimeScale;
}

Skeleton& SkeletonUiAnimator::Figure() const {
    return *Ref<Skeleton>(node().Get<Skeleton>());
}

}  // namespace plume
