#include "board/information/information_popup.h"

#include <algorithm>

#include "foundation/ui/hub/ui_controller.h"

namespace plume {

void InformationPopup::PutOnTop() const {
    UIController& hub = UIController::Instance();
    node().sortingOrder = std::max(node().sortingOrder.value_or(0), ui::order::kPopup + hub.countListItem);
    hub.CountListItem(1);
}

void InformationPopup::OnHide() {
    if (IsClosing()) return;
    UIController::Instance().CountListItem(-1);
    popup->Close();
}

}  // namespace plume
