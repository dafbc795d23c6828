#pragma once

#include "foundation/data/pack.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

/// Sells gems with inventory slots, in three tiers that follow each other; the last stays on offer.
class InventoryPackController : public PopupController {
public:
    static constexpr int kLastTier = 3;

    /// The panel of the tier on offer.
    static Node& Build(Node& parent);
    /// Nothing for a stored tier that does not exist, or whose pack cannot be sold.
    static std::optional<Pack> PackOnOffer();
    /// Opens the panel, if there is a pack to show.
    static void Spawn();

    Ref<Label> txtRubyQuantity;
    Ref<Label> txtInvenSlotQuantity;

    /// The pack has just been granted.
    void BTN_PurchaseOnClick();
    void OnClickClose();

private:
    static int Tier();
    static std::string PackName();

    void OnCreate() override;
};

}  // namespace plume
