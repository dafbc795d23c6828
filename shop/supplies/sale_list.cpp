/*
 * Draws the shop's changing list from the item table and keeps it in the preferences.
 * CurrentSaleList reuses the stored slots while their stamp, format and items still hold, and
 * otherwise goes through Draw and Store. What is stored is ids and stock counts, so a reloaded
 * slot takes its price from the table as it is now.
 */
#include "shop/supplies/sale_list.h"

#include <cmath>

#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "shop/supplies/item_freebies_controller.h"

namespace plume {
namespace {

constexpr std::string_view kFormatKey = "reset_freebies";
constexpr int kFormat = 11;
constexpr std::string_view kStampKey = "freebies_timestamp";
constexpr int kNoon = 12;

constexpr int kVideoSlot = 0;
constexpr int kFirstPlainSlot = 3;
/// For all the plain slots together.
constexpr int kMostRedraws = 98;

using Rows = std::vector<ShopItemConfig>;

Rows Those(Rows rows, const auto& matches) {
    std::erase_if(rows, [&matches](const ShopItemConfig& row) { return !matches(row); });
    return rows;
}

// Needed means that a main task asks for the item itself or for what it merges into, one step up
// and no further. The item must be in the table, which Draw has checked for these rows.
bool IsNeededByOrders(const ShopItemConfig& row) {
    const ItemDataBase& item = *Data().GetItemDataBase(row.ID);
    return DailyTasks().IsMainTaskRequiredItemID(row.ID) ||
           (!item.IsTopLevel() && DailyTasks().IsMainTaskRequiredItemID(item.MergeID));
}

std::optional<ShopItemConfig> Pick(const Rows& candidates, const Rows& fallback) {
    const Rows& rows = candidates.empty() ? fallback : candidates;
    return rows.empty() ? std::nullopt : std::optional(random::Pick(rows));
}

SaleList Draw() {
    const Rows unlocked = Those(Data().itemsConfig, [](const auto& row) {
        return row.LevelThreshold <= Data().Level() && Data().GetItemDataBase(row.ID) != nullptr;
    });
    const Rows forGems = Those(unlocked, [](const auto& row) { return GemPriceOf(row).has_value(); });
    const Rows needed = Those(forGems, &IsNeededByOrders);

    SaleList list;
    list[kVideoSlot] = Pick(Those(unlocked, [](const auto& row) { return row.Ads == 1; }), forGems);
    // The later steps read list[1] and pick from forGems, so neither may be empty.
    if (forGems.empty()) return list;

    list[1] = Pick(needed, forGems);
    const auto isAnother = [taken = Rows{*list[1]}](const auto& row) {
        return !ItemFreebiesController::IsActiveTypeItemsContains_ID(taken, row.ID);
    };
    list[2] = Pick(Those(needed, isAnother), Those(forGems, isAnother));

    std::vector<int> types;
    for (const auto& row : list) {
        if (row) types.push_back(row->Type_ID);
    }
    const auto repeatsType = [&types](const ShopItemConfig& row) {
        return ItemFreebiesController::IsActiveTypeItemsContainsType_ID(types, row.Type_ID);
    };
    int redraws = 0;
    for (int slot = kFirstPlainSlot; slot < pref_key::kSaleSlots; ++slot) {
        const ShopItemConfig* row = &random::Pick(forGems);
        // The redraws are one budget for slots 3 to 5, which lets the loop end when there are too
        // few types. With a single type, slot 3 spends all 98 and keeps the repeat, and slots 4
        // and 5 keep their first pick.
        for (; redraws < kMostRedraws && repeatsType(*row); ++redraws) row = &random::Pick(forGems);
        list.at(slot) = *row;
        types.push_back(row->Type_ID);
    }
    return list;
}

void Store(const SaleList& list) {
    // A float holds the stamp to the minute only. Rounded up, a draw just before noon would pass for the afternoon's.
    const double now = ToolHelper::ConvertToUnixTimeNow();
    const auto nearest = static_cast<float>(now);
    // Floats near present Unix times lie 128 seconds apart, so the nearest one may be up to 64
    // ahead of now.
    prefs::SetFloat(kStampKey, nearest > now ? std::nextafter(nearest, 0.0f) : nearest);
    prefs::SetInt(kFormatKey, kFormat);
    for (int slot = 0; slot < pref_key::kSaleSlots; ++slot) {
        const ShopItemConfig row = list.at(slot).value_or(ShopItemConfig{});
        prefs::SetString(pref_key::SaleItem(slot), row.ID);
        prefs::SetInt(pref_key::SaleItemsLeft(slot), row.Limit);
    }
    prefs::Save();
}

// A list drawn at 9:00 holds until 12:00, and one drawn at 13:00 until midnight.
bool StoredListHolds() {
    const DateTime drawn = ToolHelper::ConvertFromUnixTime(prefs::GetFloat(kStampKey));
    const DateTime now = DateTime::Now();
    const bool noonHasCome = drawn.Hour() < kNoon && now.Hour() >= kNoon;
    return prefs::GetInt(kFormatKey) == kFormat && drawn.DayOfYear() == now.DayOfYear() && !noonHasCome;
}

/// Nothing when a slot is missing, or its item can no longer be sold.
std::optional<SaleList> Load() {
    SaleList list;
    for (int slot = 0; slot < pref_key::kSaleSlots; ++slot) {
        if (!prefs::HasKey(pref_key::SaleItem(slot))) return std::nullopt;
        const std::string id = prefs::GetString(pref_key::SaleItem(slot));
        // An empty id marks a slot that was drawn without a row, while a key that is missing
        // rejects the whole list.
        if (id.empty()) continue;
        const ShopItemConfig* row = FindBy(Data().itemsConfig, &ShopItemConfig::ID, id);
        if (row == nullptr || Data().GetItemDataBase(id) == nullptr) return std::nullopt;
        if (slot != kVideoSlot && !GemPriceOf(*row)) return std::nullopt;
        list.at(slot) = *row;
    }
    return list;
}

}  // namespace

SaleList CurrentSaleList() {
    if (const auto stored = StoredListHolds() ? Load() : std::nullopt) return *stored;
    SaleList list = Draw();
    Store(list);
    return list;
}

// The stamp and the format stay, as one missing slot is enough to make Load give up.
void DiscardSaleList() {
    for (int slot = 0; slot < pref_key::kSaleSlots; ++slot) {
        prefs::DeleteKey(pref_key::SaleItem(slot));
        prefs::DeleteKey(pref_key::SaleItemsLeft(slot));
    }
}

double NextSaleListStamp() {
    const DateTime now = DateTime::Now();
    // At 9:00 this is today plus half a day, which is noon; at 15:00 it is the coming midnight.
    return now.Date().AddDays(now.Hour() < kNoon ? 0.5 : 1).Stamp();
}

std::optional<int> GemPriceOf(const ShopItemConfig& row) {
    const std::optional<KeyValue> cost = row.GetCost("Gem");
    const std::optional<int> price = cost ? ParseInt(cost->Value) : std::nullopt;
    // An empty optional compares as less than 0, so a missing, unreadable or negative price gives
    // nothing, while 0 is a valid price.
    return price >= 0 ? price : std::nullopt;
}

}  // namespace plume
