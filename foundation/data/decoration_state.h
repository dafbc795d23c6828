#pragma once

#include <vector>

#include "engine/data/record.h"

namespace plume {

/// A row of "decoration_data": one piece of furniture.
struct DecorationData {
    /// Its hundreds are the number of its restaurant.
    int id = 0;
    /// In coins, by skin; 0 is free.
    std::vector<int> skinPrices;
    std::vector<int> currencies;
    PLUME_FIELDS(id, skinPrices, currencies)
};

struct DecorationCollection {
    std::vector<DecorationData> decorationsCollection;
    PLUME_FIELDS(decorationsCollection)
};

/// Which skins of one piece of furniture the player owns, and which one shows.
struct DecorationState {
    /// The values of `skins`.
    static constexpr int kLocked = -1;
    static constexpr int kOwned = 0;
    static constexpr int kApplied = 1;

    /// The free skins owned and none applied.
    static DecorationState Fresh(const DecorationData& definition);

    /// The applied skin; 0, the base look, when there is none.
    int Skin() const;
    /// Applies the skin whether or not it was owned. One that does not exist is ignored.
    void SetSkin(int skin);
    /// The base look never counts.
    bool CanApplySkin(int index) const;

    int id = 0;
    std::vector<int> skins;
    PLUME_FIELDS(id, skins)
};

}  // namespace plume
