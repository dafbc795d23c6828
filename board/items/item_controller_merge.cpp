// Two equal items become one of the next level, which may throw off a coin and bubbles.

#include <algorithm>

#include "board/items/bubble_flags.h"
#include "board/items/item_controller.h"
#include "board/items/item_layout.h"
#include "board/items/next_items.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "board/screen/tutorial_markers.h"
#include "engine/core/random.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/tools/pool/smart_pool.h"
#include "foundation/ui/sound/audio_controller.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

constexpr int kHighestMergeSound = 8;
constexpr int kGemBoxChain = 205;
constexpr int kGemBoxLevels = 3;
/// The one chain whose consumables never bubble.
constexpr int kNoBubbleChain = 36;
/// A lucky gift never makes more bubbles than this.
constexpr int kMostBubblesWithGift = 3;

// Whole stacks only, so 7 over 3 gives 2. A zero divisor from the configuration gives 0 instead of
// a crash.
int Quotient(int dividend, int divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

// Kinds count from 1, so kind 1 reads index 0 and a kind below 1 must not come here. A list too
// short for the kind counts as 0.
int Entry(const std::vector<int>& byKind, int kind) {
    return kind <= std::ssize(byKind) ? byKind[kind - 1] : 0;
}

int RollPercent() {
    return random::Below(0, 100);
}

/// `stock` is what the two merged items held together.
void CarryStockOver(IngameItemData& merged, const ItemDataBase& row, const ItemDataBase& from, int stock) {
    const bool isGemBox =
        row.ItemTypeID == kGemBoxChain && row.ItemType == item_kind::kFreeProducer && row.ItemLevel <= kGemBoxLevels;
    // Plain parents hold no stock to hand on, so the new item starts full: with a MaxStack of 3
    // and 10 drops per stack it gets 30, while a timed producer gets one stack, 10.
    if (from.ItemType == item_kind::kPlain) {
        merged.Stack = row.ItemType == item_kind::kTimedProducer ? 1 : row.MaxStack;
        merged.CurrentItemCandrop = merged.Stack * row.NumberDropPerStack;
    } else if (isGemBox) {
        merged.Stack = 1;
        // Here MaxStack is itself the number of drops, all in a single stack.
        merged.CurrentItemCandrop = row.MaxStack;
    } else {
        // The stock is turned into stacks at the old row's rate and back into drops at the new
        // one's. With 13 left, 5 per old stack and 8 per new one, 13 / 5 gives 2 stacks and so 16
        // drops; the remainder is lost. Two empty parents still give one stack.
        merged.Stack = std::max(Quotient(stock, from.NumberDropPerStack), 1);
        merged.CurrentItemCandrop = merged.Stack * row.NumberDropPerStack;
    }
    merged.DropItemTimeStamp = Timer().GetUnixTimeStampNow();
    merged.DropItemPoint = row.DropItemPoint;
}

void CarrySideStockOver(IngameItemData& merged, const ItemDataBase& row, const ItemDataBase& from, int stock) {
    // Unlike the main stock there is no minimum of one stack: if the parents' side stock is less
    // than a full stack, the new item starts with none.
    merged.StackSubType = from.ItemType == item_kind::kPlain ? 1 : Quotient(stock, from.DropPerStackSubType);
    merged.CurrentSubTypeItemCandrop = merged.StackSubType * row.DropPerStackSubType;
    merged.SubTypeDropPoint = row.SubTypeDropPoint;
    merged.SubTypeDropTimeStamp = Timer().GetUnixTimeStampNow();
}

bool IsOneMergeFromAnOrder(const ItemDataBase& row) {
    // Asks about the item that this one would merge into, not about the item itself.
    return row.ItemType == item_kind::kPlain && Data().TaskConditionContainItem(row.MergeID);
}

bool IsChainOrdered(int chain) {
    const auto isOrdered = [](int wanted) { return DailyTasks().IsMainTaskRequiredItemTypeID(wanted); };
    return isOrdered(chain) || std::ranges::any_of(Data().GetListLinkedItemTypeID(chain), isOrdered);
}

/// In percent, 0 to 100. What the orders ask for is more tempting, and so bubbles more often. Reckoned wide, so that no
/// figure of the configuration can overflow.
int BubbleChance(const ItemDataBase& row) {
    const DoubleBubbleConfig& config = Data().DoubleBubbleConfig;
    const int kind = row.ItemType;
    // Keeps the kind within the range that Entry can index.
    if (kind < item_kind::kPlain || kind > item_kind::kConsumable) return 0;
    // Grows with the level up to a cap: level 5 at 3 per level would be 15, but a Max of 12 holds
    // it at 12.
    const int64_t byLevel =
        std::min<int64_t>(Entry(config.Max, kind), int64_t{row.ItemLevel} * Entry(config.PerLevel, kind));
    const int64_t base = Entry(config.BasePercent, kind);
    // Despite its name, this entry is a divisor: at 100, a player with 250 gems gets 2 points,
    // subject to the cap. Zero switches the bonus off.
    const int64_t divisor = Entry(config.GemBonus, kind);
    const int64_t gemBonus =
        std::min<int64_t>(divisor != 0 ? Data().Gem() / divisor : 0, Entry(config.GemBonusMax, kind));
    const auto percent = [](int64_t chance) { return static_cast<int>(std::clamp<int64_t>(chance, 0, 100)); };
    switch (kind) {
        case item_kind::kPlain:
            // The two order bonuses do not add up. Being one merge short of an order comes first,
            // and the chain's own bonus counts only when that fails.
            if (IsOneMergeFromAnOrder(row)) return percent(byLevel + config.MainTaskRequiredPercent + gemBonus);
            return percent(byLevel + (IsChainOrdered(row.ItemTypeID) ? config.MainTaskRequiredItemTypeIDPercent : 0) +
                           gemBonus);
        case item_kind::kTimedProducer: return percent(byLevel);
        case item_kind::kRefilledProducer:
            return percent((Data().TaskConditionContainItem(row.ID) ? base : 0) + gemBonus);
        default: return percent((row.ItemTypeID == kNoBubbleChain ? 0 : base) + gemBonus);
    }
}

}  // namespace

