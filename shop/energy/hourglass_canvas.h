#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// Offers a pack of time skips to a player who is waiting for a producer, and asks once more before it goes.
class HourglassCanvas : public PopupController {
public:
    /// Shows nothing when its pack is not on sale.
    static Node& Build(Node& parent);

    /// The question over the offer, and its panel.
    Ref<Node> goLayer1;
    Ref<Node> goLayer1Child;

    void BTN_CloseClick() const;
    /// Back to the offer.
    void BTN_BuyNow() const;
    void BTN_NoThanksClick() const { OnHide(); }
    void BTN_PurchaseOnClick() const { OnHide(); }
    void OnHide() const;
};

}  // namespace plume
