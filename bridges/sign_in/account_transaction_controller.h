#pragma once

#include "engine/core/scenes.h"
#include "engine/core/single_instance.h"
#include "engine/services/sign_in.h"

namespace plume {

/// Knows whether the player is logged in by either way, logs them out, and tells the login panel how a sign-in ended.
class AccountTransactionController : public SingleInstance<AccountTransactionController> {
public:
    Template loginPanelPrefab{"LoginPanelController"};

    /// With a text for the player.
    Signal<const std::string&> signInFailed;
    /// True for an account that had no game yet.
    Signal<bool> signedIn;

    void SpawnLoginPanel() const { loginPanelPrefab.Instantiate(); }
    static bool IsLoggedIn();
    static bool IsLoggedInFB();
    /// Forgets every login and its credentials.
    static void SignOutEverywhere();
    /// The same, and then reloads the game.
    static void LogOut();

    /// The last step of both ways to sign in; it ends in one of the two signals.
    void LinkAccount() const;

private:
    void OnStart() override;
};

inline AccountTransactionController& Account() {
    return AccountTransactionController::Instance();
}

/// Logs how a sign-in to the authentication service went; if it went wrong, answers the text for the player.
std::optional<std::string> ReportSignIn(const IAuthentication::Result& result);

}  // namespace plume
