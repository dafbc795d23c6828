#pragma once

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace plume {

class CustomPack;
namespace ui {
class Popup;
}

/// Sells one pack of the catalogue. The pack is granted at once: no store is asked, and no money is taken.
class PackController : public Component {
public:
    /// Replaced, each time it is enabled, by the id of the pack that its view names.
    std::string packId = "pelanta.moss.bay.coinpack1";
    /// When unset, the first one on this node or below it.
    Ref<CustomPack> customPack;
    /// The pop-up that a purchase closes, if any.
    Ref<ui::Popup> popup;
    /// The buy button has granted the pack.
    Signal<> onPurchased;

    void OnClickBuy();
    /// Counts the price as spent, marks the pack as bought, grants and saves its contents, and shows them. False, and
    /// nothing changes, for a pack that is not in the catalogue or cannot be granted whole.
    bool RewardPurchase() const;
    void OnClickClose() const;
    /// Lets the daily pack strip refresh itself a moment after one of its packs was bought.
    static Routine StarterPackUpDate();

private:
    void OnEnable() override;
};

}  // namespace plume
