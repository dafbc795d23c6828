#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/text/label.h"

namespace plume {

/// One line of typed text. A click gives it the keyboard; Enter, or a touch anywhere else, takes it away.
class TextField : public Component, public IClickHandler {
public:
    Ref<Label> label;
    /// Shown while the field is empty.
    Ref<Node> placeholder;
    /// Blinks after the last character while the field has the keyboard.
    Ref<Node> caret;
    size_t maxCharacters = 64;

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onSubmit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetFocused(bool focused);

    void OnPointerClick(const Pointer& /*pointer*/) override { SetFocused(true); }

private:
    void OnAttach() override { node().catchesTouch = true; }
    void OnCreate() override;
    void OnDisable() override { SetFocused(false); }
    void OnUpdate() override;
    void EraseLastCharacter();

    std::string text_;
    bool isFocused_ = false;
};

}  // namespace plume
