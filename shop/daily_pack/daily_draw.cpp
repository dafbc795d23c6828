/*
 * Draws one pack from each of three pools and keeps the draw in the preferences as JSON. Todays
 * hands out the stored draw while it is usable and otherwise has ResetPackage make, store and
 * return a new one, so callers always get a draw.
 */
#include "shop/daily_pack/daily_draw.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tool_helper.h"
#include "shop/packs/iap_pack_helper.h"

namespace plume {
namespace {

/// Every second pack of a pool is a sale.
std::string PoolEntry(int pool, int index) {
    // Index 0 of pool 1 gives "dailypack1_1" and index 1 gives "dailypack1_2_sale".
    return fmt::format("dailypack{}_{}{}", pool, index + 1, index % 2 == 1 ? "_sale" : "");
}

std::optional<PackStaterData> StoredDraw() {
    try {
        return FromJson<PackStaterData>(prefs::GetString(PackStaterData::kKey));
    } catch (const json::Error&) {
        // Text that cannot be read counts as no draw, and Todays then makes a new one.
        return std::nullopt;
    }
}

bool IsInCatalogue(const KeyValue& entry) {
    return IAPPackHelper::GetPackByName(entry.Key).has_value();
}

}  // namespace

bool PackStaterData::HasPackOnOffer() const {
    return std::ranges::any_of(Pack, [](const KeyValue& entry) { return entry.Value == kOnOffer; });
}

PackStaterData DailyDraw::ResetPackage() const {
    const int level = Data().Level();
    // With limits of 14 and 22, level 13 draws from two packs, level 14 from four and level 22
    // from six.
    const int range = level >= sixPacksFromLevel ? 6 : level >= fourPacksFromLevel ? 4 : 2;
    const std::string first = PoolEntry(1, random::Below(0, range));
    const std::string second = PoolEntry(2, random::Below(0, range));
    // Never three sales on one day.
    const std::string third = PoolEntry(3, IsSale(first) && IsSale(second) ? 0 : random::Below(0, range));

    PackStaterData draw{.TimeStamp = ToolHelper::ConvertToUnixTimeNow()};
    for (const auto& name : {first, second, third}) draw.Pack.push_back({name, std::string(PackStaterData::kOnOffer)});
    // Replaces the stored draw, along with the values that tell which of its packs are still on
    // offer.
    prefs::SetString(PackStaterData::kKey, ToJson(draw));
    return draw;
}

PackStaterData DailyDraw::Todays() const {
    const std::optional<PackStaterData> stored = StoredDraw();
    // One pack that has left the catalogue is enough to discard the whole draw.
    const bool holds =
        stored && !ToolHelper::IsPassNextDay(stored->TimeStamp) && std::ranges::all_of(stored->Pack, IsInCatalogue);
    return holds ? *stored : ResetPackage();
}

}  // namespace plume
