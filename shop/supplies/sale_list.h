#pragma once

#include <array>

#include "foundation/data/pref_keys.h"
#include "foundation/data/table_rows.h"

namespace plume {

/// The rows of "Shop_Item_Config" in the six slots of the shop's changing list; a slot without one is not shown. The
/// first is paid for with a video, and the next two are what the orders need, if the table has any of it.
using SaleList = std::array<std::optional<ShopItemConfig>, pref_key::kSaleSlots>;

/// The stored list while it holds, which is until the next noon or midnight; otherwise a new one, which is stored.
SaleList CurrentSaleList();
/// Makes the next `CurrentSaleList` a new one.
void DiscardSaleList();
/// When a list that is drawn now stops holding.
double NextSaleListStamp();

/// Nothing for a row that is not sold for gems.
std::optional<int> GemPriceOf(const ShopItemConfig& row);

}  // namespace plume
