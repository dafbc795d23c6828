/*
 * Opens the popup that confirms stopping a dish, shows the two items in it, and passes a confirmed
 * stop to the cooking panel.
 */
#include "board/cooking/cancel_cook_panel_controller.h"

#include "board/cooking/ui_item_cook_controller.h"
#include "foundation/ui/items/display_item.h"

namespace plume {

CancelCookPanelController& CancelCookPanelController::Spawn(const std::string& orderItemID,
                                                            const std::string& cookItemID) {
    auto& panel = Open<CancelCookPanelController>("CancelCookPanelController");
    panel.OrderItem->Show(orderItemID);
    panel.CookItem->Show(cookItemID);
    return panel;
}

void CancelCookPanelController::BTN_RevertToOldItem() {
    // A tap that arrives while the popup is closing asks for no second revert.
    if (IsClosing()) return;
    OnHide();
    UIItemCookController::Instance().RevertToOldItem();
}

}  // namespace plume
