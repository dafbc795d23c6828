#pragma once

#include <string_view>

#include "foundation/data/ingame_item_data.h"

/// What the info bar asks about an item, apart from how it shows the answers.
namespace plume::info_bar {

inline constexpr const char* kRechargeVideo = "Ad_ItemRecharge";
inline constexpr const char* kBubbleVideo = "Ad_Bubble";
inline constexpr const char* kLuckyGiftVideo = "Ad_Luckygift_Bubble";

bool IsUnlockingChest(const IngameItemData& item, const ItemDataBase& row);
bool IsClosedChest(const IngameItemData& item, const ItemDataBase& row);
/// A timed producer without stock.
bool IsRecharging(const IngameItemData& item, const ItemDataBase& row);
bool IsOutOfSideDrops(const IngameItemData& item, const ItemDataBase& row);
bool IsLuckyGift(const IngameItemData& item);

/// Until a chest opens or a producer gets its next stack.
double SecondsToRecharge(const IngameItemData& item, const ItemDataBase& row);
/// The share of the row's full price that the time left is worth, in whole gems.
int RechargePrice(const IngameItemData& item, const ItemDataBase& row);
int SideDropPrice(const IngameItemData& item, const ItemDataBase& row);

enum class Disposal { Keep, Sell, Remove };
/// How the player may get rid of such an item. The best of a maker's chain, and its parts, have to stay.
Disposal DisposalOf(const ItemDataBase& row);

/// Whether its first recharge is the free one that the tutorial shows.
bool TeachesRecharge(std::string_view id);

}  // namespace plume::info_bar
