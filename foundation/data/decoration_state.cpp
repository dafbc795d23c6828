/*
 * Tracks the skins of a piece of furniture as one number each, locked, owned or applied, and keeps
 * at most one applied when the skin is changed through SetSkin().
 */
#include "foundation/data/decoration_state.h"

#include <algorithm>

namespace plume {

DecorationState DecorationState::Fresh(const DecorationData& definition) {
    DecorationState state{.id = definition.id};
    for (const int price : definition.skinPrices) state.skins.push_back(price > 0 ? kLocked : kOwned);
    return state;
}

int DecorationState::Skin() const {
    const auto applied = std::ranges::find_if(skins, [](int entry) { return entry >= kApplied; });
    return applied != skins.end() ? static_cast<int>(applied - skins.begin()) : 0;
}

void DecorationState::SetSkin(int skin) {
    if (skin < 0 || skin >= std::ssize(skins)) return;
    // Lowers the applied entry to owned and leaves locked ones at -1: applying skin 2 to 0, 1, -1
    // gives 0, 0, 1.
    for (int& entry : skins) entry = std::min(entry, kOwned);
    skins[skin] = kApplied;
}

bool DecorationState::CanApplySkin(int index) const {
    return index >= 1 && index < std::ssize(skins) && skins[index] >= kOwned;
}

}  // namespace plume
