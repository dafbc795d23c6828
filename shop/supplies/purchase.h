#pragma once

#include "engine/text/localization.h"
#include "foundation/data/currency.h"
#include "foundation/data/key_value.h"

/// The steps that the shop's cells have in common.
namespace plume {

/// Whether the player has that many coins or gems. If not, the open shop turns to the section that sells them.
bool CheckFunds(Currency currency, int price);

/// Ends a purchase or a claim whose price is taken and whose goods are granted: both reach the disk in one save, the
/// marks follow, and the reward pop-up shows the goods.
void CompletePurchase(const KeyValue& goods);
/// The same for one item, which it first puts into the reward queue.
void DeliverItem(const std::string& itemId, bool refreshesQueue);

/// "3 Left".
Text StockText(int left);
/// The same for the videos that a placement still allows today.
Text VideosLeftText(std::string_view placement);

}  // namespace plume
