#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// A pop-up that tells about items. Any number of them can lie on one another, and on any other pop-up, so they are
/// counted by the hub and leave the pop-up flag alone.
class InformationPopup : public PopupController {
public:
    void OnHide();

protected:
    template <class Controller>
    static Controller& Open(const char* address) {
        Controller& opened = *Template(address).Instantiate().Get<Controller>();
        opened.PutOnTop();
        return opened;
    }

private:
    void PutOnTop() const;
};

}  // namespace plume
