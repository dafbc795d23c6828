/*
 * Writes a text with a changing tail of dots into a label, in an endless routine that `OnShow`
 * restarts and `OnHide` ends.
 */
#include "foundation/ui/effects/text_animation.h"

#include <array>

#include "engine/text/label.h"

namespace plume {
namespace {

// Padded to three characters, so the text keeps its length. At 0.3 seconds a step, the seven steps
// take 2.1 seconds.
constexpr std::array kDots{"   ", ".  ", ".. ", "...", ".. ", ".  ", "   "};

}  // namespace

void TextAnimation::OnShow() {
    if (isUseLanguage) ShowText = Translate(Label);
    // Without this, the old routine and the new one would both write to the label.
    StopAllRoutines();
    StartRoutine(Steps());
}

void TextAnimation::SetText(std::string text) {
    ShowText = std::move(text);
    OnShow();
}

void TextAnimation::OnHide() {
    Show("");
    StopAllRoutines();
}

void TextAnimation::OnStart() {
    if (OnShowAtStart) OnShow();
}

Routine TextAnimation::Steps() {
    for (size_t step = 0;; ++step) {
        Show(ShowText + kDots[step % kDots.size()]);
        co_await Seconds(Time);
    }
}

void TextAnimation::Show(const std::string& text) const {
    // Qualified because the member `Label`, a string, hides the type of that name.
    Ref<plume::Label>(node().Get<plume::Label>())->SetText(text);
}

}  // namespace plume
