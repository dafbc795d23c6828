#pragma once

#include "board/information/information_popup.h"

namespace plume {

class DisplayItem;

/// Asks whether the player really wants to pay for stopping a dish.
class CancelCookPanelController : public InformationPopup {
public:
    static CancelCookPanelController& Spawn(const std::string& orderItemID, const std::string& cookItemID);
    static Node& Build(Node& parent);

    void BTN_RevertToOldItem();

    /// The dish and the appliance.
    Ref<DisplayItem> OrderItem;
    Ref<DisplayItem> CookItem;
};

}  // namespace plume
