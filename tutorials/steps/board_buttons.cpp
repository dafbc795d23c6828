/*
 * Carries taps on tutorial steps over to the handlers of the board, the shop and the top bar, so
 * that the real action runs and not a copy of it. The receiver is looked up at the moment of the
 * tap, through a singleton or a search. Some handlers then end their step through EndStep; the
 * others do not touch the step. Several lessons mute the board's hint on start, and a later tap
 * handler has to release it.
 */
#include "tutorials/steps/board_buttons.h"

#include "board/cooking/ui_item_cook_controller.h"
#include "board/grid/inventory_holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/queue/item_in_queue_controller.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "bridges/firebase_service_controller.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/core/screen.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/orders/new_task_ui_item_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/supplies/daily_offer_element.h"
#include "tutorials/steps/dialog_steps.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

constexpr const char* kBubbleBrokenMark = "16100000";
constexpr double kFreePriceDelay = 0.5;
constexpr double kCookLessonLingerSeconds = 1;
constexpr int kQueuePresses = 2;
constexpr float kParkedOrdersX = -2140;
constexpr float kNarrowScreen = 9.0f / 16;
constexpr float kWideScreenX = 490;

GamePlayController& Board() {
    return GamePlayController::Instance();
}

InventoryHolder& Basket() {
    return *Board().BtnInventory->Get<InventoryHolder>();
}

void TakeFromQueue() {
    if (auto* queued = FindByType<ItemInQueueController>()) queued->OnClick();
}

NewTaskUIItemController* FirstCard() {
    const auto& cards = Board().NewTaskUIController->taskItemControllers;
    return cards.empty() ? nullptr : cards.front().Get();
}

}  // namespace

void MuteHint(bool isMuted) {
    if (GamePlayState* screen = GamePlayState::TryInstance()) screen->IgnoreLoopTutorial(isMuted);
}

void MergeGamePlayTutorial::OnClickTaskBtn() {
    GamePlayState::Instance().OnClickTaskBtn();
}

void MergeGamePlayTutorial::OnClickInventoryBtn() {
    Basket().ipc->OnShow();
}

void GetItemFromInventoryTutorial::OnStart() {
    if (!isGetItemFromInventoryTutorial) return;
    // An empty inventory takes the whole tutorial away, not just this step, and returns before the
    // hint is muted, so nothing is left to release.
    if (Data().GetGameData().IIDInInventory.empty()) return Tutorial::Of(*this).node().Destroy();
    MuteHint(true);
}

void GetItemFromInventoryTutorial::OnBtnInventoryClick() const {
    Basket().OnPointerClick();
    EndStep(*this);
    if (isGetItemFromInventoryTutorial) Firebase().LogUserGuideByStep("12_takeitem_level2");
}

void GetItemFromInventoryTutorial::OnItemClick() const {
    // With no cells the press is skipped, but the step still ends and the hint still comes back,
    // so the player is not held.
    if (const auto& cells = Basket().ipc->inventoryItemControllers; !cells.empty()) cells.front()->OnItemClick();
    EndStep(*this);
    MuteHint(false);
}

void GetItemFromInventoryTutorial::OnBtnUnlockChestClick() const {
    ItemInformationTutorial::OnClickOpenChest();
    EndStep(*this);
}

void ItemInformationTutorial::OnClickOpenChest() {
    Board().infoBar->OnBtnBtnOpenChestClick();
}

void ItemInformationTutorial::OnClickBreakBubble() {
    // Recorded before the press, so the mark is already there for whatever the unlock sets off.
    Data().AddDoneTutorial(kBubbleBrokenMark);
    Board().infoBar->OnBtnUnlockClick();
}

Routine RechargeTutorial::ShowFreeRefill() const {
    co_await Seconds(kFreePriceDelay);
    const auto* offer = FindByType<BuyEnergyController>();
    // The offer may be closed, or already accepted, by the end of the wait; the price is changed
    // once and not tried again.
    if (offer != nullptr && !isRechargeDone) offer->txtGem->SetText("FREE");
}

