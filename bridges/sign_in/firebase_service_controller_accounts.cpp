// What the services' bridge does with accounts.
#include <filesystem>

#include "bridges/firebase_service_controller.h"
#include "bridges/sign_in/account_transaction_controller.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"

namespace plume {
namespace {

constexpr const char* kLoggedIn = "Logged in successfully";

void Tell(const auto& callback, const auto&... values) {
    if (callback) callback(values...);
}

// Matches ".dat" anywhere in the name, so "save.dat.bak" goes as well as "save.dat". A folder that
// cannot be opened gives an empty loop, not an exception.
void RemoveDataFiles() {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(files::InData(""), unreadable)) {
        if (entry.path().filename().string().find(".dat") != std::string::npos) files::Remove(entry.path());
    }
}

// The order matters: the old data, preferences and files go first, so that LoadData cannot pick
// them up again, and the scene is loaded last, on top of the fresh data.
void StartAfresh() {
    Data().ResetData();
    prefs::DeleteAll();
    prefs::Save();
    RemoveDataFiles();
    AccountTransactionController::SignOutEverywhere();
    Data().LoadData(false);
    log::Info("ReloadAfterDeleteAcc");
    SceneController::Instance().ForceLoadScene("Reset", true, false);
}

}  // namespace

void FirebaseServiceController::SignInWithFBToken(const std::string& token, TextCallback successCallback,
                                                  TextCallback failCallback) const {
    if (!isAuthReady) return Tell(failCallback, Translate("login_service_not_found"));
    // The failure callback is copied here, and `done` is handed on as a named value, because the
    // catch below may still need it.
    const auto done = [onSuccess = std::move(successCallback), failCallback](const IAuthentication::Result& result) {
        const std::optional<std::string> failure = ReportSignIn(result);
        failure ? Tell(failCallback, *failure) : Tell(onSuccess, kLoggedIn);
    };
    try {
        Service<IAuthentication>().SignIn({.provider = IAuthentication::Provider::Social, .token = token}, *this, done);
    } catch (const std::exception& error) {
        // An exception takes the same path as a failed answer, so the caller still hears of it
        // through its failure callback.
        done({.error = error.what()});
    }
}

void FirebaseServiceController::SaveDataToDatabase(AccountCallback successCallback, TextCallback failCallback) const {
    if (!isAuthReady) return Tell(failCallback, Translate("login_service_not_found"));
    const auto done = [onSuccess = std::move(successCallback), onFailure = std::move(failCallback)](
                          const IAuthentication::Failure& failure, bool isFirstGame) {
        // The reason is set into a translated sentence. On success the caller also learns whether
        // this is the account's first game.
        failure ? Tell(onFailure, Translate("login_error", *failure)) : Tell(onSuccess, kLoggedIn, isFirstGame);
    };
    Service<IAuthentication>().LinkGame(Data().GetGameData().userID, *this, done);
}

void FirebaseServiceController::SignOutAuth() const {
    if (isAuthReady) Service<IAuthentication>().SignOut();
}

void FirebaseServiceController::DeleteAccount() const {
    const auto done = [](const IAuthentication::Failure& failure) {
        failure ? log::Error("can't delete data: {}", *failure) : StartAfresh();
    };
    // Without the service the text becomes a failure, which is only logged, so the local data is
    // wiped only after the service has deleted the user.
    isAuthReady ? Service<IAuthentication>().DeleteUser(*this, done) : done("there is no authentication service");
}

}  // namespace plume
