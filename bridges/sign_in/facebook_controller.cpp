/*
 * Signs the player in by handing the social kit's access token to the Firebase bridge, and keeps a
 * copy of the player's name and picture in the data folder. Registration starts the kit when it is
 * not yet up, and a login that the kit still holds is passed on without telling anyone. A login
 * asked for by the player ends at the account controller, which links the account or hears why it
 * failed. The two profile queries stand apart from this: each reads one field of the answer and
 * writes one file.
 */
#include "bridges/sign_in/facebook_controller.h"

#include "bridges/firebase_service_controller.h"
#include "bridges/sign_in/account_transaction_controller.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/data/record.h"
#include "engine/graphics/texture.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"

namespace plume {
namespace {

constexpr double kSecondsAfterPicture = 0.1;

/// The fields of the graph's answers that are read.
struct Profile {
    struct Picture {
        std::string url;
        PLUME_FIELDS(url)
    };
    // One type serves both queries, so each field is optional: the name query fills `name`, the
    // picture query fills `data`.
    std::optional<std::string> name;
    std::optional<Picture> data;
    PLUME_FIELDS(name, data)
};

ISocialLogin& Kit() {
    return Service<ISocialLogin>();
}

/// Empty for a query that failed.
Profile ReadProfile(const std::optional<std::string>& answer) {
    try {
        // A missing answer is read as an empty object, so callers need to test only the field they
        // asked for.
        return FromJson<Profile>(answer.value_or("{}"));
    } catch (const json::Error& error) {
        log::Error("The social profile cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

void FacebookController::OnRegistration() {
    Kit().onGameShown.Connect(*this, &OnHideGame);
    Kit().IsInitialized() ? InitCallback() : Kit().Init(*this, &InitCallback);
}

void FacebookController::InitCallback() {
    if (!Kit().IsInitialized()) return log::Error("The social network's kit failed to initialise");
    Kit().ActivateApp();
    // Both callbacks are empty, so a login renewed at launch neither links an account nor shows a
    // failure.
    if (Kit().IsLoggedIn()) Firebase().SignInWithFBToken(Kit().AccessToken(), {}, {});
}

void FacebookController::OnHideGame(bool isGameShown) {
    Time().SetTimeScale(isGameShown ? 1 : 0);
}

void FacebookController::LoginWithFaceBook() const {
    Kit().LogIn({"public_profile"}, *this, &AuthCallback);
}

void FacebookController::AuthCallback(const std::string& error) {
    // The kit's login state decides the outcome, not whether the error has text.
    if (!Kit().IsLoggedIn()) return Account().signInFailed.Emit(error);
    Firebase().SignInWithFBToken(
        Kit().AccessToken(), [](const std::string& /*message*/) { Account().LinkAccount(); },
        [](const std::string& message) { Account().signInFailed.Emit(message); });
}

void FacebookController::LogOutFacebook() {
    Kit().LogOut();
    Firebase().SignOutAuth();
}

void FacebookController::GetFacebookProfilePicture(Action callback) {
    const auto onDownload = [this, callback = std::move(callback)](const http::Response& response) {
        if (!response.IsSuccess()) return log::Error("The profile picture cannot be fetched: {}", response.error);
        KeepPicture(response.body, callback);
    };
    // With `redirect=false` the graph answers with JSON that holds the picture's address instead
    // of the image, hence the second request.
    Kit().Query("/me/picture?redirect=false&width=512&height=512", *this, [this, onDownload](const auto& answer) {
        if (const auto picture = ReadProfile(answer).data) http::Send(*this, {.url = picture->url}, onDownload);
    });
}

void FacebookController::KeepPicture(std::string download, Action callback) {
    // Shared by the two steps below: the background one sets it, and the finishing one reads it to
    // learn whether the file was written.
    const auto isKept = std::make_shared<bool>(false);
    RunInBackground(
        *this,
        [isKept, download = std::move(download), path = files::InData(kPictureFile)] {
            // Decoding and encoding again proves that the download is an image, and makes the file
            // a PNG whatever format arrived.
            const std::optional<Bitmap> picture = Bitmap::Decode(download);
            if (!picture) return log::Error("The profile picture is no picture");
            *isKept = files::Write(path, picture->EncodePng());
        },
        [this, isKept, callback = std::move(callback)] {
            if (*isKept && callback) After(Seconds(kSecondsAfterPicture), callback);
        });
}

void FacebookController::GetFacebookProfileName(Action callback) const {
    Kit().Query("me?fields=name", *this, [callback = std::move(callback)](const auto& answer) {
        const std::optional<std::string> name = ReadProfile(answer).name;
        if (!name) return;
        log::Info("fbName: {}", *name);
        if (files::Write(files::InData(kNameFile), *name) && callback) callback();
    });
}

}  // namespace plume
