#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/data/date_time.h"
#include "game_services/analytics/event_queues.h"
#include "game_services/core/app_info.h"
#include "game_services/core/callbacks.h"
#include "game_services/core/models.h"
#include "game_services/transport/background_sender.h"
#include "game_services/transport/request_info.h"
#include "game_services/transport/zuno_serializer.h"

namespace plume::zuno {

/// Whether a request needs a login.
enum class Authen { Optional, Required };

/// The library's one long-lived object: its settings, the login, the server's clock, the analytics queues and the way
/// out for every request. The facades find it through `GetInstance`, and do nothing when there is none.
class ZunoCoreBase : public Component {
public:
    ZunoCoreBase();

    static ZunoCoreBase* GetInstance();
    static Signal<>& OnLoginSuccess();
    /// With the server's message.
    static Signal<const std::string&>& OnMaintain();
    /// With the address, the status and the error of any request that failed.
    static Signal<const std::string&, int64_t, const std::string&>& OnApiError();

    // Settings.

    std::string appId;
    /// Logins allowed after each `Init`; 0 or less sets no limit.
    int loginRetry = 20;
    bool logRuntime = false;
    /// In seconds.
    int requestTimeOut = 10;
    Environment environment = Environment::Production;
    /// A browser has no threads, so there the analytics batches go out on the main one.
    bool isWebBuild;

    const std::string& GetAppId() const { return appId; }
    static std::string_view GetSDKVersion() { return kSdkVersion; }
    void SetEnvironment(Environment newEnvironment);
    RequestContentType GetRequestContentType() const { return requestContentType_; }
    void SetRequestContentType(RequestContentType type) { requestContentType_ = type; }

    // Configuration and login (login.cpp).

    /// What the last login reply said.
    bool IsAllowTracking = false;
    bool IsNewUser = false;
    std::string UserId;

    /// Fetches the configuration, after waiting for the network if need be. After any failure `onSuccess` gets the
    /// default one.
    void GetConfig(const Object& owner, Callback<ConfigResponse> onSuccess, const std::string& deviceId = "");
    /// Logs in, and keeps the login alive from then on.
    void Init() { Init(GetLoginInfo()); }
    void Init(const std::string& deviceId);
    void Init(LoginInfo loginInfo);
    /// One attempt, if `loginRetry` allows another.
    void Login();
    bool IsLoggedIn() const { return !zunoToken_.empty(); }
    const LoginInfo& GetLoginInfo();
    /// The device's clock, corrected by the last login reply.
    DateTime GetServerUtcTime() const { return DateTime::UtcNow().AddSeconds(diffSecondWithServer_); }

    // Requests (requests.cpp).

    template <class T>
    void SendRequest(const Object& owner, const RequestInfo& requestInfo, Callback<Reply<T>> successCallback,
                     ErrorCallback errorCallback, Authen authen = Authen::Required) {
        Send({requestInfo, owner, Decoding(std::move(successCallback)), std::move(errorCallback)}, authen);
    }
    /// For a request whose outcome nobody waits for.
    void SendRequest(const RequestInfo& requestInfo) { Send({requestInfo, *this}, Authen::Required); }
    template <class T>
    void SendMultiPartFormData(const Object& owner, std::vector<FormSection> formData, const RequestInfo& requestInfo,
                               Callback<Reply<T>> successCallback, ErrorCallback errorCallback,
                               Authen authen = Authen::Required) {
        Send({requestInfo, owner, Decoding(std::move(successCallback)), std::move(errorCallback), std::move(formData)},
             authen);
    }
    /// Sends on the background thread. The callbacks still come on the main one.
    void SendRequestAsync(RequestInfo requestInfo, Action errorCallback);
    /// A background request has not been answered yet.
    bool IsSendingInBackground() const { return !batchSender_.IsIdle() || !partingSender_.IsIdle(); }
    /// Blocks until every background request has its answer, or until `deadline`; true when they all came in time.
    /// The callbacks still come at a frame.
    bool WaitForBackgroundAnswers(std::chrono::steady_clock::time_point deadline);

    // Analytics and play time.

    EventTypeTable EventTypes;
    EventQueues& Events() { return events_; }
    /// Whole seconds of real time since the object was created.
    int TimeCount() const { return timeCount_; }
    static int GetTotalTimePlay();
    /// End and begin a session by hand.
    void OnPause() const;
    static void OnResume();
    /// Call these two around a full-screen ad, so that the time it keeps the app in the background counts as play.
    static void OnExplicitPause();
    static void OnApplicationResume();
    bool IsAllowSendScore() const { return timeSendScore_ >= Constants::Current().DelayTimeSendScore; }
    void ResetTimeSendScore() { timeSendScore_ = 0; }

    // What the servers learn about the app (profile_hooks.cpp).

