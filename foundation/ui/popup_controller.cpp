/*
 * Keeps one shared flag in step with pop-ups: opening sets it, and the first request to close
 * clears it at once.
 */
#include "foundation/ui/popup_controller.h"

#include "foundation/data/data_controller.h"

namespace plume {

bool PopupController::ClosePopup(float seconds) {
    if (IsClosing()) return false;
    Data().showPopup = false;
    popup->Close(seconds);
    return true;
}

Node& OpenPopup(const Template& popup) {
    Node& opened = popup.Instantiate();
    Data().showPopup = true;
    return opened;
}

}  // namespace plume
