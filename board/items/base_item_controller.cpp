// What an item view shows, and how it comes and goes. Its timers and its moves have files of their own.

#include "board/items/base_item_controller.h"

#include "board/grid/board_controller.h"
#include "board/items/item_layout.h"
#include "board/items/level_locks.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/tools/pool/smart_pool.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "widgets/theme.h"

namespace plume {
namespace {

using Brenmar::Tools::SmartPool;
using enum ITEM_EFFECT;
using enum ITEM_STATUS;

constexpr float kPadlockRise = 500;
constexpr float kPadlockSeconds = 4;
/// Dark enough for a white cobweb to show on a white item.
constexpr Color kDust = Color::Hex(0xC8C0B8);

/// An item that the tables no longer know becomes a coin in the same cell.
ItemPtr KnownItem(ItemPtr record, BoardController& board) {
    // The record returned may differ from the one passed in, so the caller has to go on with the
    // result.
    if (Data().GetItemDataBase(record->ID) != nullptr) return record;
    // The item tables are checked for the coin; should it still lack, the record is kept as it is rather than lost.
    if (Data().GetItemDataBase(item_id::kOneCoin) == nullptr) {
        log::Error("The item \"{}\" has no row, nor has the coin", record->ID);
        return record;
    }
    log::Warning("The item \"{}\" has no row and becomes a coin", record->ID);
    // The coin takes over the cell, and the old record leaves the board's data before the coin
    // enters it, so the two are never listed there together.
    ItemPtr coin = MakeItem(item_id::kOneCoin, record->Point);
    BoardController::RemoveIngameItemData(record);
    board.AddIngameItemData(coin);
    return coin;
}

}  // namespace

BoardController& BaseItemController::Board() {
    return *Resources().BoardController;
}

void BaseItemController::OnCreate() {
    // The marks could not follow the stock while the clock was showing off.
    Effects().onTimeSkipShown.Connect(*this, [this] { ShowStock(); });
}

// Serves a new view as well as one that already shows an item, so whatever belonged to the former
// record is dropped first: its timer, a waiting change, both drop controllers, the flags and the
// effects.
void BaseItemController::SetUpData(ItemPtr record) {
    Timer().UnSubcribeITimer(*this);
    // A change still waiting for the end of the frame was meant for the former record and would
    // replace the new one.
    pendingChange_.Stop();
    ItemSourceController.reset();
    SubTypeController.reset();
    isSource = WatchingAdsBubble = IsDropInventory = false;
    Effects().HideAllEffect();

    itemData = KnownItem(std::move(record), Board());
    // Looked up after KnownItem, since the id may have become the coin's.
    itemDataBase = Data().GetItemDataBase(itemData->ID);
    node().name = itemData->ID;
    // Needs the status as saved, because it reads the level from it. When the player has reached
    // that level, the padlock just shown is sent off and the item turns cobwebbed, which
    // ReSetUpData then draws beneath the rising padlock.
    ResetPadlock();
    if (const std::optional<int> level = UnlockLevelOf(itemData->ITEM_STATUS); level && Data().Level() >= *level) {
        SetUnlockLevel();
        itemData->ITEM_STATUS = COBWEBBED;
    }
    ReSetUpData();
    // The selection belongs to the view and outlives the change of record, so its mark is put back
    // after the effects were hidden.
    if (Board().CurrentSelectedItem == this) Effects().SetActiveSelecting(true);
}

void BaseItemController::ResetPadlock() const {
    const std::optional<int> level = UnlockLevelOf(itemData->ITEM_STATUS);
    // A fade left over from an earlier unlocking would go on changing the image. Position, opacity
    // and sorting order are restored too, as SetUnlockLevel changes them.
    tween::Kill(*ImgToUnlock);
    ImgToUnlock->SetActive(level.has_value()).At(0, 0).alpha = 1;
    ImgToUnlock->sortingOrder.reset();
    if (level) txtUnlockLevel->SetText(*level);
}

void BaseItemController::SetUnlockLevel() const {
    // Raised in the sorting order for its flight; ResetPadlock takes this back at the end, and
    // hides the padlock if the status then has no level.
    ImgToUnlock->sortingOrder = ui::order::kHud;
    tween::Move(*ImgToUnlock, {0, kPadlockRise}, kPadlockSeconds).Eased(Ease::In);
    tween::Fade(*ImgToUnlock, 0, kPadlockSeconds).Eased(Ease::In).Then(*this, [this] { ResetPadlock(); });
}

void BaseItemController::ReSetUpData() {
    Effects().SetActiveCanOpenChest(false);
    // Comes before the drop check, because this is where an uncovered item finds out whether it is
    // a source. For a covered one isSource keeps its earlier value, which SetUpData has set to
    // false.
    SetUpItemStatus();
    if (isSource && IsOnBoard()) CheckCanDropItem();
    // An emptied producer has left by now.
    if (!IsOnBoard()) return;

    CheckTaskComplete();
    if (IsKind(item_kind::kAppliance) && Is(NONE)) SetUpAppliance();
    // Whatever covers them, a chest tells whether it can be opened and a magic item how many charges it holds.
    if (IsKind(item_kind::kChest)) {
        // One chest is unlocked at a time: while CurrentUnlockChest names one, no chest is marked
        // as ready to open, and neither is a chest whose own unlocking has begun.
        const bool canOpen = Data().GetGameData().CurrentUnlockChest.empty() &&
                             itemData->UnlockStart == IngameItemData::kUnlockNotStarted;
        Effects().SetActiveCanOpenChest(canOpen);
        Effects().SetActiveItemEff(goOpenMe, canOpen && !Resources().IsDoneTask0_1_12);
    }
    if (IsKind(item_kind::kMagic)) {
        ShowCharges();
        Effects().SetActiveItemEff(effChestCanDrop, true);
    }
}

Node& BaseItemController::GetDimmableImage() const {
    return Icon->node();
}

void BaseItemController::SetUpItemStatus() {
    Effects().PlayAnimationDefault();
    SetIcon();
    const auto showOverlay = [this](std::string_view sprite) {
        ImgEffect->SetSprite(sprite);
        // Has to follow SetSprite, since the native size is that of the sprite now set.
        ImgEffect->SetNativeSize();
    };
    ImgEffect->node().SetActive(!Is(NONE));
    switch (itemData->ITEM_STATUS) {
        case NONE: return SetUpItemStatusNone();
        case COBWEBBED: return showOverlay(ResourceHelper::itemStaus[2]);
        case DOUBLE_BUBBLE:
            showOverlay(ResourceHelper::itemStaus[1]);
            // Tested before the animation and the timer start, so a bubble that ran out while
            // nobody watched bursts at once and gets neither.
            if (HasBubbleExpired()) return BurstBubble();
            Effects().PlayAnimationItemBubble();
            return Timer().SubcribeITimer(*this);
        // SetIcon has just made the icon visible, so the remaining statuses, a sealed carton among
        // them, have to hide it again behind the lock sprite.
        default: Icon->node().SetActive(false); return showOverlay(Resources().GetSpriteItemStatusLock());
    }
}

void BaseItemController::SetIcon() const {
    skeIconItem->node().SetActive(false);
    // Items can share a picture: with an empty IconID the item 5_1_4 uses icon_5_1_4, and with
    // IconID 5_1_1 it uses icon_5_1_1.
    Icon->SetSprite("icon_" + (itemDataBase->IconID.empty() ? itemData->ID : itemDataBase->IconID));
    // Tint and grey are written for every status, so an item that loses its cobweb gets its plain
    // colours back.
    Icon->tint = Is(COBWEBBED) ? kDust : kWhite;
    Icon->node().SetActive(true).Scaled(1).grey = Is(COBWEBBED);
}

void BaseItemController::SetUpItemStatusNone() {
    Effects().SetActiveItemEff(effItemType4, Resources().CanEffectItemHightLightBlue(itemData->ID));
    // A MergeID of "0" names no item to merge into, which makes this the top of its chain.
    Effects().SetActiveMax(itemDataBase->MergeID == "0");

    isSource = itemDataBase->CanDropItem();
    const bool hasSideDrops = itemDataBase->SubType == 1;
    if (isSource || hasSideDrops || itemData->UnlockStart == IngameItemData::kUnlocking) Timer().SubcribeITimer(*this);
    if (hasSideDrops) {
        itemData->SetCurrentSubTypeItemCandrop(*itemDataBase);
        SubTypeController.emplace(itemData, *itemDataBase, Effects(), Board());
    }
    // A chest whose unlocking has begun needs the controller as well, even when its row says that
    // it drops nothing.
    if (isSource || itemData->UnlockStart != IngameItemData::kUnlockNotStarted) {
        ItemSourceController.emplace(itemData, *itemDataBase, Effects());
        SetCurrentItemCandrop();
    }
    // ReSetUpData makes this check for sources once the status is set up. This one serves items
    // with side drops, so an item that is both passes through it twice. The check may take the
    // item off the board.
    if (hasSideDrops && IsOnBoard()) CheckCanDropItem();
}

void BaseItemController::ShowCharges() const {
    Effects().SetActiveCountItemType9(true);
    Effects().txtCountItemType9->SetText(itemData->CurrentItemCanMagic);
}

void BaseItemController::Change2OtherItem(std::string itemID1, bool saveData) {
    // The first request wins; later ones in the same frame are ignored.
    if (pendingChange_.IsRunning()) return;
    Effects().PlayAnimationDefault();
    Board().CheckKillCanMergeAnimation(*this);
    Effects().HideAllEffect();
    pendingChange_ = StartRoutine(ChangeAtEndOfFrame(std::move(itemID1), saveData));
}

// The id is taken by value because the routine outlives the caller's statement: a reference could
// dangle after the wait.
Routine BaseItemController::ChangeAtEndOfFrame(std::string id, bool saveData) {
    co_await EndOfFrame();
    // The cell is read after the wait, so a move made within the frame is respected.
    const ItemPtr changed = MakeItem(std::move(id), GetPoint());
    // Must come before SetUpData, which replaces itemData and with it the record to be removed.
    BoardController::RemoveIngameItemData(itemData);
    Board().AddIngameItemData(changed);
    Board().ReSetCanMerge(*this);
    SetUpData(changed);
    DOSpawnAnimation();
    // Selecting the view again makes the board's information follow the new item.
    if (Board().CurrentSelectedItem == this) OnReSelectItem();
    if (saveData) Data().SaveData();
    Bus().Send(LarkMessageType::OnItemOnBoardChange);
}

void BaseItemController::UnLockSealCarton() {
    if (!Is(SEAL_CARTON)) return;
    // Opening the carton does not free the item; it is still under a cobweb afterwards.
    itemData->ITEM_STATUS = COBWEBBED;
    ReSetUpData();
    DOSpawnAnimation();
    // Attached to the parent, so the burst is not part of this view and does not share its
    // animation.
    SmartPool::Instance().Spawn(CartonBurstTemplate(), *node().Parent());
}

void BaseItemController::OnRemove() {
    BoardController& board = Board();
    Timer().UnSubcribeITimer(*this);
    // The record leaves the save here, but itemData still holds it, so the instance id can be read
    // for the chest check below.
    BoardController::RemoveIngameItemData(itemData);
    board.RemoveItemController(*this);
    Data().CheckCurrentUnlockChest(itemData->InstanceID);
    LeaveCell();
    // From here on the traces of moving and wiggling are cleared, which leaves the view fit to
    // show another item.
    Land();
    RemovePlaceHolder();
    StopWiggle();
    node().alpha = 1;
    Effects().Clear();
}

void BaseItemController::CheckTaskComplete() {
    if (!Is(NONE)) return;
    const bool isOrdered = Data().TaskConditionContainItem(itemData->ID);
    Effects().SetActiveTaskComplete(isOrdered, isOrdered || IsDishReady());
    // An order takes precedence: the daily task is asked about only when no order wants the item.
    if (!isOrdered) Effects().SetActiveDailyTaskComplete(DailyTasks().DailyTaskConditionContainItem(itemData->ID));
}

void BaseItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active, bool isScale) {
    Effects().SetActiveItemEff(effect, active, isScale);
}

