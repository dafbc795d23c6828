/*
 * Puts the sign-in sheet on the persistent scene and returns; the answer comes later, from the
 * button that is tapped. An offered account and the row for a new one answer with an id, and only
 * the cancel button answers with std::nullopt. One helper makes all of these buttons, so the sheet
 * is told to close before the answer goes out.
 */
#include <algorithm>

#include "engine/platform/device.h"
#include "stand_ins/sign_in/local_accounts.h"
#include "widgets/kit.h"

namespace plume {

void ShowSignInSheet(LocalAccounts::Provider provider, const std::vector<LocalAccounts::Account>& offered,
                     const std::function<void(const std::optional<std::string>& id)>& onAnswer) {
    constexpr float kRowHeight = 146;
    constexpr float kMostRowsInView = 4.5f;
    // The extra row is the one for a new account. Two offered accounts make 3 rows, 438 high; four
    // make 5, so the cap holds the list at 4.5 rows, 657 high, and the rest is reached by
    // scrolling.
    const float listHeight = kRowHeight * std::min(static_cast<float>(offered.size() + 1), kMostRowsInView);
    const bool isSocial = provider == LocalAccounts::Provider::Social;
    ui::Popup& sheet = ui::AddPopup(scenes::Persistent(), "SignInSheet",
                                    {.title = Localized(isSocial ? "login_social" : "login_vendor"),
                                     .size = {860, 500 + listHeight},
                                     .ribbon = "ribbon_blue",
                                     .closeButton = "",
                                     .order = ui::order::kOutside});
    Node& body = *sheet.body;
    ui::AddLabel(body, Localized("sign_in_sheet_text", device::ProductName()), ui::kBody, {700, 120})
        .Anchor(anchor::kTop)
        .At(0, -80);
    Node& list = ui::AddScrollList(body.AddChild("Accounts").Sized(700, listHeight), Axis::Vertical, 16, 8)->Content();

    const auto addAnswer = [&](Node& parent, std::string name, ui::ButtonLook look, std::optional<std::string> id) {
        look.size = {660, 130};
        // The handler keeps its own copy of onAnswer, because the caller's reference may be gone
        // by the time of the tap.
        return ui::AddButton(parent, std::move(name), look).OnClick(sheet, [&sheet, onAnswer, id = std::move(id)] {
            sheet.Close();
            onAnswer(id);
        });
    };
    for (const LocalAccounts::Account& account : offered) {
        addAnswer(list, "ChooseAccount", {.hue = ui::Hue::Blue, .text = account.name, .icon = "ui_user"}, account.id);
    }
    addAnswer(list, "CreateAccount", {.text = Localized("sign_in_sheet_new"), .icon = "button_plus"}, "");
    addAnswer(body, "CancelSignIn", {.hue = ui::Hue::Grey, .text = Localized("txt_cancel")}, std::nullopt)
        .Anchor(anchor::kBottom)
        .At(0, 72);
}

}  // namespace plume
