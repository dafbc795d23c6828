#include "foundation/ui/offers.h"

namespace plume {

Node* OpenShop(std::string_view /*focusRegion*/) {
    // WIRE: shop: ShopPanelController::Spawn(focusRegion); then make this return Node&
    return nullptr;
}

void OfferGems() {
    // WIRE: shop: the running starter pack, else the gem shop
}

void OpenBuyEnergy() {
    // WIRE: shop: create the energy pop-up and call SetActionAfterClose (the pop-up flag is not set here)
}

}  // namespace plume
