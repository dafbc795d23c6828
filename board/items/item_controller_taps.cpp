// The first tap selects an item; the second uses it.

#include "board/cooking/ui_item_cook_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/item_controller.h"
#include "board/items/level_locks.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/tutorial_markers.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/push_notification_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/currency.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/sound/audio_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {
namespace {

/// The pot's takeaway box: a snack, paid as energy of its level.
constexpr int kTakeawayChain = 27;

}  // namespace

void ItemController::OnPointerClick(const Pointer& /*pointer*/) {
    if (!IsOnBoard()) return;
    // Listeners hear of the tap even when the next line refuses it, as with a sealed or
    // level-locked item.
    GamePlayController::Instance().onItemTapped.Emit(itemData);
    if (canTap && !Is(ITEM_STATUS::SEAL_CARTON) && !UnlockLevelOf(itemData->ITEM_STATUS)) OnSelectItem(false);
}

void ItemController::OnSelectItem(bool irgnoreDOKill) {
    Effects().DOSelectAnimation(irgnoreDOKill);
    // The board's current selection tells a first tap from a second. A second tap on an item with
    // any status, such as a bubble, plays the animation and does nothing more.
    if (Board().CurrentSelectedItem == this) {
        if (Is(ITEM_STATUS::NONE)) Use();
        return;
    }
    Audio().PlaySoundGamePlay(Is(ITEM_STATUS::DOUBLE_BUBBLE) ? "sfx_bubble_spawn" : "sfx_spawn_manual");
    OnReSelectItem();
}

void ItemController::Use() {
    // The order matters, since the first match decides: a chest is handled here and never reaches
    // the producer branch, even while it is locked or empty.
    if (IsKind(item_kind::kChest)) {
        if (itemData->UnlockStart == IngameItemData::kUnlocked && itemData->CurrentItemCandrop > 0) DropItemWhenClick();
    } else if (IsKind(item_kind::kConsumable)) {
        Consume();
    } else if (isSource) {
        TapProducer();
    } else if (IsDishReady()) {
        CollectDish();
    }
}

void ItemController::Consume() {
    // The row and the position are taken before OnRemove, which gives the view back to the pool.
    const ItemDataBase& row = *itemDataBase;
    const Vec2 position = node().CanvasPosition();
    // It goes before it pays, since paying may save.
    OnRemove();
    Board().OnShowInfo(nullptr);
    Board().CheckSubTypeDrop();
    PayOut(row, position);
}

void ItemController::PayOut(const ItemDataBase& row, Vec2 position) {
    // Without this the box would vanish for nothing, although the tutorial that greets it asks for the tap.
    const int chain = row.ItemTypeID == kTakeawayChain ? item_chain::kEnergy : row.ItemTypeID;
    // The chain is swapped but the level is kept, so a level 3 box from chain 27 pays what a level
    // 3 energy item does.
    const std::optional<int> amount = ResourceHelper::AmountOf(chain, row.ItemLevel);
    // A consumable with no amount pays nothing, though Consume has already removed it.
    if (!amount) return;
    switch (chain) {
        case item_chain::kEnergy:
            Earn(Currency::Energy, *amount, "earn_item", "energy_earn_item");
            Bus().Send(LarkMessageType::OnDataChange);
            TopBarController::Instance().SpawnEarnEnergyEffect(position, *amount);
            break;
        case item_chain::kCoins:
            Earn(Currency::Coin, *amount, "earn_item_use", "coin_earn_item_use");
            TopBarController::Instance().SpawnEarnGoldEffect(position, *amount);
            break;
        case item_chain::kGems:
            Earn(Currency::Gem, *amount, "earn_item_use", "gem_earn_item_use");
            TopBarController::Instance().SpawnEarnRubyEffect(position, *amount);
            break;
        case item_chain::kTimeSkip:
            BoardController::OnUseItemSpeedUp(*amount);
            DailyMissions().OnAddDailyMissionsDataValue(mission::kUseTimeSkip, 1);
            Audio().PlaySoundGamePlay("sfx_activate_timeskip");
            Firebase().LogEventBoosterUsed(row.ID);
            // Comes after the skip has been applied, so that the notice is set from the new
            // recharge state.
            PushNotificationController::ReSetNoti_ItemRecharged();
            break;
        case item_chain::kUnlimitedEnergy:
            Data().AddUnlimitedEnergy(*amount);
            Data().SaveData();
            TopBarController::Instance().SpawnEarnUnlimitedEnergyEffect(position, *amount);
            break;
        default: break;
    }
}

