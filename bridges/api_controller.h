#pragma once

#include "bridges/api_records.h"
#include "engine/core/single_instance.h"

namespace plume {

/// The client of the game's own back end. It logs the device in for a token, kept in the secret store, and posts
/// tracking records that nobody waits for; without a token they are dropped.
class APIController : public SingleInstance<APIController> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr std::string_view LOG_IN_URL = "/api/auth/login";
    static constexpr std::string_view TRACK_TASK_URL = "/api/user/event";
    static constexpr std::string_view GIFT_CODE_URL = "/api/giftcode/check";
    static constexpr std::string_view AD_VIEWED = "/api/analytic/log/event?eventName=ad_viewed";

    bool IsLoggedIn() const;
    /// Does nothing once this run's logins are spent.
    void Login();

    void TrackTask(const TaskTracking& data);
    void TrackFirstChoice(const FirstChoiceTracking& data);
    void LogAdViewedTracking(const AdViewedTracking& adViewedTracking);
    void LogQuest(const std::string& questId, const std::string& value);
    /// One callback is called, except on a 401, which calls neither. Wrap both in their owner's `WhileAlive`.
    void CheckGiftCode(const std::string& code, TextCallback SuccessCallback, TextCallback FailCallback);

    /// `force` sends it even without a token. A 401 drops the token and logs in again; it is not sent again, and
    /// neither callback hears of it.
    void PostRequest(std::string jsonRequest, std::string_view apiUrl, bool force = false,
                     TextCallback successCallback = {}, TextCallback errorCallback = {});

    /// With `isTester`, logs every request. Both are settings under "backEnd".
    bool shouldLog = false;
    /// Talks to the development server.
    bool isTester = false;
    /// The logins left in this run.
    int retryCount = 3;

private:
    void OnRegistration() override;
    void OnCreate() override;
    std::string BaseAddress() const;
};

inline APIController& Api() {
    return APIController::Instance();
}

}  // namespace plume
