#pragma once

#include "foundation/scenes/scene_controller.h"

namespace plume {

class Animator;
class SkeletonUiAnimator;

/// The curtains, and the chef's medallion on them, that cover a change of scene. "open" opens the overlay, which is to
/// say that it draws the curtains.
class LoadingSceneController : public Component, public ILoadingOverlay {
public:
    Ref<SkeletonUiAnimator> loadingAnimation;
    Ref<SkeletonUiAnimator> loadingAnimationChar;
    Ref<SkeletonUiAnimator> loadingAnimationNoel;
    Ref<SkeletonUiAnimator> loadingAnimationNoelNPC;
    Ref<Animator> loadingAnimationNoelDecor;

    /// Both return the seconds that they take.
    float FadeIn() const;
    float FadeOut() override;
    /// Covers the screen and clears it again by itself, and then announces a finished load.
    void FadeInOut();

private:
    void OnCreate() override { DressForSeason(); }
    void DressForSeason() const;
};

}  // namespace plume
