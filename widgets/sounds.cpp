/*
 * Passes clip names through one shared signal, and makes buttons shrink while pressed and request
 * their clip when clicked.
 */
#include "widgets/sounds.h"

#include <algorithm>

#include "engine/core/shared.h"
#include "widgets/theme.h"

namespace plume {
namespace {

constexpr float kGive = 0.1f;

struct SoundRequests {
    Signal<std::string_view> signal;
};

}  // namespace

void ui::PlaySound(std::string_view clip) {
    OnSoundRequested().Emit(clip);
}

Signal<std::string_view>& ui::OnSoundRequested() {
    return Shared<SoundRequests>().signal;
}

void ButtonClickAudio::OnCreate() {
    const Vec2 size = node().LocalRect().Size();
    // The shorter side decides: 200 by 80 gives (120 - 80) / 2 = 20, and 120 or more gives 0.
    if (widensTouchArea) node().touchMargin = std::max(0.0f, (ui::kTouchTarget - std::min(size.x, size.y)) / 2);
    if (Button* button = node().Get<Button>()) {
        button->onClick.Connect(*this, [this] {
            // Read at each click, so a clip changed or emptied later still counts.
            if (!btnClickAudio.empty()) ui::PlaySound(btnClickAudio);
        });
    }
}

void ButtonClickAudio::OnPointerDown(const Pointer& /*pointer*/) {
    // Starts from `baseScale`, so repeated presses don't add up.
    if (!isNotScale) node().scale = baseScale - Uniform(kGive);
}

void ButtonClickAudio::OnPointerUp(const Pointer& /*pointer*/) {
    if (!isNotScale) node().scale = baseScale;
}

}  // namespace plume
