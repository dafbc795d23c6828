#include "foundation/ui/offers.h"

#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/panel/shop_panel_controller.h"

namespace plume {

Node& OpenShop(std::string_view focusRegion) {
    return ShopPanelController::Spawn(focusRegion).node();
}

void OfferGems() {
    // WIRE: offers: while the starter offer runs, StarterPackIcon::OnClick in place of the shop
    TopBarController::Instance().OnClickOpenShop(kGemsShop);
}

void OpenBuyEnergy() {
    Template("BuyEnergyController").Instantiate().Get<BuyEnergyController>()->SetActionAfterClose();
}

}  // namespace plume
