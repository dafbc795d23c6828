/*
 * Looks packs up in two catalogues. GetPackOnSale takes a view's name to an id through the
 * built-in one, fetches that id from the remote one, and then checks that the contents can be
 * granted. What the player has bought is read from preferences that PackController writes.
 */
#include "shop/packs/iap_pack_helper.h"

#include "bridges/firebase_service_controller.h"
#include "engine/data/lists.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/rewards.h"

namespace plume {
namespace {

/// The remote catalogue is parsed again only when its text has changed.
struct Catalogues {
    const Packs builtIn = TableText::BuiltIn("IAP_Config").As<Packs>();
    std::string remoteText;
    Packs remote;
};

// The copy matters for the remote catalogue: a later GetPack may replace it, and a pointer into it
// would then dangle.
std::optional<Pack> CopyOf(const Pack* pack) {
    return pack != nullptr ? std::optional(*pack) : std::nullopt;
}

}  // namespace

std::optional<Pack> Packs::GetPackById(std::string_view packId) const {
    return CopyOf(FindBy(packs, &Pack::PackID, packId));
}

std::optional<Pack> Packs::GetPackByName(std::string_view packName) const {
    return CopyOf(FindBy(packs, &Pack::PackName, packName));
}

std::optional<Pack> IAPPackHelper::GetPack(std::string_view packId) {
    auto& catalogues = Shared<Catalogues>();
    // Compared on each call, so a changed remote text counts from the next lookup on.
    if (const TableText table = Firebase().GetIAPConfigData(); table.text != catalogues.remoteText) {
        catalogues.remote = table.As<Packs>();
        catalogues.remoteText = table.text;
    }
    return catalogues.remote.GetPackById(packId);
}

std::optional<Pack> IAPPackHelper::GetPackByName(std::string_view packName) {
    return Shared<Catalogues>().builtIn.GetPackByName(packName);
}

std::optional<Pack> IAPPackHelper::GetPackOnSale(std::string_view packName) {
    const std::optional<Pack> named = GetPackByName(packName);
    // A name the built-in catalogue lacks ends the search, even if the remote one has a pack so
    // named.
    std::optional<Pack> pack = named ? GetPack(named->PackID) : std::nullopt;
    return pack && CanGrantRewards(pack->Items, reward_rule::kBoughtPack) ? pack : std::nullopt;
}

std::string IAPPackHelper::GetTimeStampKey(std::string_view packId) {
    return std::string(packId) + "_timestamp";
}

bool IAPPackHelper::IsBought(std::string_view packId) {
    // The pack's id is itself the preference key.
    return prefs::GetInt(packId) == 1;
}

bool IAPPackHelper::HasSpentMoney() {
    return prefs::GetFloat(pref_key::kTotalSpent) > 0;
}

}  // namespace plume