bool ItemController::CanMerge(const std::string& ID) const {
    // Bubbles, sealed cartons, appliances with something in them and dishes are refused before the
    // base class compares ids.
    return !Is(ITEM_STATUS::DOUBLE_BUBBLE) && !Is(ITEM_STATUS::SEAL_CARTON) && itemData->strItemCookHolder.empty() &&
           !item_chain::IsDish(itemDataBase->ItemTypeID) && BaseItemController::CanMerge(ID);
}

// The dragged view survives: it moves to the target's cell and takes on the new record, while the
// target's view and both old records go. Whatever depends on the old items must therefore be read
// before SetUpData.
std::string ItemController::OnMerge(IItem& target) {
    BoardController& board = Board();
    const bool isMagic = IsKind(item_kind::kMagic);
    const bool tearsCobweb = target.GetIngameItemData()->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
    // The move comes before MakeMergedItem, which gives the new record the point where this view
    // now stands.
    OnMoveToPlaceHolderParent();
    const ItemPtr merged = MakeMergedItem(*target.GetIngameItemData());
    // Still the old row, so the sound follows the level of the parts and not that of the result.
    PlayMergeSound();

    // Adding may save, so both old records go first.
    Data().CheckCurrentUnlockChest(itemData->InstanceID);
    BoardController::RemoveIngameItemData(itemData);
    board.ReSetCanMerge(*this);
    target.OnRemove();
    board.AddIngameItemData(merged);
    SetUpData(merged);
    // Taken after SetUpData, so from here on this is the row of the new item.
    const ItemDataBase& row = *itemDataBase;

    CheckSealCarton(GetPoint());
    DOSpawnAnimation();
    ShowMergeBurst();
    if (tearsCobweb) Audio().PlaySoundGamePlay("sfx_cowebbed_break");
    OnReSelectItem();
    CheckDropItemAfterMerge(row);
    OnTick();
    Bus().Send(LarkMessageType::OnItemOnBoardChange);

    if (!isMagic) GamePlayState::Instance().CountMergeForPiggyBank();
    if (row.ID == board_tutorial::kFullEnergy) GamePlayController::Spawn202_4_5();
    Data().CheckGetReward(row.ID, row.ItemLevel);
    DailyMissions().OnAddDailyMissionsDataValue(mission::kMerge, 1);
    return row.ID;
}

ItemPtr ItemController::MakeMergedItem(const IngameItemData& target) const {
    ItemPtr merged = MakeItem(itemDataBase->MergeID, GetPoint());
    const ItemDataBase* row = Data().GetItemDataBase(merged->ID);
    // Without a row there are no figures to reckon stock from, so the record stays as MakeItem
    // built it.
    if (row == nullptr) return merged;
    if (IsKind(item_kind::kMagic)) {
        // Charges add up: 2 and 3 make 5.
        merged->CurrentItemCanMagic = itemData->CurrentItemCanMagic + target.CurrentItemCanMagic;
        return merged;
    }
    if (row->CanDropItem()) {
        CarryStockOver(*merged, *row, *itemDataBase, itemData->CurrentItemCandrop + target.CurrentItemCandrop);
    }
    // Separate from the main stock above, as one item may have both.
    if (row->SubType == 1) {
        const int stock = itemData->CurrentSubTypeItemCandrop + target.CurrentSubTypeItemCandrop;
        CarrySideStockOver(*merged, *row, *itemDataBase, stock);
    }
    return merged;
}

