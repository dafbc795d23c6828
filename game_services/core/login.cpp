// The core object's configuration step, its login, and the loops that keep the login alive.
#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core_base.h"
#include "game_services/transport/retry_delay.h"

namespace plume::zuno {
namespace {

constexpr Wait kOnlineCheck = RealSeconds(2);
constexpr Wait kLoginRetry = RealSeconds(10);
constexpr Wait kReloginCheck = RealSeconds(0.1);

void TakeIfPositive(int& tunable, int value) {
    if (value > 0) tunable = value;
}

}  // namespace

const LoginInfo& ZunoCoreBase::GetLoginInfo() {
    if (!loginInfo_) loginInfo_ = GetLoginInfo(appId);
    return *loginInfo_;
}

void ZunoCoreBase::GetConfig(const Object& owner, Callback<ConfigResponse> onSuccess, const std::string& deviceId) {
    loginInfo_ = GetLoginInfo(appId);
    if (!deviceId.empty()) loginInfo_->deviceId = deviceId;
    const RequestInfo request(fmt::format("{}?appId={}&deviceId={}&platform={}", DomainHelper::GetConfigUrl(),
                                          PercentEncode(loginInfo_->appId), PercentEncode(loginInfo_->deviceId),
                                          loginInfo_->os));
    const auto handOn = owner.WhileAlive(
        [onSuccess = std::move(onSuccess)](const ConfigResponse& config) { Notify(onSuccess, config); });
    if (utilities::IsNetworkReachable()) {
        RequestConfig(request, handOn, true);
    } else {
        StartRoutine(GetConfigWhenOnline(request, handOn));
    }
}

Routine ZunoCoreBase::GetConfigWhenOnline(RequestInfo request, Callback<ConfigResponse> onSuccess) {
    while (!utilities::IsNetworkReachable()) co_await kOnlineCheck;
    RequestConfig(request, std::move(onSuccess), false);
}

void ZunoCoreBase::RequestConfig(const RequestInfo& request, Callback<ConfigResponse> onSuccess, bool applies) {
    const auto onReply = [this, onSuccess, applies](const Reply<ConfigResponse>& reply) {
        try {
            const ConfigResponse& config = reply.Required();
            if (applies && !config.eventTypes.empty()) EventTypes = config.eventTypes;
            if (applies && !config.domains.empty()) DomainHelper::SetDomain(config.domains);
            onSuccess(config);
        } catch (const std::exception& error) {
            LogException(error);
            onSuccess({});
        }
    };
    const auto onError = [onSuccess = std::move(onSuccess)](int64_t, const std::string&) { onSuccess({}); };
    SendRequest<ConfigResponse>(*this, request, onReply, onError, Authen::Optional);
}

void ZunoCoreBase::Init(const std::string& deviceId) {
    loginInfo_ = GetLoginInfo(appId);
    loginInfo_->deviceId = deviceId;
    Init();
}

void ZunoCoreBase::Init(LoginInfo loginInfo) {
    log::Info("Zuno Environment: {}", environment == Environment::Development ? "Development" : "Production");
    loginInfo_ = std::move(loginInfo);
    DomainHelper::SetDomain(environment);
    zunoToken_.clear();
    retryCount_ = loginRetry > 0 ? loginRetry : std::numeric_limits<int>::max();
    Login();
    // One watcher at a time: a second one beside it would send every new login twice.
    reloginWatcher_.Stop();
    reloginWatcher_ = StartRoutine(WatchForRelogin());
}

void ZunoCoreBase::Login() {
    if (!loginInfo_) return;
    loginInfo_->appId = std::string(Trim(loginInfo_->appId));
    if (!loginInfo_->IsValid() || retryCount_ <= 0) return;
    --retryCount_;
    SendLogin([this](int64_t statusCode, const std::string& error) {
        LogError(fmt::format("Fail to login: {} {}", statusCode, error));
        if (statusCode == status::kNoNetwork || statusCode == status::kConnectionError) LoginLater();
    });
}

void ZunoCoreBase::LoginLater() {
    After(kLoginRetry, [this] { Login(); });
}

void ZunoCoreBase::SendLogin(ErrorCallback onError, Action onReply) {
    RequestInfo request(DomainHelper::GetLoginUrl(), "POST");
    request.SetMessagePackBody(ToMessagePack(*loginInfo_));
    const auto process = [this, onReply = std::move(onReply)](const Reply<LoginResponse>& reply) {
        Notify(onReply);
        try {
            ProcessLoginInfo(reply.Required());
        } catch (const std::exception& error) {
            LoginLater();
            LogException(error);
        }
    };
    SendRequest<LoginResponse>(*this, request, process, std::move(onError), Authen::Optional);
}

void ZunoCoreBase::ProcessLoginInfo(const LoginResponse& loginResponse) {
    std::string token = loginResponse.accessToken;
    std::erase_if(token, [](unsigned char character) { return character <= ' '; });
    if (token.empty()) {
        LoginLater();
        return;
    }
    // First, since it throws for a time that is none: a reply is applied whole or not at all.
    diffSecondWithServer_ = FromTicks(loginResponse.utcTime) - DateTime::UtcNow();
    zunoToken_ = std::move(token);
    shouldRelogin_ = false;
    isTest_ = loginResponse.isTest;
    IsAllowTracking = loginResponse.allowTracking;
    UserId = loginResponse.userId;
    IsNewUser = loginResponse.isNew;
    TakeIfPositive(Constants::Current().LogBatchSize, loginResponse.logBatchSize);
    TakeIfPositive(Constants::Current().DelayTimeSendScore, loginResponse.delayTimeSendScore);
    TakeIfPositive(Constants::Current().DelaySendTimePlay, loginResponse.delaySendTimePlay);

    OnLoginSuccess().Emit();
    SendAppInfo();
    events_.SendEventQueueNow();
    events_.SendEventQueue();
    Log("Zuno login succeeded");
}

Routine ZunoCoreBase::WatchForRelogin() {
    const auto ended = [this](auto&&...) { isReloggingIn_ = false; };
    RetryDelay delay;
    while (loginInfo_ && loginInfo_->IsValid()) {
        if (shouldRelogin_) {
            isReloggingIn_ = true;
            SendLogin(ended, ended);
            co_await Until([this] { return !isReloggingIn_; });
            // Still wanted: that login failed, and the server may be down for a while.
            if (shouldRelogin_) {
                co_await RealSeconds(delay.Failed());
            } else {
                delay.Succeeded();
            }
        }
        co_await kReloginCheck;
    }
}

}  // namespace plume::zuno
