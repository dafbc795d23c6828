/*
 * Runs an order's card from the moment it is filled until it leaves the strip. SetUpData builds a
 * cell for each condition, and CheckCanCompleteTask then compares the conditions with the stock
 * and updates ticks, Score and highlight. A press on the serve button raises isBeingServed_, waits
 * a moment, checks again, and only then takes the items, pays and closes the card. The cards share
 * one stock, so a press also counts what other cards being served are about to take.
 */
#include "restaurant/orders/new_task_ui_item_controller.h"

#include "board/screen/game_play_controller.h"
#include "bridges/ads_controller.h"
#include "bridges/api_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/controls/scroll_view.h"
#include "engine/data/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/order_reports.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/sound/audio_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/orders/order_card_layout.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {
namespace {

// Lifts a servable card above the waiting ones, as long as an order has fewer than 100 entries:
// two of two met gives 102, three of four gives 3.
constexpr int kServableScore = 100;
constexpr double kFinishDelay = 0.1;
constexpr Color kMetColor = Color::Hex(0x65DB08);

struct OnboardingOrder {
    std::string_view id;
    std::string_view step;
};
constexpr std::array<OnboardingOrder, 7> kOnboardingOrders{{
    {"0_1_1", "5_order_level1"},
    {"0_2_1", "9_1storder_level2"},
    {"0_2_2", "10_2ndorder_level2"},
    {"0_3_2", "14_1storder_level3"},
    {"0_3_1", "15_2ndorder_level3"},
    {"0_3_3", "16_3rdorder_level3"},
    {"0_3_4", "17_4thorder_level3"},
}};

/// How many of the item the first `entries` entries ask for together.
int64_t Asked(const GameTask& task, const std::string& id, size_t entries = SIZE_MAX) {
    int64_t asked = 0;
    for (size_t i = 0; i < std::min(entries, task.CompleteCondition.size()); ++i) {
        if (task.CompleteCondition[i].Key == id) asked += task.CompleteCondition[i].GetValueToInt();
    }
    return asked;
}

}  // namespace

// Needs a fresh card that Furnish has filled, with strip and IsDailyTask already set. Cells are
// appended and totalCoin is added to, so a second call would double both.
void NewTaskUIItemController::SetUpData(const GameTask& task) {
    if (BtnFastFinish) BtnFastFinish->SetActive(prefs::GetString(pref_key::kIsCheatActive, "false") == "true");
    gameTask = task;
    // Cells are added in the order of the conditions, so cell n belongs to entry n;
    // CheckCanCompleteTask relies on this.
    for (size_t entry = 0; entry < gameTask.CompleteCondition.size(); ++entry) {
        const std::string& id = gameTask.CompleteCondition[entry].Key;
        order_card::AddRequireCell(*this).SetUpData(IconOf(id), id, "", IsMet(entry), false, false);
    }
    IsDailyTask ? ShowDailyRewards() : ShowOrderRewards();

    // Set before the first check, so that a card born servable makes no sound. ShowServable raises
    // isDone likewise, which keeps that check from scrolling the strip.
    PreCheckFinish = IsEveryEntryMet();
    ShowServable(PreCheckFinish);

    const int customer = ItemId::Of(gameTask.TaskID).level + Data().Level();
    SkeletonGraphicCustomer->SetRig(GetSkeletonDataAssetCustomer(customer));
    PlayOnCustomer("idle");
    ResetPositionSkeletonGraphicCustomer(customer);
}

// The bonus has to be summed before its label is made. Items worth 5 and 8 give "+13".
void NewTaskUIItemController::ShowOrderRewards() {
    for (const KeyValue& condition : gameTask.CompleteCondition) {
        if (const ItemDataBase* item = Data().GetItemDataBase(condition.Key)) totalCoin += item->RewardPrice;
    }
    for (const KeyValue& reward : gameTask.Rewards) order_card::AddRewardCell(*this).Show(reward.Key);
    order_card::AddRewardCell(*this).Show("Exp");
    order_card::AddAmountCell(*this, "+" + std::to_string(totalCoin)).Show("Coin");
}

