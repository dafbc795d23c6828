/*
 * Joins the Facebook and Apple logins behind one login check, one logout and one linking step. It
 * stores no login state of its own but asks the social login service and the Apple controller each
 * time. A sign-in is judged by `ReportSignIn`, and a successful one goes on to `LinkAccount`,
 * whose signals carry the outcome.
 */
#include "bridges/sign_in/account_transaction_controller.h"

#include "bridges/firebase_service_controller.h"
#include "bridges/sign_in/apple_sign_in_controller.h"
#include "bridges/sign_in/facebook_controller.h"
#include "engine/text/localization.h"
#include "foundation/scenes/scene_controller.h"

namespace plume {

void AccountTransactionController::OnStart() {
    // Accounts hold no copy of the save, so a request to upload it only checks on the service.
    Firebase().postRequested.Connect(*this, [] {
        if (IsLoggedIn() && !Firebase().isAuthReady) log::Warning("{}", Translate("login_service_not_found"));
    });
}

bool AccountTransactionController::IsLoggedIn() {
    return IsLoggedInFB() || AppleSignInController::IsSignedIn();
}

bool AccountTransactionController::IsLoggedInFB() {
    return Service<ISocialLogin>().IsLoggedIn();
}

void AccountTransactionController::SignOutEverywhere() {
    if (IsLoggedInFB()) FacebookController::LogOutFacebook();
    // Runs without a check, because it also clears the stored tokens and signs out of the
    // authentication behind Firebase.
    AppleSignInController::SignOut();
}

void AccountTransactionController::LogOut() {
    // The logins go first, so that the reloaded game starts logged out.
    SignOutEverywhere();
    SceneController::Instance().LoadScene("Reset", true, false);
}

void AccountTransactionController::LinkAccount() const {
    // Both callbacks use `this` and may come after a wait, hence the `WhileAlive` wrapper.
    Firebase().SaveDataToDatabase(WhileAlive([this](const std::string& /*message*/, bool isFirstTimeLoggedIn) {
                                      signedIn.Emit(isFirstTimeLoggedIn);
                                  }),
                                  WhileAlive([this](const std::string& message) { signInFailed.Emit(message); }));
}

// An empty result means success, so a caller can test the answer as a failure. A cancelled sign-in
// gets its own text and only a warning in the log.
std::optional<std::string> ReportSignIn(const IAuthentication::Result& result) {
    using enum IAuthentication::Result::Outcome;
    if (result.outcome == Succeeded) {
        log::Info("User signed in successfully: {} ({})", result.displayName, result.userId);
        return std::nullopt;
    }
    if (result.outcome == Cancelled) {
        log::Warning("The sign-in was cancelled");
        return Translate("login_cancelled");
    }
    log::Error("The sign-in failed: {}", result.error);
    return Translate("login_error", result.error);
}

}  // namespace plume