void RechargeTutorial::OnClickBtnRecharge() const {
    Board().infoBar->OnClickBtnRechargeOrBtnSpeedUp();
    EndStep(*this);
}

void RechargeTutorial::OnClickBtnRechargeGem() {
    if (auto* offer = FindByType<BuyEnergyController>()) offer->OnBtnFreeForTutClick();
    isRechargeDone = true;
    EndStep(*this);
}

void TutCookItemInQueue::OnBtnClickToItemInQueue() {
    TakeFromQueue();
    MuteHint(false);
}

void TutCookItemInQueue::OnBtnClickToCookItem() {
    UIItemCookController::Instance().BTN_Order();
    MuteHint(false);
}

void TutCookItemInQueue::OnBtnClickToClaimOrderSkip() const {
    UIItemCookController::Instance().BTN_SkipTutorial();
    MuteHint(false);
    if (goTutCook) goTutCook->DestroyAfter(RealSeconds(kCookLessonLingerSeconds));
}

void QueueItemTutorial::OnStart() {
    if (!Board().goInQueue) EndStep(*this);
    count = 0;
}

void QueueItemTutorial::OnClickQueueItem() {
    ++count;
    TakeFromQueue();
    // The queue is counted after the take. With three items the second press ends the step at
    // count 2; with one, the first press does as soon as the queue's count reads 0.
    if (count >= kQueuePresses || Data().CountItemInQueue() == 0) EndStep(*this);
}

Node* ShowOrderInfoController::FirstRequiredItem() {
    const NewTaskUIItemController* card = FirstCard();
    return card != nullptr && !card->TaskRequireItems.empty() ? &card->TaskRequireItems.front()->node() : nullptr;
}

void ShowOrderInfoController::OnShowOrderClick() {
    // Fires the click signal of the cell's own button. Without a card or an item there is no
    // press, yet the hint is released and the report sent.
    if (const Node* cell = FirstRequiredItem()) cell->GetInChildren<Button>()->onClick.Emit();
    MuteHint(false);
    Firebase().LogUserGuideByStep("13_taporder_level2");
}

void InstructionServeTutorial::OnBtnGoClick() {
    if (NewTaskUIItemController* card = FirstCard()) card->OnBtnFinishClick();
}

void FirstTutCookSetup::OnStart() {
    const NewTaskUIController& strip = *Board().NewTaskUIController;
    // The disabled scroll is also the flag that tells BringOrdersBack the strip is parked, so it
    // has to be switched off together with the move.
    strip.scroll->SetEnabled(false);
    strip.TaskContainer->position.x = kParkedOrdersX;
}

void SecondTutCookSetup::BringOrdersBack() {
    const NewTaskUIController* strip = FindByType<NewTaskUIController>(Search::All);
    // An enabled scroll means that the strip was not parked or is back already, so a second call
    // leaves it alone.
    if (strip == nullptr || strip->scroll->IsEnabled()) return;
    strip->TaskContainer->position.x = 0;
    strip->scroll->SetEnabled(true);
}

void ShopTutorial::OnStart() {
    // Only a screen strictly wider than 9:16 moves the pieces: 1080 by 1920 gives 0.5625 and
    // returns, while 1536 by 2048 gives 0.75 and sets x to 490.
    if (screen::Size().x / screen::Size().y <= kNarrowScreen) return;
    for (const Ref<Node>& piece : tuts) piece->position.x = kWideScreenX;
}

void ShopTutorial::OnClickBtnShop() {
    TopBarController::Instance().OnClickOpenShop("");
}

void ShopTutorial::OnTabClick() {
    if (const auto* shop = FindByType<ShopPanelController>()) shop->OnTabClick(ShopPanelController::kItems);
}

void ShopTutorial::OnClickFreeSupply() {
    if (const Node* supply = scenes::Active().Find(kFreeSupply)) supply->Get<DailyOfferElement>()->OnClickFreeBtn();
}

}  // namespace plume
