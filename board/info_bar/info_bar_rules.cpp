/*
 * Answers the questions of the info bar from an item's record and its row, without touching the
 * display. The time rules subtract the seconds since a stored stamp from a length in the row, and
 * the prices scale the full price by what remains. Nothing is cached, so the answers follow the
 * clock and the player's progress.
 */
#include "board/info_bar/info_bar_rules.h"

#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "foundation/time/global_timer.h"

namespace plume::info_bar {
namespace {

/// The lowest level of each producer that can teach recharging; all of them go up to the same top.
constexpr std::array<ItemId, 4> kTeachingProducers{{{1, 2, 4}, {4, 2, 4}, {10, 2, 5}, {14, 2, 6}}};
constexpr int kTopTeachingLevel = 10;

// Goes below zero once the time is up; callers clamp it for display.
double SecondsLeft(double started, int length) {
    return length - (Timer().GetUnixTimeStampNow() - started);
}

// With 450 of 600 seconds left and a full price of 20 the rest costs 15. A length of zero costs
// nothing and avoids the division.
int PriceOfTheRest(double started, int length, int fullPrice) {
    return length > 0 ? ToolHelper::Saturated(SecondsLeft(started, length) * fullPrice / length) : 0;
}

}  // namespace

bool IsUnlockingChest(const IngameItemData& item, const ItemDataBase& row) {
    return row.ItemType == item_kind::kChest && item.UnlockStart == IngameItemData::kUnlocking;
}

bool IsClosedChest(const IngameItemData& item, const ItemDataBase& row) {
    return row.ItemType == item_kind::kChest && item.UnlockStart == IngameItemData::kUnlockNotStarted;
}

bool IsRecharging(const IngameItemData& item, const ItemDataBase& row) {
    return row.ItemType == item_kind::kTimedProducer && item.CurrentItemCandrop == 0;
}

bool IsOutOfSideDrops(const IngameItemData& item, const ItemDataBase& row) {
    return row.SubType == 1 && item.CurrentSubTypeItemCandrop == 0;
}

bool IsLuckyGift(const IngameItemData& item) {
    return item.ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE && item.ID == item_id::kLuckyGift;
}

// Chests and producers share the same stamp and length, so one formula serves both.
double SecondsToRecharge(const IngameItemData& item, const ItemDataBase& row) {
    return SecondsLeft(item.DropItemTimeStamp, row.StackRecharge);
}

int RechargePrice(const IngameItemData& item, const ItemDataBase& row) {
    return PriceOfTheRest(item.DropItemTimeStamp, row.StackRecharge, row.SpeedUpCost);
}

// Side drops have their own stamp and length but share the full price with the main stock.
int SideDropPrice(const IngameItemData& item, const ItemDataBase& row) {
    return PriceOfTheRest(item.SubTypeDropTimeStamp, row.SubTypeRecharge, row.SpeedUpCost);
}

// With a threshold of 5 and level 7 reached, a level 7 item is kept. A level 6 item is sold if it
// has a price; without one it can be removed, unless its kind is worth keeping. With only level 3
// reached, an item without a price is kept.
Disposal DisposalOf(const ItemDataBase& row) {
    const KeyValueMaxLevel* chain = Data().GetInfoMaxLevel(row.ItemTypeID);
    // A chain without an entry gets 1, which turns off the protection of the best level below.
    const int threshold = chain != nullptr ? chain->LevelThreshold : 1;
    const int reached = Data().GetCurrentUnlockItemLevel(row.ItemTypeID);
    const bool isPastThreshold = reached >= threshold;
    if (isPastThreshold && row.ItemLevel == reached && threshold != 1) return Disposal::Keep;
    if (row.SellPrice != 0) return Disposal::Sell;

    const bool isWorthKeeping = row.ItemType == item_kind::kConsumable || row.ItemType == item_kind::kChest ||
                                row.ItemType == item_kind::kFreeProducer || row.ItemType == item_kind::kMagic;
    return isPastThreshold && !isWorthKeeping ? Disposal::Remove : Disposal::Keep;
}

bool TeachesRecharge(std::string_view id) {
    const ItemId item = ItemId::Of(id);
    for (const ItemId& lowest : kTeachingProducers) {
        // Moving the item to the lowest level compares the chains alone. For the entry {1, 2, 4},
        // item {1, 2, 7} matches and teaches, while {1, 2, 3} matches but is too low.
        if (item.AtLevel(lowest.level) == lowest) return item.level >= lowest.level && item.level <= kTopTeachingLevel;
    }
    return false;
}

}  // namespace plume::info_bar
