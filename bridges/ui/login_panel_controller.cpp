/*
 * Runs the sign-in pop-up by moving its state machine from screen to screen. A login button shows
 * the processing state and starts a controller, whose outcome comes back later through the account
 * controller's two signals. Claim and continue then fade the panel and reload the "Reset" scene,
 * while closing merely destroys the panel. State names are plain strings and have to match those
 * given in the layout.
 */
#include "bridges/ui/login_panel_controller.h"

#include "bridges/firebase_service_controller.h"
#include "bridges/sign_in/account_transaction_controller.h"
#include "bridges/sign_in/apple_sign_in_controller.h"
#include "bridges/sign_in/facebook_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/state_machine.h"
#include "engine/text/label.h"
#include "foundation/data/currency.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"

namespace plume {
namespace {

constexpr float kFadeSeconds = 0.22f;
constexpr double kCloseSeconds = 0.5;
constexpr double kPlainCloseSeconds = 0.1;
constexpr double kReloadAfterClaim = 0.75;
constexpr double kReloadAfterContinue = 0.5;
constexpr double kReloadAfterLogOut = 0.05;

}  // namespace

void LoginPanelController::OnCreate() {
    stateMachine = node().Get<StateMachine>();
    // The label has to be set by the time this runs, or the panel never hears how a sign-in went.
    if (!failMessage) return;  // the log-out question has no screens for a sign-in
    Account().signInFailed.Connect(*this, [this](const std::string& message) { ShowFailReason(message); });
    Account().signedIn.Connect(*this, [this](bool isNew) { isNew ? ShowNewAccountState() : ShowWelcomeBackState(); });
}

void LoginPanelController::OnClickFacebookLogin() const {
    stateMachine->ChangeState("ProcessingState");
    FacebookController::Instance().LoginWithFaceBook();
}

void LoginPanelController::OnClickLoginApple() const {
    stateMachine->ChangeState("ProcessingState");
    AppleSignInController::Instance().PerformLoginWithAppleIdAndFirebase();
}

void LoginPanelController::OnClickClose() const {
    // The longer wait leaves time for the "Disappear" animation, and the shorter one is for a
    // state that has no animator.
    node().DestroyAfter(RealSeconds(PlayDisappear() ? kCloseSeconds : kPlainCloseSeconds));
}

void LoginPanelController::OnClickClaim() {
    // The exchange returns true for the first tap only, so a quick second tap cannot pay the 30
    // gems again. Continue shares the flag.
    if (!std::exchange(canInteract, false)) return;
    Earn(Currency::Gem, kNewAccountGems, "earn_login", "gem_earn_login");
    if (auto* bar = TopBarController::TryInstance()) bar->SpawnEarnRubyEffect(node().CanvasPosition(), kNewAccountGems);
    PlayDisappear();
    // Saved before the reload is scheduled, so the new gems are not left to the scene change.
    Data().SaveData(false);
    ReloadAfter(kReloadAfterClaim);
}

void LoginPanelController::OnClickContinue() {
    if (!std::exchange(canInteract, false)) return;
    PlayDisappear();
    ReloadAfter(kReloadAfterContinue);
}

void LoginPanelController::OnClickLogOut() {
    AccountTransactionController::LogOut();
    // In case another switch was just ending, and the first request was dropped.
    ReloadAfter(kReloadAfterLogOut);
}

void LoginPanelController::OnBtnDeleteAccountClick() {
    Firebase().DeleteAccount();
}

// Uses the label unchecked, which holds because OnCreate connects this only when there is one.
void LoginPanelController::ShowFailReason(const std::string& message) const {
    stateMachine->ChangeState("FailState");
    failMessage->SetText(message);
}

void LoginPanelController::ShowNewAccountState() const {
    stateMachine->ChangeState("NewAccountState");
}

void LoginPanelController::ShowWelcomeBackState() const {
    stateMachine->ChangeState("WelcomeBackState");
}

bool LoginPanelController::PlayDisappear() const {
    node().interactable = false;
    // Runs in real time, like the waits of its callers, so a time scale of zero does not hold it
    // up.
    tween::Fade(node(), 0, kFadeSeconds).RealTime();
    // Any link of this chain may be absent: the machine, a current state, or an animator among its
    // children. Each absence leads to a false result, and the fade runs regardless.
    const Node* state = stateMachine ? stateMachine->CurrentState() : nullptr;
    auto* animator = state != nullptr ? state->GetInChildren<Animator>() : nullptr;
    if (animator != nullptr) animator->Play("Disappear");
    return animator != nullptr;
}

void LoginPanelController::ReloadAfter(double seconds) {
    After(RealSeconds(seconds), [] { SceneController::Instance().LoadScene("Reset", true, false); });
}

}  // namespace plume
