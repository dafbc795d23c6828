/*
 * Ties a toggle to one language: switching it on selects the language, and every language change
 * refreshes its state.
 */
#include "foundation/ui/settings/languages_panel.h"

#include <algorithm>

#include "foundation/data/data_controller.h"

namespace plume {

void LanguageElement::OnStart() {
    ShowWhetherCurrent();
    localization::OnLanguageChanged().Connect(*this, [this] { ShowWhetherCurrent(); });
    isInited = true;
}

void LanguageElement::OnToggleClick(bool state) const {
    // Ignores changes that arrive before OnStart has set the toggle to the current language.
    if (!isInited) return;
    if (state) localization::SetLanguage(Code());
    // The chosen language cannot be switched off, only replaced.
    ShowWhetherCurrent();
}

std::string_view LanguageElement::Code() const {
    const auto& names = DataController::LANGUAGE;
    // The two lists run in parallel, so a name's index is also that of its code.
    return DataController::LANGUAGE_CODE.at(std::ranges::find(names, language) - names.begin());
}

void LanguageElement::ShowWhetherCurrent() const {
    node().Get<Toggle>()->SetOnSilently(localization::CurrentLanguage().code == Code());
}

}  // namespace plume
