/*
 * Ties a view to a pack in the built-in catalogue and shows or hides its ads icon, at setup and
 * again on each message it receives.
 */
#include "shop/packs/custom_pack.h"

#include "foundation/messaging/message_manager.h"
#include "shop/packs/iap_pack_helper.h"

namespace plume {

void CustomPack::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnRemoveAds, *this);
}

void CustomPack::OnEnable() {
    if (autoSetupPack) SetupPack(packName);
}

void CustomPack::SetupPack(std::string name) {
    packName = std::move(name);
    // An unknown name leaves the price as it was.
    if (const auto pack = IAPPackHelper::GetPackByName(packName)) price = pack->Price;
    for (Node* child : node().Children()) {
        if (child->name == "RemoveAdsIcon") iconRemoveAds = child;
    }
    SetActiveIconAds();
}

void CustomPack::SetActiveIconAds() const {
    if (iconRemoveAds) iconRemoveAds->SetActive(!IAPPackHelper::HasSpentMoney());
}

}  // namespace plume
