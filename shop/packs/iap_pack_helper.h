#pragma once

#include <optional>

#include "foundation/data/pack.h"

namespace plume {

/// "IAP_Config": every pack that is sold for a price. Of two rows with one id or name, the first counts.
struct Packs {
    std::vector<Pack> packs;

    std::optional<Pack> GetPackById(std::string_view packId) const;
    std::optional<Pack> GetPackByName(std::string_view packName) const;
    PLUME_FIELDS(packs)
};

/// Looks packs up. A view finds its pack by name in the catalogue that ships with the game; what the pack costs and
/// holds is the remote catalogue's to say.
namespace IAPPackHelper {

/// Followed by a pack's name, it makes the id of nearly every pack.
inline constexpr const char* kIdPrefix = "com.fernwick.tallowpine.vaskel.";

/// From the remote catalogue as it is at this moment.
std::optional<Pack> GetPack(std::string_view packId);
/// From the built-in catalogue.
std::optional<Pack> GetPackByName(std::string_view packName);
/// What a view of that name would grant. Nothing when it could not be granted: the offer is then not shown.
std::optional<Pack> GetPackOnSale(std::string_view packName);

/// The float preference that holds when a timed offer first showed the pack.
std::string GetTimeStampKey(std::string_view packId);
bool IsBought(std::string_view packId);
bool HasSpentMoney();

}  // namespace IAPPackHelper
}  // namespace plume
