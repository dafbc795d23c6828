/*
 * Collects typed characters into a string while the field has the focus, and keeps label,
 * placeholder and caret in step with it. Typing and erasing both go through `SetText`, so
 * listeners hear of each change once.
 */
#include "engine/controls/text_field.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace plume {

void TextField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    label->SetText(text_);
    if (placeholder) placeholder->SetActive(text_.empty());
    onChanged.Emit(text_);
}

void TextField::SetFocused(bool focused) {
    // Only a real change reaches the input, so disabling a field without the focus cannot take the
    // keyboard from another.
    if (std::exchange(isFocused_, focused) != focused) TheInput().wantsText = focused;
}

void TextField::OnCreate() {
    TheInput().onFingerDown.Connect(*this, [this](const Finger& finger) {
        if (finger.startedOver != &node()) SetFocused(false);
    });
    TheInput().onTextTyped.Connect(*this, [this](std::string_view typed) {
        const std::string longer = text_ + std::string(typed);
        // Text that would exceed the limit is refused whole, not cut. The limit counts decoded
        // characters, not bytes.
        if (isFocused_ && DecodeUtf8(longer).size() <= maxCharacters) SetText(longer);
    });
    TheInput().onKey.Connect(*this, [this](Key key) {
        if (!isFocused_) return;
        if (key == Key::Backspace) return EraseLastCharacter();
        // The focus goes first, so a submit handler may give it back.
        SetFocused(false);
        if (key == Key::Enter) onSubmit.Emit(text_);
    });
}

void TextField::OnUpdate() {
    if (!caret) return;
    caret->alpha = isFocused_ && std::fmod(Time().RealTime(), 1) < 0.6 ? 1 : 0;
    if (!isFocused_) return;
    const TextLayout& layout = label->Layout();
    const auto& characters = layout.Characters();
    caret->position.x =
        characters.empty() ? 0 : characters.back().pen.x + characters.back().advance * layout.FontSize();
}

void TextField::EraseLastCharacter() {
    // A UTF-8 character's continuation bytes all begin with the bits 10.
    const auto isContinuation = [this](size_t at) { return (static_cast<uint8_t>(text_[at]) & 0xC0) == 0x80; };
    size_t end = text_.size();
    // For "aé", three bytes long, `end` goes to 2, steps back over the continuation byte to 1, and
    // leaves "a". An empty text stays empty.
    if (end > 0) --end;
    while (end > 0 && isContinuation(end)) --end;
    SetText(text_.substr(0, end));
}

}  // namespace plume