void ItemController::TapProducer() {
    // Only a producer with stock drops. An empty one flashes its recharge mark, refreshes its
    // stock and points to the recharge button.
    if (itemData->CurrentItemCandrop > 0) return DropItemWhenClick();
    Audio().PlaySoundGamePlay("sfx_cant_spawn");
    Effects().Flash(ITEM_EFFECT::goRecharging);
    CheckCanDropItem();
    const GamePlayController& board = GamePlayController::Instance();
    board.infoBar->DoEffectBtnRecharge();
    if (Data().IsDoneTutorial(board_tutorial::kRecharge)) board.CheckShowOfferHourglass();
}

void ItemController::DropItemWhenClick() {
    // The cell is checked before the payment, so a full board costs no energy. It is also what
    // allows the nearest cell to be dereferenced below without a null test.
    if (!CheckEmptySlotOnBoard()) return;
    const bool isFree = IsKind(item_kind::kChest) || IsKind(item_kind::kFreeProducer);
    if (!isFree && !PayForDrop()) return;
    Audio().PlaySoundGamePlay("sfx_spawn_manual");

    // Callers have made sure that at least one drop is left. Going from 6 to 5 keeps Stack at 1;
    // going from 1 to 0 sets both to 0, and only that last drop resets the recharge notice.
    itemData->Stack = --itemData->CurrentItemCandrop > 0 ? 1 : 0;
    if (itemData->CurrentItemCandrop == 0) PushNotificationController::ReSetNoti_ItemRecharged();
    // An id from GetInitItemID takes precedence; the producer's own choice is asked for only when
    // that comes back empty.
    std::string id = GamePlayController::GetInitItemID(ItemId::Of(itemData->ID).Root());
    if (id.empty()) id = itemData->GetItemCanDropID(*itemDataBase);
    const ITEM_STATUS status = IsKind(item_kind::kCobwebProducer) ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE;
    Board().SpawnItemController(id, *Board().GetEmptyItemHolderNearest(GetPoint()), node().CanvasPosition(), status);

    Bus().Send(LarkMessageType::OnItemSpawned, id, itemData->ITEM_STATUS);
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
    // The spawn and the messages above run other code, so the stock is only looked at again if
    // this item is still on the board.
    if (IsOnBoard()) CheckCanDropItem();
}

bool ItemController::PayForDrop() {
    // Unlimited energy lets the drop through even at 0. Otherwise the shop opens and false stops
    // the drop before any stock is used.
    if (Data().Energy() < 1 && !Data().IsUnlimitedEnergy()) {
        UIController::ShowBuyEnergy();
        return false;
    }
    Spend(Currency::Energy, 1, "drop_item_when_click");
    Bus().Send(LarkMessageType::OnDataChange);
    // Counts paid drops only, since chests and free producers skip this method.
    prefs::SetInt(pref_key::kLevelUsedEnergy, prefs::GetInt(pref_key::kLevelUsedEnergy) + 1);
    return true;
}

void ItemController::CollectDish() {
    // Checked first, as the dish needs a free cell to come out to.
    if (!CheckEmptySlotOnBoard()) return;
    UIItemCookController& panel = UIItemCookController::Instance();
    // The panel is a shared instance, so it must be given this item's record before OnSkip acts on
    // it.
    panel.SetupDataOrd(itemData);
    panel.OnSkip();
}

bool ItemController::CheckEmptySlotOnBoard() {
    // Success is silent; a full board answers with a sound and a flash on this item, so callers
    // need only return.
    if (Board().HasEmptyCell()) return true;
    Audio().PlaySoundGamePlay("sfx_cant_spawn");
    Effects().Flash(ITEM_EFFECT::goFull);
    return false;
}

}  // namespace plume
