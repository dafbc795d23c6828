#include "foundation/scenes/scene_controller.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/graphics/image.h"
#include "engine/graphics/preload.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/state/christmas_event_config.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr std::string_view kOverlayScene = "Loading";
constexpr std::string_view kHasLaunchedKey = "isFirstLoadSceneTut";
/// Up to this level a launch always opens the restaurant.
constexpr int kLastBeginnerLevel = 3;

constexpr double kSplashPauseSeconds = 0.25;
constexpr double kCoverSeconds = 0.4;
constexpr double kSettleSeconds = 0.25;
/// Three seconds at most, after which the overlay lifts with whatever pages have come.
constexpr int kMostFramesForPages = 180;

constexpr float kBarWithData = 0.25f;
constexpr int kStepsToData = 30;
constexpr float kBarWithScene = 0.35f;
constexpr int kStepsToFull = 60;
constexpr double kStepSeconds = 0.025;

void UnloadAllBut(const Node& kept) {
    for (Node* scene : scenes::Root().Children()) {
        if (scene != &kept && scene != &scenes::Persistent()) scene->Destroy();
    }
}

/// Whether the pages that the overlay's parts draw from are on the card, asking for those that are not. A part counts
/// while it is switched off too.
bool IsDrawable(const Node& overlay) {
    bool isDrawable = true;
    for (const Node* part : overlay.Children()) isDrawable = preload::Warm(*part) && isDrawable;
    return isDrawable;
}

/// Where the overlay's pages are not on the card, and frames are drawn, its parts are switched off until they are: a
/// frame is not held up to decode them, and nothing of it shows before its pictures do. Meanwhile it takes the
/// player's touches, and its animations stand at their first pose.
Routine ShowWhenDrawable(Ref<Node> overlay) {
    if (!preload::CanWait() || IsDrawable(*overlay)) co_return;
    std::vector<Ref<Node>> parts;
    for (Node* part : overlay->Children()) {
        if (part->IsActive()) parts.emplace_back(*part);
    }
    for (const Ref<Node>& part : parts) part->SetActive(false);
    co_await preload::UntilWarm([&overlay] { return IsDrawable(*overlay); });
    for (const Ref<Node>& part : parts) {
        if (part) part->SetActive(true);
    }
}

}  // namespace

void SceneController::LoadScene(std::string sceneName, bool currentFromStore, bool nextFromStore) {
    if (isLoading) return;
    ForceLoadScene(std::move(sceneName), currentFromStore, nextFromStore);
    if (isLoading) Shared<AppRequests>().antiAliasing = 0;
}

void SceneController::ForceLoadScene(std::string sceneName, bool currentFromStore, bool nextFromStore) {
    if (!currentFromStore && !nextFromStore) {
        return log::Error("Cannot switch from one built-in scene to another, \"{}\"", sceneName);
    }
    if (!scenes::Exists(sceneName)) return log::Error("Cannot switch to \"{}\": there is no such scene", sceneName);
    if (!std::exchange(isLoading, true)) currentScene = scenes::ActiveName();
    StopAllRoutines();
    StartRoutine(currentFromStore ? SwitchBehindOverlay(std::move(sceneName), nextFromStore)
                                  : SwitchBehindBar(std::move(sceneName)));
}

void SceneController::OnStart() {
    progressBar->SetSprite(progressBars[IsChristmas() ? 1 : 0]);
    if (!isLoading) StartRoutine(OpenFirstScene());
}

Routine SceneController::OpenFirstScene() {
    co_await Seconds(kSplashPauseSeconds);
    bool opensBoard = false;
    if (prefs::GetInt(kHasLaunchedKey) == 0) {
        prefs::SetInt(kHasLaunchedKey, 1);
    } else {
        co_await Until([] { return DataController::TryInstance() != nullptr; });
        co_await FillBar(0, kBarWithData, kStepsToData, NextFrame());
        opensBoard = random::Between(0, 1) == 1 && Data().Level() > kLastBeginnerLevel;
    }
    LoadScene(opensBoard ? "Merge" : "Decoration", false, true);
}

Routine SceneController::SwitchBehindOverlay(std::string sceneName, bool nextFromStore) {
    // A switch that was cut short may have left its overlay, in any state.
    scenes::Unload(kOverlayScene);
    const Ref<Node> overlay = scenes::Load(kOverlayScene, scenes::Mode::Additive);
    co_await ShowWhenDrawable(overlay);
    co_await RealSeconds(kCoverSeconds);
    loadCanvas->SetActive(false);
    UnloadAllBut(*overlay);
    co_await NextFrame();

    preload::CoverWith(*overlay);
    if (!Open(sceneName)) Open(currentScene);
    if (nextFromStore) ui::PlaySound("sfx_transition");
    co_await RealSeconds(nextFromStore ? kSettleSeconds : 0);
    // The scene's pages come in the background while the overlay covers it, and it lifts on a scene that is whole.
    co_await UntilTheCoveredSceneIsDrawn();

    co_await RealSeconds(overlay->GetInChildren<ILoadingOverlay>()->FadeOut());
    overlay->Destroy();
    if (nextFromStore) co_await NextFrame();
    Complete();
}

Routine SceneController::SwitchBehindBar(std::string sceneName) {
    const bool wasShowing = loadCanvas->IsActive();
    loadCanvas->SetActive(true);
    progressBar->fillAmount = kBarWithScene;
    co_await NextFrame();
    // Where frames are drawn, the first scene's pages come in the background too, while the bar fills in front of it.
    // The screen that shows meanwhile is on the card first, for what is not there is left out of a covered frame.
    co_await preload::UntilWarm([this] { return IsDrawable(*loadCanvas) && preload::Warm(scenes::Active()); });
    if (preload::CanWait()) preload::CoverWith(*loadCanvas);
    if (!Open(sceneName)) {
        preload::Uncover();
        loadCanvas->SetActive(wasShowing);
        isLoading = false;
        co_return;
    }
    const Ref<Node> opened = scenes::Active();
    co_await FillBar(kBarWithScene, 1, kStepsToFull, RealSeconds(kStepSeconds));
    co_await UntilTheCoveredSceneIsDrawn();
    UnloadAllBut(*opened);
    co_await NextFrame();
    loadCanvas->SetActive(false);
    Complete();
}

Routine SceneController::UntilTheCoveredSceneIsDrawn() {
    for (int frame = 0; frame < kMostFramesForPages && preload::CanWait() && !preload::IsCoveredSceneDrawn(); ++frame) {
        co_await NextFrame();
    }
    preload::Uncover();
}

Routine SceneController::FillBar(float from, float to, int steps, Wait eachStep) const {
    for (int step = 1; step <= steps; ++step) {
        progressBar->fillAmount = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        co_await eachStep;
    }
}

bool SceneController::Open(const std::string& sceneName) {
    Node* scene = scenes::Load(sceneName, scenes::Mode::Additive);
    if (scene == nullptr) return false;
    scenes::SetActive(*scene);
    currentScene = sceneName;
    return true;
}

void SceneController::Complete() {
    isLoading = false;
    log::Info("The scene {} is shown", scenes::ActiveName());
    Bus().Send(LarkMessageType::OnLoadingCompleted);
}

}  // namespace plume