void BaseItemController::SetEnableCanOpenChest(bool enable) {
    Effects().SetEnableCanOpenChest(enable, itemData->UnlockStart);
}

void BaseItemController::OnReSelectItem() {
    // The former selection, which may be this very view, is cleared first; done later, it would
    // wipe out the new one.
    Board().OnDeselectCurrentItem();
    Board().CurrentSelectedItem = this;
    Effects().SetActiveSelecting(true);
    Board().OnShowInfo(itemData);
}

bool BaseItemController::CanSwap() const {
    return Is(NONE) || Is(DOUBLE_BUBBLE) || Is(SEAL_TO_NONE);
}

bool BaseItemController::CanMerge(const std::string& ID) const {
    // Both items must have the same id: 5_1_4 merges with another 5_1_4, not with 5_1_3.
    return !IsMaxLevel() && ID == itemData->ID;
}

bool BaseItemController::CanMagic(const std::string& ID) const {
    // The id is that of the magic item, and this view is the target, which must be uncovered
    // enough to swap and belong to a chain that magic works on.
    return ItemId::Of(ID).kind == item_kind::kMagic && CanSwap() && item_chain::IsMagicTarget(itemDataBase->ItemTypeID);
}

bool BaseItemController::CanCooking(const std::string& ID) const {
    // Here the id is the appliance and this view the ingredient. Whether that appliance has a use
    // for it is not tested here.
    return ItemId::Of(ID).kind == item_kind::kAppliance && CanSwap();
}

}  // namespace plume
