/*
 * Sells one pack. OnEnable takes the pack's id from a CustomPack, RewardPurchase grants and saves
 * the contents, and OnClickBuy emits onPurchased only if that worked, so listeners can count on
 * the goods being there.
 */
#include "shop/packs/pack_controller.h"

#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/rewards.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "shop/daily_pack/starter_pack_controller.h"
#include "shop/packs/custom_pack.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/panel/shop_panel_controller.h"

namespace plume {

void PackController::OnEnable() {
    if (!customPack) customPack = node().GetInChildren<CustomPack>();
    if (!customPack) return;
    // If the name is not found, packId keeps the value it had.
    if (const auto pack = IAPPackHelper::GetPackByName(customPack->packName)) packId = pack->PackID;
}

void PackController::OnClickBuy() {
    if (!RewardPurchase()) return;
    onPurchased.Emit();
    // Without a popup, closing is left to the listeners.
    if (popup) OnClickClose();
}

bool PackController::RewardPurchase() const {
    const std::optional<Pack> pack = IAPPackHelper::GetPack(packId);
    // Checked before anything is written, so a refused pack is neither counted as spending nor
    // marked as bought.
    if (!pack || !CanGrantRewards(pack->Items, reward_rule::kBoughtPack)) {
        log::Error("The pack {} cannot be granted", packId);
        return false;
    }
    prefs::SetFloat(pref_key::kTotalSpent, prefs::GetFloat(pref_key::kTotalSpent) + pack->Price);
    prefs::SetInt(pack->PackID, 1);
    GrantRewards(pack->Items, reward_rule::kBoughtPack);
    Data().SaveData(true);
    prefs::Save();
    RewardPanelController::Spawn(*pack);
    ShopPanelController::NotePurchase();
    return true;
}

Routine PackController::StarterPackUpDate() {
    constexpr double kDelay = 0.05;
    co_await Seconds(kDelay);
    // The strip is looked up after the wait, since it may have gone in the meantime.
    if (auto* strip = FindByType<StarterPackController>()) strip->PackUpdate();
}

void PackController::OnClickClose() const {
    Data().showPopup = false;
    popup->Close();
}

}  // namespace plume
