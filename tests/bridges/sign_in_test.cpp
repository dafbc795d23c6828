/*
 * Drives the sign-in panel, the sign-in sheet and the settings buttons as a player would, then
 * checks the account state, the reward, the stored secrets and the profile files. Helpers in the
 * fixture open the panel and press a named answer on the sheet; a claim, a log-out or a deletion
 * then reloads the game, which WaitForReload must see through before the test goes on. Several
 * tests quit and start again to tell what was saved from what was only in memory.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bridges/firebase_service_controller.h"
#include "bridges/sign_in/account_transaction_controller.h"
#include "bridges/sign_in/apple_sign_in_controller.h"
#include "bridges/sign_in/facebook_controller.h"
#include "bridges/ui/login_panel_controller.h"
#include "engine/core/state_machine.h"
#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/services/secret_store.h"
#include "foundation/ui/settings/setting_panel_controller.h"
#include "tests/support/game/settings_test.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

using namespace testing;
using Vendor = AppleSignInController;

class SignIn : public SettingsTest {
protected:
    /// The account buttons are hidden, so this calls what they would.
    void FromSettings(void (SettingPanelController::*operation)()) {
        Press("OnClickSettingBtn");
        (FindByType<SettingPanelController>()->*operation)();
        // Lets the panel that the operation opens settle before the caller presses anything on it.
        Wait(0.7);
    }

    // The answer names a button of the sheet, such as CancelSignIn, CreateAccount or
    // ChooseAccount. The result is left for the caller to check.
    void LogInSocially(const std::string& answer) {
        FromSettings(&SettingPanelController::OnClickSaveProgress);
        Press("OnClickFacebookLogin");
        Press(answer);
    }

    void LogInWithVendor(const std::string& answer) {
        // After a failed attempt the panel is still open, so a second call reuses it.
        if (!Sees("LoginPanelController")) Account().SpawnLoginPanel();
        Wait(0.5);
        FindByType<LoginPanelController>()->OnClickLoginApple();
        Wait(0.5);
        Press(answer);
    }

    void WaitForReload() {
        // Reset is awaited first because Decoration may already be the active scene, and waiting
        // for that alone would then succeed before the reload began. A failed assertion leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(WaitUntil([] { return scenes::ActiveName() == "Reset"; }));
        ASSERT_TRUE(WaitUntil([] { return scenes::ActiveName() == "Decoration"; }));
        WaitForScene();
        Wait(1.5);
    }

    void ExpectKeptSecret(const std::string& secret) const {
        // Every text contains the empty string, so the searches below mean something only for a
        // real secret.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(Logged(secret), IsEmpty());
        for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
            EXPECT_THAT(files::Read(file.path()).value_or(""), Not(HasSubstr(secret))) << file;
        }
    }
};
using SignInShots = SignIn;

TEST_F(SignInShots, CancelledThenAcceptedThenRepeatedPaysOnce) {
    PlayRestaurant();
    const int gems = Data().Gem();
    FromSettings(&SettingPanelController::OnClickSaveProgress);
    EXPECT_FALSE(Sees("OnClickLoginApple"));
    Shoot("login");
    Press("OnClickFacebookLogin");
    // Game time stands still while the sheet is open.
    EXPECT_EQ(Time().TimeScale(), 0);
    Press("CancelSignIn");
    EXPECT_EQ(TextOf("FailMessage"), "The sign-in was cancelled.");
    EXPECT_FALSE(Account().IsLoggedIn());
    Shoot("login_failed");

    Press("OnClickFacebookLogin");
    Press("CreateAccount");
    Shoot("login_new_account");
    Tap("OnClickClaim");
    // Claims a second time before the reload, which must neither add gems nor log another event.
    FindByType<LoginPanelController>()->OnClickClaim();
    WaitForReload();
    // With 100 gems at the start, the double claim leaves 130, and the later return to the same
    // account still leaves 130.
    EXPECT_EQ(Data().Gem(), gems + 30);
    EXPECT_THAT(Events("earn_virtual_currency"), ElementsAre(HasSubstr("gem_earn_login")));
    ExpectKeptSecret(Service<ISocialLogin>().AccessToken());

    // A new run, to show that the log-in outlives the old one.
    Quit();
    Play("Decoration");
    Wait(1.5);
    EXPECT_TRUE(Account().IsLoggedInFB());
    FromSettings(&SettingPanelController::OnClickLogOut);
    Shoot("log_out");
    Tap("OnClickLogOut");
    WaitForReload();
    EXPECT_FALSE(Account().IsLoggedIn() || Service<IAuthentication>().IsSignedIn());

    FromSettings(&SettingPanelController::OnClickSaveProgress);
    Press("OnClickFacebookLogin");
    Shoot("sign_in_sheet");
    Press("ChooseAccount");
    Shoot("login_welcome_back");
    Tap("OnClickContinue");
    WaitForReload();
    EXPECT_EQ(Data().Gem(), gems + 30);
}

TEST_F(SignInShots, WithoutTheAuthenticationServiceThePanelSaysSo) {
    PlayRestaurant();
    // Turned off once the game is running, so even accepting the sheet ends in the failure
    // message.
    Firebase().isAuthReady = false;
    LogInSocially("CreateAccount");
    EXPECT_THAT(TextOf("FailMessage"), HasSubstr("not available"));

    // The waiting state has no animator, and so closes sooner.
    FindByType<LoginPanelController>()->stateMachine->ChangeState("ProcessingState");
    Wait(0.3);
    Shoot("login_processing");
    Tap("OnClickClose");
    Wait(0.15);
    EXPECT_FALSE(Sees("LoginPanelController"));
}

TEST_F(SignIn, OnlyAVendorSignInThatSucceedsIsMarkedAndLoggingOutForgetsIt) {
    options.settingsPatch = R"({"signIn": {"hasVendorSignIn": true}})";
    PlayRestaurant();
    LogInWithVendor("CancelSignIn");
    EXPECT_TRUE(Sees("FailState"));
    // Hands over a forged token directly, without the sheet, so the refusal comes from the
    // authentication step and not from the player's choice.
    Vendor::Instance().PerformFirebaseAuthentication({{.user = "x", .identityToken = "forged"}}, "nonce", false);
    Wait(0.5);
    EXPECT_THAT(TextOf("FailMessage"), HasSubstr("not valid"));
    EXPECT_FALSE(Account().IsLoggedIn());

    LogInWithVendor("CreateAccount");
    EXPECT_TRUE(Sees("NewAccountState"));
    // Both values must be in the secret store, yet appear neither in the log nor in the files of
    // the data folder.
    for (const char* name : {Vendor::kTokenName, Vendor::kAuthorizationCodeName}) {
        ExpectKeptSecret(Service<ISecretStore>().Get(name));
    }

    Quit();
    Play("Decoration");
    EXPECT_TRUE(Account().IsLoggedIn());
    EXPECT_FALSE(Sees("SignInSheet"));
    AccountTransactionController::LogOut();
    WaitForReload();
    EXPECT_FALSE(Account().IsLoggedIn() || Service<IAuthentication>().IsSignedIn());
    // The joined text is empty only if both secrets are gone.
    EXPECT_EQ(
        Service<ISecretStore>().Get(Vendor::kTokenName) + Service<ISecretStore>().Get(Vendor::kAuthorizationCodeName),
        "");
}

TEST_F(SignIn, AVendorUserWhoIsNotFoundIsAskedAgainAtLaunch) {
    options.settingsPatch = R"({"signIn": {"hasVendorSignIn": true}})";
    // Leaves the game data alone and plants only the preferences of an earlier vendor sign-in,
    // whose user cannot be found.
    PlantSave([](GameData&) {
        prefs::SetInt("LoginApple", 1);
        prefs::SetString("AppleUserId", "gone");
    });
    Launch();
    Wait(1);
    EXPECT_TRUE(Sees("SignInSheet"));
}

TEST_F(SignIn, EachProfileQueryFillsItsFileAndCallsItsOwnCallback) {
    GameServer server;
    // Must come before PlayRestaurant, since the launch reads the settings.
    options.settingsPatch = server.SettingsPatch();
    PlayRestaurant();
    LogInSocially("CreateAccount");
    std::vector<std::string> heard;
    const auto ask = [&] {
        FacebookController::Instance().GetFacebookProfilePicture([&heard] { heard.emplace_back("picture"); });
        FacebookController::Instance().GetFacebookProfileName([&heard] { heard.emplace_back("name"); });
        Wait(1);
    };
    ask();
    server.Force("/avatars/", Answer::Rubbish());
    ask();
    // The first round brings both answers, the name ahead of the picture although it was asked for
    // second. In the second round the picture is rubbish, so only the name calls back.
    EXPECT_THAT(heard, ElementsAre("name", "picture", "name"));
    EXPECT_EQ(files::Read(DataFile("profile_name.text")), "Chef 1");
    // The file still decodes, so the bad answer did not replace the good picture.
    EXPECT_TRUE(Bitmap::Decode(files::Read(DataFile("profile_pic.png")).value_or("")));
}

TEST_F(SignInShots, DeletingTheAccountStartsANewGameButOnlyIfThereIsOne) {
    PlayRestaurant();
    FromSettings(&SettingPanelController::OnBtnDeleteAccountClick);
    Shoot("delete_account");
    Press("OnBtnDeleteAccountClick");
    // With no account, the deletion logs one line and the player stays at level 3.
    EXPECT_THAT(Logged("can't delete data"), SizeIs(1));
    EXPECT_EQ(Data().Level(), 3);

    LogInSocially("CreateAccount");
    Tap("OnClickClaim");
    WaitForReload();
    FromSettings(&SettingPanelController::OnBtnDeleteAccountClick);
    Tap("OnBtnDeleteAccountClick");
    WaitForReload();
    // Level 1 after a restart shows that the new game was saved and not just shown.
    Restart();
    EXPECT_EQ(Data().Level(), 1);
    EXPECT_FALSE(Account().IsLoggedIn());
}

TEST(Nonce, HasItsLengthAndItsDigest) {
    EXPECT_THROW(Vendor::GenerateRandomString(0), std::invalid_argument);
    // The set has 65 characters: the digits, both cases of the alphabet without the capital W, and
    // the hyphen, dot and underscore.
    EXPECT_THAT(Vendor::GenerateRandomString(200), MatchesRegex("[-._0-9A-VX-Za-z]{200}"));
    EXPECT_EQ(Vendor::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace plume
