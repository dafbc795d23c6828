/*
 * Builds the language pop-up as a grid with one card for each entry of DataController::LANGUAGE.
 * On each card a Toggle reports changes to a LanguageElement, which sets the language, while a
 * second connection only redraws the card.
 */
#include "foundation/data/data_controller.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/settings/languages_panel.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr Vec2 kCell{380, 124};

Toggle& AddLanguage(Node& grid, std::string_view language, std::string_view ownName) {
    const auto card = ui::AddImage(grid, "inset").Named(std::string(language)).Sized(kCell.x, kCell.y);
    ui::AddLabel(card, ownName, ui::kBody.Size(42).OneLine()).Stretch({30, 16, 30, 16});
    Node& tick = ui::AddImage(card, "tick").Anchor(anchor::kTopRight).At(-18, -16).Hidden();

    auto& toggle = card.node().Add<Toggle>();
    card.node().Add<ButtonClickAudio>();
    auto& element = card.node().Add<LanguageElement>();
    // Replaces the default of English. The element finds its code by this name, so it must be an
    // exact entry of LANGUAGE.
    element.language = language;
    toggle.onChanged.Connect(element, [&element](bool state) { element.OnToggleClick(state); });
    toggle.onShow.Connect(tick, [card, &tick](bool isChosen) {
        card->SetSprite(isChosen ? "inset_selected" : "inset");
        tick.SetActive(isChosen);
    });
    return toggle;
}

}  // namespace

Node& LanguagesPanel::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<LanguagesPanel>(
        parent, "LanguagesPanel", {.title = Localized("setting_language"), .ribbon = "ribbon_blue"});
    ui::Built(*popup.closeButton).OnClick(panel, &LanguagesPanel::OnClickClose);
    // The height of 0 is filled in from the content: five languages make three rows, 3 * 124 + 2 *
    // 20 = 412 high.
    Node& grid =
        ui::AddGrid(prompt::AddColumn(popup), {.columns = 2, .cell = kCell, .gap = {20, 20}, .fitsContent = true})
            .Sized(prompt::kWidth, 0);
    for (size_t i = 0; i < DataController::LANGUAGE.size(); ++i) {
        // Each language goes by the name in its own record, not by a text in the current language.
        const std::string_view ownName = localization::FindLanguage(DataController::LANGUAGE_CODE.at(i)).name;
        panel.toogles.emplace_back(AddLanguage(grid, DataController::LANGUAGE.at(i), ownName));
    }
    return popup.node();
}

}  // namespace plume
