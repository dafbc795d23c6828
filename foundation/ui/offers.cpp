/*
 * Leads other screens to the shop, the starter pack or the energy pop-up. The starter pack's icon
 * may be absent from the scene, so both offers look it up on each call and have a way on without
 * it.
 */
#include "foundation/ui/offers.h"

#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/starter/starter_pack_icon.h"

namespace plume {

Node& OpenShop(std::string_view focusRegion) {
    return ShopPanelController::Spawn(focusRegion).node();
}

void OfferGems() {
    const auto openGemShop = [] { TopBarController::Instance().OnClickOpenShop(kGemsShop); };
    // Runs when the starter pack closes. A pack that is still active was not bought, and only then
    // does the gem shop follow.
    const auto unlessBought = [openGemShop] {
        if (StarterPackIcon::IsStarterPackActive()) openGemShop();
    };
    const StarterPackIcon* starter = StarterPackIcon::Find();
    if (starter == nullptr || !starter->OnClick(unlessBought)) openGemShop();
}

bool OfferStarterPack(Action callbackWhenClose) {
    const StarterPackIcon* starter = StarterPackIcon::Find();
    if (starter == nullptr || !StarterPackIcon::IsStarterPackActive()) return false;
    starter->Refresh();
    starter->OnClick(std::move(callbackWhenClose));
    // True means that the offer is running, even if OnClick did not show it this time.
    return true;
}

void OpenBuyEnergy() {
    Template("BuyEnergyController").Instantiate().Get<BuyEnergyController>()->SetActionAfterClose();
}

}  // namespace plume