void ItemController::PlayMergeSound() const {
    // Levels above 8 share the last sound, so level 10 plays sfx_merge_08.
    Audio().PlaySoundGamePlay(fmt::format("sfx_merge_0{}", std::min(itemDataBase->ItemLevel, kHighestMergeSound)));
}

void ItemController::ShowMergeBurst() const {
    Brenmar::Tools::SmartPool::Instance().Spawn(MergeBurstTemplate(), *node().Parent()).SetSiblingIndex(0);
}

void ItemController::CheckSealCarton(Point point) {
    for (const IHolder* neighbour : Board().GetNeighbor10Point(point)) {
        if (IItem* item = neighbour->GetIItem()) item->UnLockSealCarton();
    }
}

void ItemController::CheckDropItemAfterMerge(const ItemDataBase& newItemDataBase) const {
    // The coin is placed first and does not depend on the bubble settings. If it takes the last
    // free cell, no bubble can follow.
    if (ThrowsOffACoin(newItemDataBase)) {
        if (IHolder* cell = Board().GetEmptyItemHolderNearest(GetPoint())) {
            Board().SpawnItemController(item_id::kOneCoin, *cell, node().CanvasPosition());
        }
    }
    if (!Data().CanDropBubble || Contains(Data().DoubleBubbleConfig.NoneDropBubble, newItemDataBase.ID)) return;
    // A gift is only tried after a bubble has really been made.
    if (TryDropDoubleBubble(newItemDataBase)) TryDropLuckyGift();
}

bool ItemController::TryDropDoubleBubble(const ItemDataBase& row) const {
    const DoubleBubbleConfig& config = Data().DoubleBubbleConfig;
    // The roll starts at 0, so a chance of 0 always ends here.
    if (RollPercent() >= BubbleChance(row) || Board().CountBubbleItem() >= config.MaxDoubleBubble) return false;
    IHolder* cell = Board().GetEmptyItemHolderNearest(GetPoint());
    if (cell == nullptr) return false;

    // A reference, so that clearing it below changes the shared flags and not a copy.
    bool& mayBeTimeSkip = Shared<BubbleFlags>().canAddBubble209_4_1;
    const bool rollsTimeSkip =
        RollPercent() < config.Change209_4_1_Percent && mayBeTimeSkip && !IsOneMergeFromAnOrder(row);
    // Until the bubble tutorial is done, the bubble holds the time skip whatever the roll said.
    const bool holdsTimeSkip = rollsTimeSkip || !Data().IsDoneTutorial(board_tutorial::kBubble);
    if (holdsTimeSkip) mayBeTimeSkip = false;
    const std::string id = holdsTimeSkip ? item_id::kTimeSkip : row.ID;
    // An id that is already listed gets no second bubble.
    if (Data().IsContainInListBubbleID(id)) return false;
    SpawnBubble(id, *cell);
    Data().AddListBubbleID(id);
    return true;
}

void ItemController::TryDropLuckyGift() const {
    bool& mayDropGift = Shared<BubbleFlags>().canAddBubbleLuckyGift;
    if (!mayDropGift || !Data().IsDoneTutorial(board_tutorial::kBubble)) return;
    // With two bubbles on the board the gift may still be the third; with three it is refused.
    if (Board().CountBubbleItem() >= kMostBubblesWithGift) return;
    IHolder* cell = Board().GetEmptyItemHolderNearest(GetPoint());
    if (cell == nullptr || RollPercent() >= Data().DoubleBubbleConfig.LuckyGiftPercent) return;
    // Spent only once the cell and the roll have both passed, so a failed try leaves the chance
    // for a later merge.
    mayDropGift = false;
    SpawnBubble(item_id::kLuckyGift, *cell);
}

void ItemController::SpawnBubble(const std::string& id, IHolder& cell) const {
    const ItemPtr bubble = MakeItem(id, cell.GetPoint(), ITEM_STATUS::DOUBLE_BUBBLE);
    // Stamped before the spawn, so the view is set up from a record that already has its starting
    // time.
    bubble->BubbleTimeStamp = Timer().GetUnixTimeStampNow();
    Board().SpawnItemController(bubble, cell, node().CanvasPosition());
    Bus().Send(LarkMessageType::OnItemSpawned, id, ITEM_STATUS::DOUBLE_BUBBLE);
    Audio().PlaySoundGamePlay("sfx_bubble_spawn");
}

}  // namespace plume
