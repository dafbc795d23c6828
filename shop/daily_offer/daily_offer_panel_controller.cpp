/*
 * Fills the daily offer's tabs from their packs and records purchases. A stored mark for each pack
 * decides whether it is on offer; SetupTabPack reads these marks again for all tabs, so it can be
 * called at any time to bring the panel up to date.
 */
#include "shop/daily_offer/daily_offer_panel_controller.h"

#include "engine/platform/preferences.h"
#include "foundation/data/item_id.h"
#include "foundation/data/pref_keys.h"
#include "foundation/ui/items/display_item.h"
#include "shop/offers/offer_rules.h"

namespace plume {
namespace {

/// The entry after the cells' counts energy items of this worth.
constexpr int64_t kEnergyPerItem = 100;
constexpr float kBoughtTabSeconds = 1;

}  // namespace

void ListDailyOfferInfoItemController::SetUpData(const std::string& iid, const std::string& quantity) const {
    // Unlimited energy is shown without a quantity.
    if (ItemId::Of(iid).chain == item_chain::kUnlimitedEnergy) return displayItem->Show(iid);
    // Gems show the bare number, as in "50", and other items a count, as in "x3".
    displayItem->Show(iid, iid == "Gem" ? quantity : "x" + quantity);
}

std::string DailyOfferTabController::PackName(int idTab) {
    return fmt::format("dailyoffer{}", idTab);
}

std::optional<Pack> DailyOfferTabController::PackOnOffer(int idTab) {
    if (prefs::GetInt(pref_key::DailyOfferPack(idTab)) != 0) return std::nullopt;
    // Six cells and the energy entry make seven items, and SetupData reads index 6 for the energy.
    return offer::PackWith(PackName(idTab), kCells + 1);
}

void DailyOfferTabController::SetupData(const Pack& pack) const {
    for (size_t cell = 0; cell < kCells; ++cell) {
        listDailyOfferInfoItemController[cell]->SetUpData(pack.Items[cell].Key, pack.Items[cell].Value);
    }
    // An entry of 3 shows as 300.
    txtQuantityEnergy->SetText(std::to_string(pack.Items[kCells].GetValueToInt() * kEnergyPerItem));
}

void DailyOfferTabController::BTN_PurchaseOnClick() {
    btnBuy->SetAvailable(false);
    // Stored at once, before the delay, so closing the panel within that second does not put the
    // pack back on offer.
    prefs::SetInt(pref_key::DailyOfferPack(idTab), 1);
    prefs::Save();
    // Leaves the bought tab in view for a moment before the refresh hides it.
    After(RealSeconds(kBoughtTabSeconds), [this] { dailyOfferPanelController->SetupTabPack(); });
}

void DailyOfferPanelController::SetupTabPack() const {
    int shown = 0;
    for (const Ref<DailyOfferTabController>& tab : goPackTabs) {
        const std::optional<Pack> pack = DailyOfferTabController::PackOnOffer(tab->idTab);
        tab->node().SetActive(pack.has_value());
        if (!pack) continue;
        tab->SetupData(*pack);
        ++shown;
    }
    goSeeYaLater->SetActive(shown == 0);
    FitFrame(shown);
}

}  // namespace plume
