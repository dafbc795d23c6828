/*
 * Carries out the presses of the info bar's buttons: selling and its undo, removal, unlocking,
 * opening a chest, and speeding up a recharge with gems or a video. Apart from the undo, a handler
 * that changes an item first looks its view up again from the shown record, so a press after the
 * item has left the board does nothing. Where a price is paid, it is paid before the record
 * changes. Video rewards arrive later in static methods that hold the record itself, so they work
 * whatever the bar shows by then.
 */
#include <algorithm>

#include "board/grid/i_holder.h"
#include "board/info_bar/info_bar_rules.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/base_item_controller.h"
#include "board/items/bubble_flags.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/push_notification_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/state/daily_missions_controller.h"
#include "widgets/sounds.h"

namespace plume {

using namespace info_bar;

namespace {

// Upper limit on the energy granted, the same whether the gift was opened with gems or by a video.
constexpr int kMostEnergyInGift = 21;

GamePlayController& Board() {
    return GamePlayController::Instance();
}

/// Null once the item, or the board itself, has gone.
IItem* ViewOf(const ItemPtr& record) {
    // A reward can arrive after the board has gone, so this asks TryInstance rather than Board().
    // The lookup goes by InstanceID, as several items may share an ID.
    const GamePlayController* board = GamePlayController::TryInstance();
    return record && board != nullptr ? board->GetItemController(record->InstanceID) : nullptr;
}

void RecountOrders() {
    if (const GamePlayState* screen = GamePlayState::TryInstance()) screen->CheckTaskNotification();
}

/// A free unlock is still reported as one gem.
void ChargeUnlock(int price, std::string_view detail) {
    // A price of 5 takes 5 gems and reports 5; a price of 0 takes none and reports 1. The detail
    // "spend_bubble_break" reaches Firebase as "gem_spend_bubble_break".
    Data().AddGem(-price);
    Bus().Send(LarkMessageType::OnDataChange);
    const int reported = std::max(price, 1);
    GameServices().LogResourceSpend(Data().Level(), "gem", detail, reported);
    Firebase().LogSpend("gem", reported, fmt::format("gem_{}", detail));
}

// Takes the item's ID, not its InstanceID. Gem unlocks and videos both come through here, so a
// bubble counts for the daily mission either way.
void CountOpenedBubble(const std::string& id) {
    DailyMissions().OnAddDailyMissionsDataValue(mission::kOpenBubble);
    Shared<BubbleFlags>().Release(id);
    Data().RemoveListBubbleID(id);
}

/// Makes a bubbled or cobwebbed item a plain one.
void Free(const ItemPtr& record) {
    // The status changes first, because the view is set up from the record. Without a view the
    // record still changes, and the message and the recount still go out.
    record->ITEM_STATUS = ITEM_STATUS::NONE;
    if (IItem* view = ViewOf(record)) {
        view->SetUpData(record);
        // Setting a view up takes its selection frame off.
        if (Board().CurrentSelectedItem == view) dynamic_cast<BaseItemController&>(*view).OnReSelectItem();
    }
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
    RecountOrders();
}

void DelayEarnLuckyGift(bool isAdsUnlockLuckyGift) {
    const Granted prize = GrantLuckyGift(
        {.source = kLuckyGiftVideo, .openedWithGems = !isAdsUnlockLuckyGift, .maxEnergy = kMostEnergyInGift});
    // Saved before the panel appears, so that keeping the prize does not depend on the panel.
    Data().SaveData();
    RewardPanelController::Spawn({.Items = {{prize.key, std::to_string(prize.amount)}}});
}

/// Moves a recharge's start back by its whole length, and answers how many times over it is then complete.
float SkipRecharge(double& started, int length) {
    // With a length of 120 and 90 seconds gone, the start moves back by 120 and the answer is 90 /
    // 120 + 1 = 1.75. The elapsed time must be read before the start moves. A length of 0 answers
    // 1 instead of dividing by zero.
    const double passed = Timer().GetUnixTimeStampNow() - started;
    started -= length;
    return length > 0 ? static_cast<float>(passed / length) + 1 : 1;
}

}  // namespace

IItem* InfoDetailController::ShownView() const {
    return ViewOf(iid);
}

void InfoDetailController::NotEnoughGem() {
    OfferGems();
}

void InfoDetailController::OnBtnInfoClick() const {
    if (iid) UIController::Instance().ShowLisItemByItemTypeID(iid->ID);
}

void InfoDetailController::OnBtnUseType4Click() const {
    if (IItem* view = ShownView()) view->OnSelectItem(true);
}

void InfoDetailController::TakeOffBoard(const ItemPtr& record) {
    // The selection is dropped while the view can still be looked up, so that the board is not
    // left pointing at a destroyed item.
    if (Board().CurrentSelectedItem == ViewOf(record)) Board().CurrentSelectedItem = nullptr;
    Board().DestroyItem(record);
    Board().CheckSubTypeDrop();
    RecountOrders();
}

void InfoDetailController::OnBtnConfirmSellClick() {
    // A price of 0 or less means that the item cannot be sold. After a sale the record stays but
    // its view is gone, so a second press stops here.
    if (ShownView() == nullptr || idb->SellPrice <= 0) return;
    const int price = idb->SellPrice;
    Earn(Currency::Coin, price, "earn_item_sell", "coin_earn_item_sell");
    TopBarController::Instance().SpawnEarnGoldEffect(node().CanvasPosition(), price);
    TakeOffBoard(iid);

    // The record stays in iid, as the undo needs it. The buttons are hidden before the undo is
    // shown, or it would be hidden with them. A sale for 5 shows -5 as the cost of undoing it.
    CoinSell = price;
    HideAllButton();
    txtInfoDes->node().SetActive(false);
    txtUndoCost->SetText(-price);
    UndoSell->SetActive(true);
    BtnUndo->SetActive(true);
}

void InfoDetailController::OnBtnUndoSellClick() {
    // Zero means that there is no sale to undo. The coins may have been spent since: with a sale
    // of 5 and 3 coins left, the item stays sold.
    if (CoinSell == 0) return;
    if (Data().Gold() < CoinSell) {
        GamePlayState::Instance().ShowNotification(Translate("txt_undo_no_coins"));
        return;
    }
    Spend(Currency::Coin, CoinSell, "spend_undo_sell", "coin_spend_undo_sell");
    Bus().Send(LarkMessageType::OnDataChange);
    // Kept aside, because clearing the bar drops iid.
    const ItemPtr sold = iid;
    SetUpData(nullptr);

    // The old cell is tried first, then a random empty one. On a full board the item goes into the
    // queue instead.
    IHolder* cell = Board().GetItemHolder(sold->Point);
    if (cell == nullptr || !cell->IsEmptyHolder()) cell = Board().GetRandomEmptyItemHolder();
    if (cell == nullptr) {
        Data().AddItemInQueue(sold, true);
    } else {
        Board().SpawnItemController(sold, *cell, cell->GetTransform().CanvasPosition())->OnSelectItem(true);
    }
    RecountOrders();
}

void InfoDetailController::OnBtnRemoveClick() {
    if (ShownView() == nullptr) return;
    ui::PlaySound("sfx_bubble_break");
    TakeOffBoard(iid);
    SetUpData(nullptr);
}

void InfoDetailController::OnBtnUnlockClick() {
    IItem* view = ShownView();
    if (view == nullptr) return;
    // A copy keeps the record at hand even if the bar turns to something else during the steps
    // below.
    const ItemPtr record = iid;
    const bool isBubble = record->ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
    if (!isBubble && record->ITEM_STATUS != ITEM_STATUS::COBWEBBED) return;
    // A negative UnlockCost is taken as free, since charging it would add gems.
    const int price = std::max(UnlockCost, 0);
    if (Data().Gem() < price) return NotEnoughGem();

    ChargeUnlock(price, isBubble ? "spend_bubble_break" : "spend_coweb_break");
    ui::PlaySound(isBubble ? "sfx_bubble_get" : "sfx_cowebbed_break");
    if (isBubble) Firebase().LogLevelBreakedBubble(record->ID);
    // A lucky gift is paid out and leaves the board, so it has no view to animate and must not go
    // on to become a plain item.
    if (IsLuckyGift(*record)) return OnEarnLuckyGift(record, false);

    if (isBubble) CountOpenedBubble(record->ID);
    Free(record);
    view->DOSpawnAnimation();
    view->SetActiveItemEff(ITEM_EFFECT::effSpawn, true);
}

void InfoDetailController::OnEarnLuckyGift(const ItemPtr& gift, bool isAdsUnlockLuckyGift) {
    if (ViewOf(gift) != nullptr) {
        // The bar is told while the item is still on the board. As gift is a reference, callers
        // pass a copy of their own and not the bar's iid, which this may clear.
        Board().infoBar->CheckResetWhenDestroyItemFinishTask(gift->InstanceID);
        TakeOffBoard(gift);
    } else {
        Data().RemoveIngameItemData(gift);
    }
    CountOpenedBubble(gift->ID);
    DelayEarnLuckyGift(isAdsUnlockLuckyGift);
}

void InfoDetailController::OnBtnBtnOpenChestClick() {
    IItem* view = ShownView();
    if (view == nullptr || !IsClosedChest(*iid, *idb)) return;
    // The state and the start time are written before the timer is subscribed and the view
    // rebuilt, so that neither meets a half-started chest.
    iid->UnlockStart = IngameItemData::kUnlocking;
    iid->DropItemTimeStamp = Timer().GetUnixTimeStampNow();
    Timer().SubcribeITimer(view->GetITimer());
    Data().SetCurrentUnlockChest(iid->InstanceID);
    view->ReSetUpData();
    ResetData();
    RecountOrders();
}

void InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp() {
    // Cleared by the press itself, even when nothing is then bought, so that the tick may set the
    // price again.
    isDoingTut = false;
    IItem* view = ShownView();
    if (view == nullptr) return;
    const ItemPtr record = iid;
    const ItemDataBase& row = *idb;
    // All three are settled before anything is written, so that one refill cannot change the test
    // for the next. When main and side drops are both due, a single payment refills both.
    const bool opensChest = IsUnlockingChest(*record, row);
    const bool recharges = IsRecharging(*record, row);
    const bool refillsSideDrops = IsOutOfSideDrops(*record, row);
    if (!opensChest && !recharges && !refillsSideDrops) return;
    if (Data().Gem() < Cost) return NotEnoughGem();

    Spend(Currency::Gem, Cost, "spend_speedUp_item");
    Firebase().LogSpend("gem", std::max(Cost, 1), "gem_spend_speedUp");
    Bus().Send(LarkMessageType::OnDataChange);
    Firebase().LogLevelUsedRecharge(record->ID);

    const double now = Timer().GetUnixTimeStampNow();
    if (opensChest) {
        record->CurrentItemCandrop = row.MaxItemCanDrop();
        record->UnlockStart = IngameItemData::kUnlocked;
        Data().SetCurrentUnlockChest("");
    }
    if (recharges) {
        record->CurrentItemCandrop = row.NumberDropPerStack;
        record->DropItemTimeStamp = now;
        record->Stack = 1;
        PushNotificationController::ReSetNoti_ItemRecharged();
    }
    if (refillsSideDrops) {
        record->CurrentSubTypeItemCandrop = row.DropPerStackSubType;
        record->SubTypeDropTimeStamp = now;
        record->StackSubType = 1;
        Board().CheckSubTypeDrop();
    }
    view->DoAddTimeAnimation(1);
    view->CheckCanDropItem();
    SetActiveBtnRechargeOrSpeedUp(false);
    RecountOrders();
}

// What a video pays belongs to the item that it was started for, and asks nothing of the bar: by the time it ends,
// another item may be selected, or the board be gone.

void InfoDetailController::WatchForBubble(const char* placement, const Action& onReward) const {
    IItem* view = ShownView();
    if (view == nullptr || iid->ITEM_STATUS != ITEM_STATUS::DOUBLE_BUBBLE) return;
    // Holds the record and looks the view up again on closing, as the item may have gone during
    // the video.
    const auto OnUserClosedAds = [bubble = iid](bool /*rewarded*/) {
        if (IItem* watched = ViewOf(bubble)) watched->SetWatchingAdsBubble(false);
    };
    // Set before the video is asked for. If none starts, the flag is taken back below, or the
    // bubble would stay held.
    view->SetWatchingAdsBubble(true);
    if (!ShowRewardedVideo(
            {.placement = placement, .onReward = onReward, .onClosed = OnUserClosedAds, .tellsBackEnd = true})) {
        OnUserClosedAds(false);
    }
}

void InfoDetailController::OnClickUnlockLuckyGift() const {
    WatchForBubble(kLuckyGiftVideo, [gift = iid] { OnEarnLuckyGift(gift, true); });
}

void InfoDetailController::OnBtnUnlockBubbleAdsClick() const {
    WatchForBubble(kBubbleVideo, [bubble = iid] { OnEarnReward1(bubble); });
}

void InfoDetailController::OnEarnReward1(const ItemPtr& bubble) {
    Firebase().LogLevelBreakedBubble(bubble->ID);
    CountOpenedBubble(bubble->ID);
    Free(bubble);
    Data().SaveData();
}

void InfoDetailController::OnBtnSpeedAdsClick() const {
    if (ShownView() == nullptr) return;
    Firebase().LogLevelUsedRecharge(iid->ID);
    ShowRewardedVideo(
        {.placement = kRechargeVideo, .onReward = [producer = iid] { OnEarnReward(producer); }, .tellsBackEnd = true});
}

void InfoDetailController::OnEarnReward(const ItemPtr& producer) {
    const ItemDataBase& row = *Data().GetItemDataBase(producer->ID);
    float skipped = 0;
    // Only the start times move here; the drops are not filled directly, as they are when gems are
    // paid. If both recharges run, both are moved and the animation takes the side drops' figure.
    if (IsRecharging(*producer, row)) skipped = SkipRecharge(producer->DropItemTimeStamp, row.StackRecharge);
    if (IsOutOfSideDrops(*producer, row)) skipped = SkipRecharge(producer->SubTypeDropTimeStamp, row.SubTypeRecharge);
    Data().GetGameData().AdsSpeedUpTimeStamp = Timer().GetUnixTimeStampNow();
    Data().SaveData();

    IItem* view = ViewOf(producer);
    // Zero means that neither recharge was still running, for instance because it ended during the
    // video. The time of the video has been saved all the same.
    if (view == nullptr || skipped == 0) return;
    view->DoAddTimeAnimation(skipped);
    // The stock arrives with the item's next tick; until then nobody should pay for it again.
    InfoDetailController& bar = *Board().infoBar;
    if (bar.iid == producer) bar.SetActiveBtnRechargeOrSpeedUp(false);
}

}  // namespace plume