// A daily task has no coin bonus, so its number is that of the reward itself.
void NewTaskUIItemController::ShowDailyRewards() {
    // The first reward finds the list empty and gets the chip with the number. Its cell fills the
    // list, so later rewards go to the plain row.
    for (const KeyValue& reward : gameTask.Rewards) {
        (TaskRewardItems.empty() ? order_card::AddAmountCell(*this, "+" + reward.Value)
                                 : order_card::AddRewardCell(*this))
            .Show(reward.Key);
    }
}

const std::string& NewTaskUIItemController::GetSkeletonDataAssetCustomer(int CustomerIndex) const {
    return Resources().GetSkeletonDataAssetCustomer(CustomerIndex);
}

void NewTaskUIItemController::PlayOnCustomer(std::string_view animation) const {
    if (SkeletonGraphicCustomer->CurrentAnimation() != animation) SkeletonGraphicCustomer->Play(animation, true);
}

// With the entries egg, milk, egg, one of each, and a single egg in stock, entry 0 needs 1 and is
// met, while entry 2 needs 2 and is not. If another card being served wants an egg, entry 0 needs
// 2 as well under leavesHeldItems.
bool NewTaskUIItemController::IsMet(size_t entry, bool leavesHeldItems) const {
    const std::string& id = gameTask.CompleteCondition[entry].Key;
    int64_t needed = Asked(gameTask, id, entry + 1);
    if (leavesHeldItems) {
        for (const auto& card : strip->taskItemControllers) {
            if (card && card != this && card->IsBeingServed()) needed += Asked(card->gameTask, id);
        }
    }
    return Data().CountItem(id) >= needed;
}

bool NewTaskUIItemController::IsEveryEntryMet(bool leavesHeldItems) const {
    for (size_t entry = 0; entry < gameTask.CompleteCondition.size(); ++entry) {
        if (!IsMet(entry, leavesHeldItems)) return false;
    }
    return true;
}

// Ignores what cards being served will take, so two cards that want the same single egg can both
// light up; the press settles which one gets it.
void NewTaskUIItemController::CheckCanCompleteTask() {
    Score = 0;
    for (size_t entry = 0; entry < TaskRequireItems.size(); ++entry) {
        const bool isMet = IsMet(entry);
        DisplayItem& cell = *TaskRequireItems[entry];
        order_card::ShowTick(cell, isMet);
        cell.txtSubObject->SetText(isMet ? "1/1" : "0/1");
        cell.txtSubObject->style.color = isMet ? kMetColor : kWhite;
        if (isMet) ++Score;
    }
    isFinish = Score == std::ssize(TaskRequireItems);

    // Has to precede ShowServable, which raises isDone: the strip scrolls to its start when the
    // card turns servable, not at later checks.
    if (isFinish && !isDone) strip->scroll->ScrollTo(0);
    ShowServable(isFinish);
    PlayOnCustomer(isFinish ? "happy" : WaitingAnimation());
    if (!isFinish) return;

    Score += kServableScore;
    ReportServableOnce(gameTask.TaskID);
    // The exchange stands first, so that the flag is raised even without a sound name. No check
    // lowers it: a card that loses an item and regains it stays silent.
    if (!std::exchange(PreCheckFinish, true) && !sfx_task_can_done.empty()) Audio().PlaySfx(sfx_task_can_done);
}

void NewTaskUIItemController::ShowServable(bool isServable) {
    BtnFinish->SetActive(isServable);
    LightEffect->SetActive(isServable);
    SkeletonGraphicLoop->node().SetActive(isServable);
    imgBgTaskRequire->SetSprite(sprBgTaskRequire.at(isServable ? 1 : 0));
    // Stores the new state and tests the old, so what follows runs when the card turns servable,
    // and again if it does so after losing an item.
    if (std::exchange(isDone, isServable) || !isServable) return;

    SkeletonGraphicActive->Play("active", false);
    SkeletonGraphicLoop->Play("loop", true);
    order_card::PopUp(*BtnFinish);
    node().SetSiblingIndex(strip->GetFirstIndexForTask() + 1);
}

