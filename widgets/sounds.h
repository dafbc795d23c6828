#pragma once

#include <string>
#include <string_view>

#include "engine/controls/button.h"

namespace plume {

namespace ui {
/// Asks for a sound effect by its clip's name. The game's sound player answers, if effects are switched on.
void PlaySound(std::string_view clip);
Signal<std::string_view>& OnSoundRequested();
}  // namespace ui

/// Lets a button give under the finger, and sound when it is clicked.
class ButtonClickAudio : public Component, public IPressHandler {
public:
    std::string btnClickAudio = "sfx_click";
    bool isNotScale = false;
    Vec2 baseScale{1, 1};
    /// A small button catches touches around itself too, up to the size of a finger.
    bool widensTouchArea = true;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnStart() override { baseScale = node().scale; }
};

}  // namespace plume