    /// Reports `next` as a scene that has come, as a load does.
    void ActiveSceneChanged(const Node& current, const Node& next) const;
    static void SendActiveScene();
    static void SendOffScene();
    /// The attribution service takes a while to learn its id for this device, so `supplier` is asked several times.
    void SetFunctionGetAdjustId(std::function<std::string()> supplier);
    std::string GetAdjustId() const;
    void SetAdjustInfo(AdjustInfo info) { appInfo_.SetAdjustInfo(std::move(info)); }
    void SetIronSourceInfo(IronSourceInfo info) { appInfo_.SetIronSourceInfo(std::move(info)); }
    void SetMAXInfo(MAXInfo info) { appInfo_.SetMAXInfo(std::move(info)); }
    void SetAdmobInfo(AdmobInfo info) { appInfo_.SetAdmobInfo(std::move(info)); }
    void SetFacebookInfo(FacebookInfo info) { appInfo_.SetFacebookInfo(std::move(info)); }
    /// Only from a tester's device.
    void SendAppInfo() const;

    // The runtime log, which is silent unless `logRuntime` is set.

    void Log(std::string_view message) const { WriteLog(log::Level::Info, message); }
    void LogWarning(std::string_view message) const { WriteLog(log::Level::Warning, message); }
    void LogError(std::string_view message) const { WriteLog(log::Level::Error, message); }
    void LogException(const std::exception& exception) const { LogError(exception.what()); }
    void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const;

protected:
    virtual LoginInfo GetLoginInfo(const std::string& applicationId) const = 0;

    void OnCreate() override;

private:
    /// A request and who waits for it.
    struct Exchange {
        RequestInfo request;
        Lifetime owner;
        Callback<std::string> onBody;
        ErrorCallback onError;
        std::optional<std::vector<FormSection>> form;
    };

    template <class T>
    static Callback<std::string> Decoding(Callback<Reply<T>> onReply) {
        if (!onReply) return {};
        return
            [onReply = std::move(onReply)](const std::string& body) { onReply(ZunoSerializer::Deserialize<T>(body)); };
    }

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    Routine CountSeconds();
    void WriteLog(log::Level level, std::string_view message) const;

    void RequestConfig(const RequestInfo& request, Callback<ConfigResponse> onSuccess, bool applies);
    Routine GetConfigWhenOnline(RequestInfo request, Callback<ConfigResponse> onSuccess);
    void SendLogin(ErrorCallback onError, Action onReply = {});
    void LoginLater();
    void ProcessLoginInfo(const LoginResponse& loginResponse);
    Routine WatchForRelogin();

    /// The requests to one address that are on their way, and those that wait for them.
    struct Lane {
        using Waiting = std::pair<http::Request, http::Callback>;
        /// The one on the main way, which the waiting ones follow; 0 when there is none.
        uint64_t mainWay = 0;
        http::Sent mainWaySent;
        /// When the others stop waiting for it, on the app's real time.
        double mainWayPatience = 0;
        int onPartingSender = 0;
        std::deque<Waiting> waiting;
    };

    void Send(Exchange exchange, Authen authen);
    void Dispatch(http::Request request, http::Callback done);
    void SendOnMainWay(const std::string& address, http::Request request, http::Callback done);
    void SendOnPartingSender(const std::string& address, http::Request request, http::Callback done);
    void Release(const std::string& address);
    /// Lets the requests that have waited too long for an answer go.
    void StopWaitingForSilentServers();
    /// Hands every waiting request to the parting sender, which carries them on without frames.
    void SendWaitingRequestsNow();
    static std::string AddressOf(const std::string& url);
    void HandleResponse(const Exchange& exchange, const http::Response& response);
    void HandleErrorStatus(const Exchange& exchange, const http::Response& response);
    static void InvokeErrorCallback(const Exchange& exchange, int statusCode, const std::string& error);
    void AskForRelogin();

    void OnSceneLoaded(const std::string& sceneName) const;
    void ReportScene(const std::string& sceneName, bool withLogLine) const;
    void InvokeGetAdjustId();

    RequestContentType requestContentType_ = RequestContentType::Json;
    std::optional<LoginInfo> loginInfo_;
    /// Never stored, and never logged.
    std::string zunoToken_;
    int retryCount_ = 0;
    bool shouldRelogin_ = false;
    bool isReloggingIn_ = false;
    RoutineHandle reloginWatcher_;
    /// When a refused batch last asked for a new login.
    DateTime loginTimestamp_;
    double diffSecondWithServer_ = 0;
    bool isTest_ = false;

    int timeCount_ = 0;
    double timeSendScore_ = 0;
    double timePlay_ = 0;

    std::function<std::string()> getAdjustIdFunc_;
    int retryAdjustCount_ = 0;
    AppInfo appInfo_;

    EventQueues events_{*this};
    BackgroundSender batchSender_;
    /// Takes the requests made on the way to the background, where no frames run to carry them.
    BackgroundSender partingSender_;
    bool isParting_ = false;
    std::map<std::string, Lane> lanes_;
    uint64_t lastMainWay_ = 0;
};

}  // namespace plume::zuno
