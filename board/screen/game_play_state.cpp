/*
 * Drives what surrounds the grid on the board screen. Enabling it subscribes to the message bus
 * and, after a short delay, starts the board's InitGameBoard; the loading message separately
 * starts Welcome, which waits for the board before it offers a tutorial. Other messages recount
 * the servable orders, a timer looks at the shop's offers again, and merges feed a piggy bank
 * counter kept in preferences. The menu button leaves for the restaurant, by way of an ad if one
 * is ready.
 */
#include "board/screen/game_play_state.h"

#include "board/screen/game_play_controller.h"
#include "board/screen/hint_hand.h"
#include "board/screen/tutorial_markers.h"
#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/order_reports.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/sound/audio_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "restaurant/daily_tasks/dailytask_ui_controller.h"
#include "restaurant/state/daily_missions_controller.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/supplies/daily_offer_element.h"

namespace plume {
namespace {

using enum LarkMessageType;

/// Besides merges and new items, whatever takes items off the board or brings new orders (a served order, a sale)
/// changes what can be served.
constexpr std::array kHeard{OnLoadingCompleted, OnItemSpawned, OnItemMerged, OnItemOnBoardChange, OnDataChange};
constexpr float kActivationDelay = 0.1f;
constexpr float kToastSeconds = 1.333f;
constexpr double kShopCheckSeconds = 15;

constexpr std::string_view kFirstOrder = "0_1_1";
constexpr int kLastEarlyHintStartLevel = 2;
constexpr int kInventoryLessonLevel = 3;
constexpr int kShopLessonLevel = 5;
constexpr int kDailyTasksLevel = 7;
/// Items whose first appearance starts the tutorial of the same id. The chest's is recorded before it starts, the
/// takeaway box's once it has started.
constexpr std::string_view kPicnicHamper = "23_6_1";
constexpr std::string_view kTakeawayBox = "27_4_1";

constexpr int kPiggyBankLevel = 6;
constexpr int kPiggyCheatMerges = 20;
constexpr float kPiggyPopSeconds = 0.3f;

void AddToPiggyBank(int merges) {
    prefs::SetInt(pref_key::kPiggyBankCount, prefs::GetInt(pref_key::kPiggyBankCount) + merges);
}

/// At most one for each visit.
void StartDueTutorial() {
    using namespace board_tutorial;
    const int level = Data().Level();
    // StartTutorialOnce returns true when it starts something, which ends the search; a lesson
    // already done falls through to the next. The order of these lines is therefore the order of
    // priority.
    if (StartTutorialOnce(kFirstMerges)) return;
    // The button is tested first, so the lesson is not used up while there is no reward to point
    // at. The shop lesson below waits for its offer in the same way.
    if (GamePlayController::Instance().goInQueue && StartTutorialOnce(kRewardQueue)) return;
    if (level == kInventoryLessonLevel && StartTutorialOnce(kTakeFromInventory)) return;
    if (level == kShopLessonLevel && DailyOfferElement::IsOfferActive(daily_offer::kEnergyChest) &&
        StartTutorialOnce(kShop))
        return;
    if (level == cooking_lesson::kLevel && StartTutorialOnce(kCooking)) return;
    if (level < kDailyTasksLevel || Data().IsDoneTutorial(kDailyTasks)) return;
    if (const auto* card = FindByType<DailytaskUIController>()) {
        card->OnBtnInfoClick();
        // Recorded only if the card was found; otherwise the lesson stays due for a later visit.
        Data().AddDoneTutorial(kDailyTasks);
    }
}

void LeaveForRestaurant() {
    Bus().Send(OnBackToMergeScene);
    SceneController::Instance().LoadSceneMergeToDeco("Decoration");
    Ads().ShowStarter = true;
}

}  // namespace

GamePlayState& GamePlayState::Instance() {
    return *Shared<Ref<GamePlayState>>();
}

GamePlayState* GamePlayState::TryInstance() {
    return Shared<Ref<GamePlayState>>().Get();
}

void GamePlayState::OnAttach() {
    Shared<Ref<GamePlayState>>() = this;
}

void GamePlayState::OnEnable() {
    Audio().PlayMusic("music_board", true);
    // Subscribes before the delayed Activate, so a loading message that arrives during the delay
    // is still heard. OnDisable walks the same list, which keeps the two in step.
    for (const LarkMessageType type : kHeard) Bus().AddSubcriber(type, *this);
    StartRoutine(Activate());
}

void GamePlayState::OnDisable() {
    for (const LarkMessageType type : kHeard) Bus().RemoveSubcriber(type, *this);
}

Routine GamePlayState::Activate() {
    co_await RealSeconds(kActivationDelay);
    GamePlayController& board = GamePlayController::Instance();
    // The routine runs on the board and is not awaited, so the lines below may run before isInit
    // is set.
    board.StartRoutine(board.InitGameBoard());
    CheckShopNotification();
    CheckTaskNotification();
    // The level is tested here only at the start. A loop begun at level 2 goes on through level 3,
    // because the hand makes its own check for levels below 4.
    if (Data().IsDoneTask(kFirstOrder) && Data().Level() <= kLastEarlyHintStartLevel) handTutorial->TutorialLoop();
    const bool isTestDevice = Firebase().IsTestDevice();
    cheat->SetActive(isTestDevice);
    goCheatPiggy->SetActive(isTestDevice);
}

void GamePlayState::OnUpdate() {
    // CheckShopNotification resets the time stamp itself, so a call from elsewhere also puts off
    // the next look by 15 seconds.
    if (Time().GameTime() - timeStamp > kShopCheckSeconds) CheckShopNotification();
}

void GamePlayState::Handle(const Message& message) {
    if (message.type == OnLoadingCompleted) {
        StartRoutine(Welcome());
        return;
    }
    CheckTaskNotification();
    // Past this point the message is known to be OnItemSpawned, whose payload is read as the
    // item's id.
    if (message.type != OnItemSpawned) return;
    const auto& id = message.Get<std::string>();
    if (id == kPicnicHamper) {
        StartTutorialOnce(id);
    } else if (id == kTakeawayBox && !Data().IsDoneTutorial(id)) {
        StartTutorial(id);
        Data().AddDoneTutorial(id);
    }
}

Routine GamePlayState::Welcome() {
    Ads().activeBanner = false;
    Ads().HideBannerAds();
    // The tutorials point at items, however quickly the scene was loaded.
    co_await Until([] { return GamePlayController::Instance().isInit; });
    StartDueTutorial();
    DailyMissions().CheckNotification();
}

void GamePlayState::CheckTaskNotification() const {
    try {
        const int servable = CountServableOrders();
        // Nothing is drawn until the count has succeeded, so the badge and its number change
        // together or not at all.
        taskNotification->SetActive(servable > 0);
        totalTask->SetText(servable);
    } catch (const std::exception& error) {
        // A broken order row must not cost the player the board; the badge keeps what it showed.
        log::Error("[CheckTaskNotification] Crash caught: {}\n{}", error.what(),
                   "GamePlayState::CheckTaskNotification");
    }
}

void GamePlayState::CheckShopNotification() {
    timeStamp = Time().GameTime();
    dailyOfferNotification->SetActive(DailyOfferElement::IsOfferActive(daily_offer::kGemBox) ||
                                      DailyOfferElement::IsOfferActive(daily_offer::kEnergyChest));
}

void GamePlayState::CountMergeForPiggyBank() {
    // A stored tier equal to kTiers means there is no further bank to fill, so merges stop
    // counting.
    if (Data().Level() < kPiggyBankLevel || prefs::GetInt(pref_key::kPiggyBankTier) == PiggyBank::kTiers) return;
    AddToPiggyBank(1);
    PiggyBankCount();
}

void GamePlayState::BTN_CHEAT_PiggyBank() {
    // Goes past the level and tier checks that a real merge has to meet.
    AddToPiggyBank(kPiggyCheatMerges);
    PiggyBankCount();
}

void GamePlayState::PiggyBankCount() {
    // Merges can follow faster than the 1.6 s that a pop takes (0.3 in, 1 waiting, 0.3 out), so
    // the old animation is ended before a new one drives the same scale.
    tween::Kill(*goPiggyBank);
    goPiggyBank->SetActive(true);
    Sequence()
        .Append(tween::Scale(*goPiggyBank, 1, kPiggyPopSeconds).Eased(Ease::OutBack))
        .Wait(1)
        .Append(tween::Scale(*goPiggyBank, 0, kPiggyPopSeconds).Eased(Ease::InBack))
        .Then(*this, [this] { goPiggyBank->SetActive(false); });

    const std::optional<PiggyBank> piggy = PiggyBank::Current();
    // Without a current bank the counter still pops up, but its texts stay as they were.
    if (!piggy) return;
    goDonePiggy->SetActive(piggy->IsFull());
    txtPiggyProcess->node().SetActive(!piggy->IsFull());
    txtPiggyProcess->SetText(fmt::format("{}/{}", piggy->count, piggy->target));
    if (const auto* button = FindByType<PiggyBankController>()) button->Refresh();
}

void GamePlayState::ShowNotification(const std::string& text) {
    if (notification->IsActive()) return;
    Audio().PlaySoundGamePlay("sfx_cant_spawn");
    txtNotification->SetText(text);
    notification->SetActive(true).Get<Animator>()->Play("NotiOn");
    // The active node is what makes ShowNotification drop further toasts, so hiding it also lets
    // the next one through.
    After(RealSeconds(kToastSeconds), [this] { notification->SetActive(false); });
}

void GamePlayState::IgnoreLoopTutorial(bool Ignore) {
    ignoreLoopTutorial = Ignore;
    // Hides a hand that is up now instead of letting it finish its blink. Passing false needs no
    // further step, since the hand's loop reads the flag on each round.
    if (Ignore) handTutorial->Hide();
}

void GamePlayState::OnClickTaskBtn() const {
    taskPanel.Instantiate();
}

void GamePlayState::OnClickMenuBtn() const {
    // Ignores further taps once a scene is loading, so the visit is not counted twice.
    if (SceneController::Instance().isLoading) return;
    ++Ads().currentToMapCount;
    // Without an ad the player leaves at once; otherwise leaving waits for the ad's callback,
    // which logs the ad first.
    if (!Ads().IsInterstitialReady()) return LeaveForRestaurant();
    const auto onClosed = [] {
        GameServices().AdsLogInterstitial(Data().Level(), "click_menu_btn");
        LeaveForRestaurant();
    };
    Ads().ShowInterstitial(WhileAlive(onClosed), "ClickMenuBtn");
}

}  // namespace plume
