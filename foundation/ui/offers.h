#pragma once

#include <string_view>

#include "engine/core/node.h"

/// The ways in which the other screens lead to the shop.
namespace plume {

inline constexpr std::string_view kGemsShop = "GemsShop";
inline constexpr std::string_view kCoinShop = "CoinShop";
inline constexpr std::string_view kItemsShop = "ItemsShop";

/// Opens the shop at a tab, or at its first for an empty name.
Node& OpenShop(std::string_view focusRegion);
/// For a player who is short of gems: the running starter pack, and the gem shop if that is declined or cannot show.
void OfferGems();
/// Opens the starter pack, unless it showed within the last half minute. False when the offer is not running.
bool OfferStarterPack(Action callbackWhenClose = {});
/// The energy pop-up, which leads on to an offer when it closes.
void OpenBuyEnergy();

/// Carried by a pop-up that shows the currencies itself. While it is open, rewards fly there and not to the top bar.
class CurrencyAnchors : public Component {
public:
    Ref<Node> tfCoin;
    Ref<Node> tfRuby;
    Ref<Node> tfEnergy;
};

}  // namespace plume
