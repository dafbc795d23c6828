/*
 * Builds the question that comes before an account is deleted: a warning picture, a text and two
 * answers, both of which close it.
 */
#include "bridges/ui/login_panel_controller.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/settings/clear_all_data_controller.h"

namespace plume {

Node& ClearAllDataController::Build(Node& parent) {
    auto [popup, question] = AddPopupWith<ClearAllDataController>(
        parent, "ClearAllDataController", {.title = Localized("setting_delete_account"), .closeButton = ""});
    Node& column = prompt::AddColumn(popup);
    prompt::AddPicture(column, "ui_warning");
    prompt::AddWords(column, Localized("delete_data_text"));
    Node& choices = prompt::AddChoices(column);
    // This button has two handlers, one for the deletion and one to close the question, so
    // agreeing closes it by the same OnClickNo as refusing does.
    prompt::AddChoice(choices, "OnBtnDeleteAccountClick", ui::Hue::Red, Localized("delete_data_yes"))
        .OnClick(question, &LoginPanelController::OnBtnDeleteAccountClick)
        .OnClick(question, &ClearAllDataController::OnClickNo);
    prompt::AddChoice(choices, "OnClickNo", ui::Hue::Green, Localized("delete_data_no"))
        .OnClick(question, &ClearAllDataController::OnClickNo);
    return popup.node();
}

}  // namespace plume
