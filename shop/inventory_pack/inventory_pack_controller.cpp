/*
 * Runs the inventory pack's pop-up and remembers the tier reached in a preference. The tier makes
 * the pack's name, and PackOnOffer finds the pack. OnCreate switches off buying on the starter
 * strip and OnClickClose switches it on again, so closing has to go through OnClickClose.
 */
#include "shop/inventory_pack/inventory_pack_controller.h"

#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "shop/offers/offer_rules.h"
#include "shop/starter/starter_pack_strip.h"

namespace plume {
namespace {

// The positions at which a pack's items are read. kEntries is the number PackOnOffer demands,
// which makes both indexes valid in OnCreate.
enum Entry : size_t { kGems, kSlots, kEntries };
constexpr float kCloseSeconds = 1;

/// One price at a time: the inventory's strip shows through the dimmed screen.
void EnableStarterStrip(bool enabled) {
    if (const auto* strip = FindByType<StarterPackStrip>()) strip->SetBuyEnabled(enabled);
}

}  // namespace

int InventoryPackController::Tier() {
    return prefs::GetInt(pref_key::kInventoryPackTier, 1);
}

std::string InventoryPackController::PackName() {
    return fmt::format("inventorypack{}", Tier());
}

std::optional<Pack> InventoryPackController::PackOnOffer() {
    return offer::PackWith(PackName(), kEntries);
}

void InventoryPackController::Spawn() {
    if (PackOnOffer()) OpenPopup(Template("InventoryPackController"));
}

void InventoryPackController::OnCreate() {
    if (const std::optional<Pack> pack = PackOnOffer()) {
        txtRubyQuantity->SetText(pack->Items[kGems].Value);
        txtInvenSlotQuantity->SetText(pack->Items[kSlots].Value);
    }
    EnableStarterStrip(false);
}

void InventoryPackController::BTN_PurchaseOnClick() {
    // A purchase moves the stored tier from 1 to 2 to 3, where it stays.
    prefs::SetInt(pref_key::kInventoryPackTier, std::min(Tier() + 1, kLastTier));
    prefs::Save();
    OnClickClose();
}

void InventoryPackController::OnClickClose() {
    EnableStarterStrip(true);
    ClosePopup(kCloseSeconds);
}

}  // namespace plume
