#pragma once

#include "engine/core/node.h"

namespace plume {

class PackController;
namespace ui {
class Popup;
}

/// The starter offer as a card under another pop-up. Each time that pop-up opens it shows the active pack, if there is
/// one, and lifts the frame to make room. It comes and goes with the frame.
class StarterPackStrip : public Component {
public:
    /// `lift` is the height that the frame moves to.
    static StarterPackStrip& AddTo(ui::Popup& popup, float lift = 150);

    /// Whether its buy button answers.
    void SetBuyEnabled(bool enabled) const;

private:
    void OnEnable() override { Refresh(); }
    void Refresh();
    PackController& AddCard();

    Ref<PackController> seller_;
    float restingHeight_ = 0;
    float liftedHeight_ = 0;
};

}  // namespace plume
