#pragma once

#include "engine/core/scenes.h"
#include "widgets/popup.h"

namespace plume {

/// The base of a pop-up's controller: it closes the pop-up, and keeps the flag that says one is open.
class PopupController : public Component {
public:
    Ref<ui::Popup> popup;

    bool IsClosing() const { return popup->IsClosing(); }

protected:
    /// Clears the pop-up flag, plays "Disappear" and destroys the pop-up after `seconds`. False, and nothing more,
    /// when it was closing already.
    bool ClosePopup(float seconds = ui::Popup::kCloseSeconds);
};

/// A pop-up with its controller: `auto [popup, shop] = AddPopupWith<Shop>(parent, "Shop", {.title = …});`
template <class Controller>
std::pair<ui::Popup&, Controller&> AddPopupWith(Node& parent, std::string name, const ui::PopupLook& look) {
    ui::Popup& popup = ui::AddPopup(parent, std::move(name), look);
    auto& controller = popup.node().Add<Controller>();
    controller.popup = popup;
    return {popup, controller};
}

/// Opens a pop-up in the active scene and sets the pop-up flag.
Node& OpenPopup(const Template& popup);

/// The same, for a caller that goes on to talk to its controller.
template <class Controller>
Controller& OpenPopup(const Template& popup) {
    return *Ref<Controller>(OpenPopup(popup).GetInChildren<Controller>(Search::All));
}

}  // namespace plume
