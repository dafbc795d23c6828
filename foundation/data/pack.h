#pragma once

#include "foundation/data/key_value.h"

namespace plume {

/// A bundle of rewards: something the shop sells, an offer or a gift.
struct Pack {
    std::string PackID;
    float Price = 0;
    std::string PackTier;
    std::string PackName;
    /// Reward id to amount.
    std::vector<KeyValue> Items;
    /// Seconds for which it stays on offer.
    int packLifeTime = 86400;
    PLUME_FIELDS(PackID, Price, PackTier, PackName, Items, packLifeTime)
};

}  // namespace plume
