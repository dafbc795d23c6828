/*
 * Plays the loading overlay's curtains, either as separate halves for a scene change or as one
 * round trip that ends by itself. DressForSeason decides which figures are active, and the fades
 * then only start animations and return a fixed time for the caller to wait.
 */
#include "foundation/ui/loading/loading_scene_controller.h"

#include "engine/animation/animator.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/effects/skeleton_ui_animator.h"
#include "restaurant/state/christmas_event_config.h"

namespace plume {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kClosingSpeed = 2;
constexpr float kStaySeconds = 2;
constexpr double kRoundTripSeconds = 2.8;

}  // namespace

float LoadingSceneController::FadeIn() const {
    for (const auto& figure : {loadingAnimation, loadingAnimationChar}) figure->PlayAnimation("open", false);
    return kFadeSeconds;
}

float LoadingSceneController::FadeOut() {
    // Both seasons' figures are told to close, so this needs no look at the season.
    for (const auto& figure : {loadingAnimation, loadingAnimationChar, loadingAnimationNoel, loadingAnimationNoelNPC}) {
        figure->PlayAnimation("close", false, kClosingSpeed);
    }
    loadingAnimationNoelDecor->Play("Close");
    return kFadeSeconds;
}

void LoadingSceneController::FadeInOut() {
    // A round trip ends by switching the plain curtains off, so another one needs them switched on
    // again first.
    DressForSeason();
    FadeIn();
    for (const auto& figure : {loadingAnimation, loadingAnimationChar})
        figure->AddAnimation("close", false, kStaySeconds);
    // This timer, not the end of the animation, announces the finished load. A longer stay or a
    // longer "close" needs a longer round trip as well.
    After(RealSeconds(kRoundTripSeconds), [this] {
        Bus().Send(LarkMessageType::OnLoadingCompleted);
        loadingAnimation->node().SetActive(false);
    });
}

void LoadingSceneController::DressForSeason() const {
    const bool isChristmas = IsChristmas();
    loadingAnimation->node().SetActive(!isChristmas);
    loadingAnimationChar->node().SetActive(!isChristmas);
    loadingAnimationNoel->node().SetActive(isChristmas);
    loadingAnimationNoelNPC->node().SetActive(isChristmas);
    loadingAnimationNoelDecor->node().SetActive(isChristmas);
}

}  // namespace plume
