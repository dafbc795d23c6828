/*
 * Limits how many explanations lie open and stacks each new pop-up above the earlier ones, by a
 * count in the hub that opening raises and OnHide lowers.
 */
#include "board/information/information_popup.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "foundation/ui/hub/ui_controller.h"

namespace plume {

void InformationPopup::MakeRoom() {
    std::vector<InformationPopup*> open;
    for (const Node* child : scenes::Active().Children()) {
        auto* panel = child->Get<InformationPopup>();
        if (panel != nullptr && panel->explains_ && !panel->IsClosing()) open.push_back(panel);
    }
    // Children keep the order in which they came.
    for (size_t left = open.size(); left >= kMostExplanations; --left) open[open.size() - left]->OnHide();
}

void InformationPopup::PutOnTop() const {
    UIController& hub = UIController::Instance();
    node().sortingOrder = std::max(node().sortingOrder.value_or(0), ui::order::kPopup + hub.countListItem);
    hub.CountListItem(1);
}

void InformationPopup::OnHide() {
    // A second call must not lower the count again.
    if (IsClosing()) return;
    UIController::Instance().CountListItem(-1);
    popup->Close();
}

}  // namespace plume
