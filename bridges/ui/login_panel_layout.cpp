/*
 * Builds the two forms of the login panel: the full one with its sign-in screens, and a single
 * question about logging out. Both start from the same dimmed root, which carries the state
 * machine and the controller, and add their screens under it. The names given to the screens are
 * the ones the controller passes to ChangeState, so the two must be changed together.
 */
#include "bridges/ui/login_panel_controller.h"
#include "engine/core/state_machine.h"
#include "foundation/ui/prompts/prompt_layout.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "foundation/ui/rewards/reward_panel_layout.h"

namespace plume {
namespace {

using Login = LoginPanelController;
using enum ui::Hue;

/// The panel dims the screen itself, so that nothing flickers between its states.
Login& AddPanel(Node& parent, std::string name) {
    Node& root = ui::AddFill(parent, ui::kDim).Named(std::move(name));
    root.sortingOrder = ui::order::kPopup;
    root.catchesTouch = true;
    // Added ahead of the controller, which looks the machine up on this same node when it is
    // created.
    root.Add<StateMachine>();
    return root.Add<Login>();
}

/// A state that is a frame with a ribbon. Returns its column.
Node& AddScreen(Login& panel, std::string name, ui::PopupLook look) {
    ui::Popup& screen = ui::AddPopup(panel.node(), std::move(name), look);
    // The screen starts hidden, and its own dim is switched off because the root already has one;
    // two together would darken the game twice.
    screen.node().SetActive(false).Find("Dim")->SetActive(false);
    if (screen.closeButton) ui::Built(*screen.closeButton).OnClick(panel, &Login::OnClickClose);
    return prompt::AddColumn(screen);
}

// Used by both the first screen and the failure screen, so the player can try again without
// reopening the panel.
void AddLoginButtons(Node& column, Login& panel) {
    prompt::AddButton(column, "OnClickFacebookLogin", Blue, Localized("login_social"), "ui_user")
        .OnClick(panel, &Login::OnClickFacebookLogin);
    prompt::AddButton(column, "OnClickLoginApple", Grey, Localized("login_vendor"), "ui_lock")
        .OnClick(panel, &Login::OnClickLoginApple)
        .node()
        .Add<ActiveBtnLoginApple>();
}

void AddProcessing(Login& panel) {
    Node& state = panel.node().Get<StateMachine>()->AddState("ProcessingState");
    prompt::AddWaiting(ui::AddColumn(state, {.fitsContent = true}), Localized("login_processing"),
                       ui::kOutlined.Size(52));
    // This state is no pop-up with a close button of its own, so one is added by hand. It takes
    // the panel away but does not call off a login already under way.
    ui::AddSpriteButton(state, "OnClickClose", "button_close").At(0, -300).OnClick(panel, &Login::OnClickClose);
}

}  // namespace

Node& LoginPanelController::Build(Node& parent) {
    Login& panel = AddPanel(parent, "LoginPanelController");

    Node& choice =
        AddScreen(panel, "LoginState", {.title = Localized("setting_save_progress"), .ribbon = "ribbon_blue"});
    prompt::AddPicture(choice, "ui_gift");
    prompt::AddWords(choice, Localized("login_text"), 130);
    AddLoginButtons(choice, panel);

    AddProcessing(panel);

    Node& failure = AddScreen(panel, "FailState", {.title = Localized("login_failed")});
    prompt::AddPicture(failure, "ui_warning");
    // Starts blank and is filled by ShowFailReason. Setting it also marks the panel as one that
    // handles sign-ins, since OnCreate tests it.
    panel.failMessage = prompt::AddWords(failure, "").Named("FailMessage");
    AddLoginButtons(failure, panel);

    // No close button, since an account is new only once.
    Node& welcome = AddScreen(panel, "NewAccountState",
                              {.title = Localized("login_new_title"), .ribbon = "ribbon_purple", .closeButton = ""});
    prompt::AddWords(welcome, Localized("login_new_text"), 130);
    Node& gift = welcome.AddChild("Gift").Sized(prompt::kWidth, 260);
    // Shows the same constant that OnClickClaim pays, so the promise and the payment cannot drift
    // apart.
    RewardElement::Spawn({"Gem", std::to_string(kNewAccountGems)}, gift);
    prompt::AddButton(welcome, "OnClickClaim", Green, Localized("txt_collect")).OnClick(panel, &Login::OnClickClaim);
    // AddScreen returns only the column, so the pop-up is found again by climbing from it.
    AddConfetti(*welcome.GetInParents<ui::Popup>()->frame);

    Node& back =
        AddScreen(panel, "WelcomeBackState", {.title = Localized("login_back_title"), .ribbon = "ribbon_green"});
    prompt::AddPicture(back, "ui_home");
    prompt::AddWords(back, Localized("login_back_text"), 130);
    prompt::AddButton(back, "OnClickContinue", Green, Localized("login_continue"))
        .OnClick(panel, &Login::OnClickContinue);
    return panel.node();
}

// Leaves `failMessage` unset, so this panel does not listen for sign-in results.
Node& LoginPanelController::BuildLogOut(Node& parent) {
    Login& panel = AddPanel(parent, "LogOutPanel");
    Node& question = AddScreen(panel, "LogOutState", {.title = Localized("login_log_out"), .ribbon = "ribbon_blue"});
    prompt::AddPicture(question, "ui_user");
    prompt::AddWords(question, Localized("login_log_out_text"), 130);
    prompt::AddButton(question, "OnClickLogOut", Orange, Localized("login_log_out"))
        .OnClick(panel, &Login::OnClickLogOut);
    return panel.node();
}

}  // namespace plume
