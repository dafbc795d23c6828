/*
 * Logs the device in for a bearer token and posts JSON records to the back end with it. The login,
 * the tracking calls and the gift code check all end in `PostRequest`, which reads the token from
 * the secret store anew for each request, so a login that lands between two posts counts from the
 * next one on. The login goes the same way, but forced, as it has to leave while no token is
 * stored, and its two handlers write the store. A 401 empties the store and spends another of the
 * run's logins.
 */
#include "bridges/api_controller.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/data/text.h"
#include "engine/net/http.h"
#include "engine/services/secret_store.h"

namespace plume {
namespace {

constexpr const char* kTokenName = "Zuno_Token";
constexpr double kTimeoutSeconds = 5;
constexpr int kOk = 200;
constexpr int kCreated = 201;
constexpr int kUnauthorized = 401;

std::string Token() {
    return Service<ISecretStore>().Get(kTokenName);
}

void StoreToken(const std::string& token) {
    Service<ISecretStore>().Set(kTokenName, token);
}

// An answer that does not parse stores an empty token, so unforced posts are dropped until a later
// login succeeds.
void OnLoginAnswered(const std::string& body) {
    try {
        std::string token(Trim(FromJson<LoginResponse>(body).accessToken));
        // With a line break in its header no request could leave, so no 401 would ever replace the stored token.
        std::erase_if(token, [](unsigned char character) { return character < ' '; });
        StoreToken(token);
    } catch (const json::Error& error) {
        StoreToken("");
        log::Error("The login's answer does not parse: {}", error.what());
    }
}

void OnLoginFailed(const std::string& /*reason*/) {
    StoreToken("");
    log::Error("Game: Fail to login");
}

}  // namespace

void APIController::OnRegistration() {
    shouldLog = settings::Flag("backEnd.shouldLog");
    isTester = settings::Flag("backEnd.isTester");
}

void APIController::OnCreate() {
    log::Info("IsLoggedIn{}", IsLoggedIn() ? "True" : "False");
    if (!IsLoggedIn()) Login();
}

std::string APIController::BaseAddress() const {
    return settings::Text(isTester ? "addresses.backEndDevelopment" : "addresses.backEnd");
}

// A stored token of nothing but white space counts as none.
bool APIController::IsLoggedIn() const {
    return !Trim(Token()).empty();
}

void APIController::Login() {
    if (retryCount <= 0 || BaseAddress().empty()) return;
    // Spent before the request leaves: a login that is itself answered with 401 comes back here,
    // and the count ends that round after three logins by default.
    --retryCount;
    PostRequest(ToJson(LoginInfo()), LOG_IN_URL, true, OnLoginAnswered, OnLoginFailed);
}

void APIController::TrackTask(const TaskTracking& data) {
    PostRequest(ToJson(data), TRACK_TASK_URL);
}

void APIController::TrackFirstChoice(const FirstChoiceTracking& data) {
    PostRequest(ToJson(data), TRACK_TASK_URL);
}

void APIController::LogAdViewedTracking(const AdViewedTracking& adViewedTracking) {
    PostRequest(ToJson(adViewedTracking), AD_VIEWED);
}

void APIController::LogQuest(const std::string& questId, const std::string& value) {
    PostRequest(ToJson(TaskData{"ta_" + questId, value}), TRACK_TASK_URL);
}

void APIController::CheckGiftCode(const std::string& code, TextCallback SuccessCallback, TextCallback FailCallback) {
    GiftCodeChecking check;
    check.code = code;
    PostRequest(ToJson(check), GIFT_CODE_URL, true, std::move(SuccessCallback), std::move(FailCallback));
}

void APIController::PostRequest(std::string jsonRequest, std::string_view apiUrl, bool force,
                                TextCallback successCallback, TextCallback errorCallback) {
    if (!force && !IsLoggedIn()) return;
    const auto fail = [errorCallback = std::move(errorCallback)](const std::string& reason) {
        if (errorCallback) errorCallback(reason);
    };
    if (BaseAddress().empty()) {
        // Told a frame later, so that the error callback does not run before the caller's own call
        // has returned.
        After(NextFrame(), [fail] { fail("Cannot connect to destination host"); });
        return;
    }

    const http::Request request{
        .url = BaseAddress() + std::string(apiUrl),
        .method = "POST",
        .headers = {{"Authorization", "Bearer " + Token()}, {"Content-Type", "application/json"}},
        .body = std::move(jsonRequest),
        .timeoutSeconds = kTimeoutSeconds};
    const auto onAnswer = [this, url = request.url, body = request.body, succeed = std::move(successCallback),
                           fail](const http::Response& response) {
        if (isTester && shouldLog) log::Info("{} : {}\n{}", url, response.status, body);
        if (response.status == kUnauthorized) {
            // Not sent again, and nobody hears of it: the next request goes out with the new token.
            StoreToken("");
            Login();
        } else if (response.status != kOk && response.status != kCreated) {
            // Only 200 and 201 pass, so a 204 is a failure too.
            fail(response.error.empty() ? "Game: Server error!" : response.error);
        } else if (succeed) {
            // An empty body fails only for a caller that gave a success callback; the tracking
            // posts, which give none, ignore it.
            response.body.empty() ? fail("Game: Server error!") : succeed(response.body);
        }
    };
    http::Send(*this, request, onAnswer);
}

}  // namespace plume
