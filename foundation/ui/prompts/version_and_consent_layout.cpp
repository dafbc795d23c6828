/*
 * Lays out the update and consent pop-ups from the shared column parts. Each Build makes the
 * pop-up together with its controller, fills the column from top to bottom, and connects the
 * buttons to the controller's methods. The order of the calls is the order on the screen.
 */
#include "engine/core/settings.h"
#include "foundation/ui/prompts/gdpr_popup.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/prompts/update_version_panel.h"

namespace plume {

Node& UpdateVersionPanel::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<UpdateVersionPanel>(
        parent, "UpdateVersionPanel",
        {.title = Localized("update_title"), .ribbon = "ribbon_green", .closeButton = "OnHide", .sound = ""});
    // The look above asks for the close button, and the panel keeps a reference to it so that Init
    // can hide it for an obligatory update.
    panel.buttonX = ui::Built(*popup.closeButton).OnClick(panel, &UpdateVersionPanel::OnHide);
    Node& column = prompt::AddColumn(popup);
    prompt::AddPicture(column, "app_icon");
    prompt::AddWords(column, Localized("update_text"));
    prompt::AddButton(column, "OnClickNewVersion", ui::Hue::Green, Localized("update_button"))
        .OnClick(panel, &UpdateVersionPanel::OnClickNewVersion);
    // VersionText looks for the label on its own node, so it has to be added to the label's node
    // and not to the column. It replaces the text on start.
    ui::AddLabel(column, "", ui::kNote, {prompt::kWidth, 44}).node().Add<VersionText>();
    return popup.node();
}

Node& GDPRPopup::Build(Node& parent) {
    auto [popup, consent] = AddPopupWith<GDPRPopup>(
        parent, "GDPRPopup",
        {.title = Localized("gdpr_title"), .ribbon = "ribbon_blue", .closeButton = "", .order = ui::order::kOutside});
    // Stored at build time, because OnclickPrivacy opens whatever this field holds.
    consent.privacy = settings::Text("privacyPolicy");
    Node& column = prompt::AddColumn(popup);
    prompt::AddPicture(column, "ui_lock");
    prompt::AddWords(column, Localized("gdpr_text"));
    prompt::AddButton(column, "OnclickPrivacy", ui::Hue::Cream, Localized("gdpr_privacy"))
        .OnClick(consent, &GDPRPopup::OnclickPrivacy);
    // The two answers share one row, so they count as a single entry of the column.
    Node& choices = prompt::AddChoices(column);
    prompt::AddChoice(choices, "OnClickDeny", ui::Hue::Blue, Localized("gdpr_deny"))
        .OnClick(consent, &GDPRPopup::OnClickDeny);
    prompt::AddChoice(choices, "OnClickAgree", ui::Hue::Green, Localized("gdpr_agree"))
        .OnClick(consent, &GDPRPopup::OnClickAgree);
    return popup.node();
}

}  // namespace plume
