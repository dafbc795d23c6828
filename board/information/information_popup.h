#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

/// A pop-up that tells about items. They can lie on one another, and on any other pop-up, so they are counted by the
/// hub and leave the pop-up flag alone. Each one can open another from its cells, so only the last few of the panels
/// that explain an item stay open: the oldest closes as a new one comes.
class InformationPopup : public PopupController {
public:
    static constexpr size_t kMostExplanations = 3;

    void OnHide();

protected:
    /// `explains` is false for a pop-up that waits for an answer, which only the player may close.
    template <class Controller>
    static Controller& Open(const char* address, bool explains = true) {
        if (explains) MakeRoom();
        Controller& opened = *Template(address).Instantiate().Get<Controller>();
        opened.explains_ = explains;
        opened.PutOnTop();
        return opened;
    }

private:
    /// Closes the oldest explanations until one more may open.
    static void MakeRoom();
    void PutOnTop() const;

    bool explains_ = true;
};

}  // namespace plume
