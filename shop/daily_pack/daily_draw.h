#pragma once

#include "foundation/data/key_value.h"

namespace plume {

/// The three packs that were drawn for one day, one from each pool.
struct PackStaterData {
    static constexpr std::string_view kKey = "DailyStarterPack";
    /// The value of a pack that is still on offer.
    static constexpr std::string_view kOnOffer = "0";

    double TimeStamp = 0;
    /// By pack name.
    std::vector<KeyValue> Pack;

    bool HasPackOnOffer() const;
    PLUME_FIELDS(TimeStamp, Pack)
};

/// Draws the daily packs. Each pool holds six, cheapest first, and a player draws from the first two, four or all six.
struct DailyDraw {
    static constexpr int kPools = 3;

    int fourPacksFromLevel;
    int sixPacksFromLevel;

    static bool IsSale(std::string_view packName) { return packName.find("sale") != std::string_view::npos; }

    /// Makes and stores a new draw.
    PackStaterData ResetPackage() const;
    /// The stored draw; a new one when that is missing, of an earlier day, or of no use.
    PackStaterData Todays() const;
};

}  // namespace plume
