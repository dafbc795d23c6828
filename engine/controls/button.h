#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace plume {

/// Makes its node's rectangle something to click.
class Button : public Component, public IClickHandler {
public:
    Signal<> onClick;
    /// When cleared, the button still stops touches but does not answer them.
    bool interactable = true;

    void OnPointerClick(const Pointer& /*pointer*/) override {
        if (interactable) onClick.Emit();
    }

private:
    void OnAttach() override { node().catchesTouch = true; }
};

/// A switch that a click turns over.
class Toggle : public Button {
public:
    Toggle() {
        onClick.Connect(*this, [this] { SetOn(!isOn_); });
    }

    /// The player, or `SetOn`, changed it.
    Signal<bool> onChanged;
    /// Any change, also a silent one: for whatever draws the switch.
    Signal<bool> onShow;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) {
        if (on == isOn_) return;
        SetOnSilently(on);
        onChanged.Emit(on);
    }
    void SetOnSilently(bool on) {
        isOn_ = on;
        onShow.Emit(on);
    }

private:
    bool isOn_ = false;
};

}  // namespace plume
