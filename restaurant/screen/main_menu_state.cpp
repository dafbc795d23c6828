/*
 * Runs the main screen of the restaurant: its arrival sequence, its messages and its buttons. When
 * loading completes, it shows the banner, offers an update, tries the tutorials and then starts
 * the level-up check, whose result decides whether the pop-up chain runs. Entering the screen and
 * each data change refresh the decorate button and the order badge from the data, so neither keeps
 * a state of its own. The references it uses are set while the scene is built.
 */
#include "restaurant/screen/main_menu_state.h"

#include <algorithm>

#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/order_reports.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/behaviours/main_thread_jobs.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/popup_controller.h"
#include "foundation/ui/prompts/update_version_panel.h"
#include "foundation/ui/settings/rate_us_controller.h"
#include "foundation/ui/sound/audio_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "minigames/mini_game_controller.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/screen/restaurant_tutorials.h"

namespace plume {
namespace {

using Type = LarkMessageType;
using namespace restaurant_tutorial;

/// The order after which the player may decorate.
constexpr std::string_view kDecorationOrder = "0_2_1";
constexpr double kLoadMergeDelay = 0.1;

// The key has to be exactly 1, so an unarmed tutorial is not even tried. The key is not reset
// here; StartTutorialOnce is what prevents a repeat.
bool StartIfArmed(const Prompt& prompt) {
    return prefs::GetInt(prompt.armedKey) == 1 && StartTutorialOnce(prompt.id);
}

void OfferUpdate() {
    // Asks nothing if CheckVersion answers true, if the update data does not call for a prompt, or
    // if the first-play preference is not 1.
    if (Data().CheckVersion() || !Data().newUpdateData.show || prefs::GetInt(pref_key::kFirstPlay) != 1) return;
    OpenPopup<UpdateVersionPanel>(Template("UpdateVersionPanel")).Init(Data().newUpdateData.obligatory);
}

void WelcomeNewPlayer() {
    if (Data().IsDoneTutorial(kWelcome)) return;
    Firebase().LogEvent("tutorial_begin");
    StartTutorialOnce(kWelcome);
    Firebase().LogUserGuideByStep("1_game_start");
}

void OpenBoard() {
    SceneController::Instance().LoadScene("Merge", true, true);
}

}  // namespace

void MainMenuState::OnCreate() {
    Audio().PlayMusic("music_restaurant", true);
    // Subscribed on creation, not on entering, so data changes also reach this screen while
    // another one is shown. ScreenState handles the banner message differently, subscribing on
    // enabling and unsubscribing on disabling.
    Bus().AddSubcriber(Type::OnLoadingCompleted, *this);
    Bus().AddSubcriber(Type::OnDataChange, *this);
}

void MainMenuState::OnDestroy() {
    // TryInstance is used because the ads controller may already be gone when the scene is torn
    // down.
    if (const AdsController* ads = AdsController::TryInstance()) ads->HideBannerAds();
}

void MainMenuState::OnEnter() {
    // Read anew on each entry, as the data may have changed while another screen was open.
    decorationBtn->SetActive(Data().IsDoneTask(kDecorationOrder));
    CheckTaskNotification();
    UIController::Instance().ShowAllMainMenuUI(true);
    Bus().Send(Type::ShowTaskPopUp);
}

void MainMenuState::OnLeave() {
    Bus().Send(Type::HideTaskPopUp);
}

void MainMenuState::Handle(const Message& message) {
    if (message.type == Type::OnLoadingCompleted) {
        OnLoadingCompleted();
    } else if (message.type == Type::OnDataChange) {
        // An order may have been claimed right here.
        decorationBtn->SetActive(Data().IsDoneTask(kDecorationOrder));
        CheckTaskNotification();
    } else {
        // Everything else must go on to the base class, or the bottom controls would not follow
        // the ad banner.
        ScreenState::Handle(message);
    }
}

void MainMenuState::OnLoadingCompleted() {
    Ads().activeBanner = true;
    Ads().ShowBannerAds();
    OfferUpdate();
    WelcomeNewPlayer();
    // Unlike in ShowFirstDueTutorial, the results are ignored, so each of the three is asked
    // whatever the others answered. They see the level before any level-up below.
    ShowPiggyBankTut();
    ShowDailyMissionTut();
    ShowCollectionTut();
    // Started on the state machine, because leaving this screen must not cut the routine short.
    // The chain is queued as a job and wrapped in WhileAlive, since this state may be gone when
    // its turn comes.
    Machine().StartRoutine(CheckFinishAllTask([this](bool hasLeveledUp) {
        MainThreadJobs::Instance().AddJob(WhileAlive([hasLeveledUp] { RunPopUpChain(hasLeveledUp); }));
    }));
}

bool MainMenuState::ShowDailyMissionTut() {
    // Equality means the tutorial is tied to level 7; a player already past it is not asked again.
    return Data().Level() == kDailyMission.level && StartIfArmed(kDailyMission);
}

bool MainMenuState::ShowCollectionTut() {
    // Unlike its two neighbours, this one accepts later levels too, so a player at level 8 still
    // gets it if it is armed and has not been shown.
    return Data().Level() >= kCollection.level && StartIfArmed(kCollection);
}

bool MainMenuState::ShowPiggyBankTut() {
    return Data().Level() == kPiggyBank.level && StartIfArmed(kPiggyBank);
}

bool MainMenuState::ShowFirstDueTutorial() {
    return ShowPiggyBankTut() || ShowDailyMissionTut() || ShowCollectionTut() || ShowMiniGameTut() ||
           ShowMiniGame1Tut();
}

void MainMenuState::ShowCollectionTutorial() {
    if (Data().Level() == kCollection.level) StartIfArmed(kCollection);
}

void MainMenuState::CheckShowStory_OpenRes2() {
    StartTutorialOnce(kSecondRestaurant);
}

void MainMenuState::ShowRateUsPrefab() {
    RateUsController::Spawn(scenes::Active(), true);
}

void MainMenuState::OnClickStartBtn() {
    if (PanelLevelController::ReachedMilestone() != nullptr) {
        TopBarController::OnClickLevelBtn();
    } else {
        OpenBoard();
    }
}

void MainMenuState::LoadMergeScene() {
    // OpenBoard is a free function, so the delayed call needs nothing from this state.
    After(RealSeconds(kLoadMergeDelay), &OpenBoard);
}

void MainMenuState::OnClickDecorationBtn() {
    // Counts each click, with or without an ad.
    ++Ads().currentDecorCount;
    // Without an ad ready the screen changes at once; otherwise the change waits in the callback
    // until the ad is closed.
    if (!Ads().IsInterstitialReady()) {
        ChangeState("MenuDecorationState");
        return;
    }
    const auto onClosed = [this] {
        GameServices().AdsLogInterstitial(Data().Level(), "click_decoration_btn");
        ChangeState("MenuDecorationState");
    };
    Ads().ShowInterstitial(WhileAlive(onClosed), "ClickDecorationBtn");
}

void MainMenuState::OnClickTaskBtn() const {
    OpenPopup(taskPanelPrefab);
}

void MainMenuState::OnClickSettingBtn() const {
    OpenPopup(settingPanelPrefab);
}

void MainMenuState::OnClick_DrawGame() {
    MiniGameController::Instance().OnClickOpenMiniGamePopup();
}

void MainMenuState::CheckTaskNotification() const {
    const int servable = CountServableOrders();
    taskNotification->SetActive(servable > 0);
    // Written even when the count is 0 and the badge hidden, so an old number cannot show later.
    totalTask->SetText(servable);
}

}  // namespace plume
