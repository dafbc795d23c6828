#include "shop/piggy_bank/piggy_bank.h"

#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "shop/offers/offer_rules.h"

namespace plume {

std::optional<PiggyBank> PiggyBank::Current() {
    PiggyBank piggy{.tier = prefs::GetInt(pref_key::kPiggyBankTier),
                    .count = std::max(prefs::GetInt(pref_key::kPiggyBankCount), 0)};
    const std::optional<Pack> pack = piggy.tier < kTiers ? offer::PackWith(piggy.PackName(), 1) : std::nullopt;
    // A pack that names no whole target offers no piggy bank, rather than one that could never fill.
    const std::optional<int> target = pack && !pack->Items.empty() ? ParseInt(pack->Items.front().Value) : std::nullopt;
    if (!target) return std::nullopt;
    piggy.target = *target;
    return piggy;
}

}  // namespace plume