void NewTaskUIItemController::CheckSaleItem() const {
    for (const auto& cell : TaskRequireItems) cell->CheckSaleItem();
}

bool NewTaskUIItemController::IsCompleteTask() const {
    return Data().IsCompleteTask(gameTask.TaskID);
}

void NewTaskUIItemController::OnBtnFinishClick() {
    // Another card may be about to take the very items: the press counts as a serve, so it has to become one.
    if (isBeingServed_ || !IsEveryEntryMet(true)) return;
    // Raised before the delay: it blocks a second press, and makes other cards' presses leave this
    // order's items alone.
    isBeingServed_ = true;
    ++Ads().currentToMapCount;
    DoFinish();
    DailyMissions().OnAddDailyMissionsDataValue(mission::kServeOrder);
    if (Ads().IsInterstitialReady()) {
        Ads().ShowInterstitial([] { GameServices().AdsLogInterstitial(Data().Level(), "btn_Finish_task_click"); },
                               "ClickFinishTask");
    }
    Firebase().LogFinishTaskItem(gameTask.TaskID);
    if (const auto* order = FindBy(kOnboardingOrders, &OnboardingOrder::id, gameTask.TaskID)) {
        Firebase().LogUserGuideByStep(order->step);
    }
}

void NewTaskUIItemController::DoFinish() {
    StartRoutine(FinishOrder());
}

Routine NewTaskUIItemController::FinishOrder() {
    co_await RealSeconds(kFinishDelay);
    // Another card, or the player's other hand, may have taken an item meanwhile.
    if (!IsEveryEntryMet()) {
        // Lets the button work again and stops holding the items against other cards; the strip's
        // check then refreshes the looks.
        isBeingServed_ = false;
        strip->CheckCanCompleteTask();
        co_return;
    }
    FlyTakenItems([this] { Data().OnFinishTask(gameTask); });
    PayOrder();
    UIController::Instance().SpawnRewardCoin(totalCoin, node(), true);
    CloseOrder();
}

void NewTaskUIItemController::OnBtnFastFinishClick() {
    if (std::exchange(isBeingServed_, true)) return;
    DailyMissions().OnAddDailyMissionsDataValue(mission::kServeOrder);
    Data().OnFastFinishTask(gameTask);
    PayOrder();
    CloseOrder();
}

void NewTaskUIItemController::FlyTakenItems(const Action& take) const {
    // The listener is tied to this local and holds `taken` by reference, so `take` has to finish
    // its taking before it returns.
    const Object whileTaking;
    size_t taken = 0;
    Data().itemServed.Connect(whileTaking, [this, &taken](const ItemPtr& item) {
        // Items are matched to cells in the order they are taken, and extras go to the last cell:
        // with two cells, three items fly to 0, 1 and 1.
        const DisplayItem& cell = *TaskRequireItems.at(std::min(taken++, TaskRequireItems.size() - 1));
        if (const IHolder* from = GamePlayController::Instance().GetItemHolder(item->Point)) {
            order_card::FlyToCell(item->ID, from->GetTransform().CanvasPosition(), cell);
        }
    });
    take();
}

void NewTaskUIItemController::PayOrder() const {
    UIController::Instance().SpawnTaskReward(gameTask, &node());
    UIController::SpawnRewardExp(node(), true);
}

void NewTaskUIItemController::CloseOrder() {
    Bus().Send(LarkMessageType::OnDataChange);
    isServe = true;
    strip->RemoveCard(*this);
    Data().SaveData(false);
    Leave();
    Api().TrackTask(TaskTracking("ta_" + gameTask.TaskID, "tadone"));
}

void NewTaskUIItemController::Leave() {
    if (isServe) Audio().PlaySfx("sfx_task_complete");
    // Comes before Remove, as it reads the card's fields. The node outlives the component until
    // the animation has run.
    order_card::SeeOff(*this);
    Remove();
}

}  // namespace plume
