// How the core object sends a request, and what it makes of each status.
#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core_base.h"

namespace plume::zuno {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kBackgroundTimeout = 30;
constexpr double kSecondsBetweenRelogins = 5;

}  // namespace

void ZunoCoreBase::Send(Exchange exchange, Authen authen) {
    if (!utilities::IsNetworkReachable() || !exchange.request.HasHost()) {
        InvokeErrorCallback(exchange, status::kNoNetwork, "Network is not available");
        return;
    }
    if (authen == Authen::Required && !IsLoggedIn()) {
        InvokeErrorCallback(exchange, status::kNotLoggedIn, exchange.form ? "Not Logged" : "Zuno is not Init");
        return;
    }
    exchange.request.timeout = requestTimeOut > 0 ? requestTimeOut : std::numeric_limits<int>::max();
    http::Request request = exchange.form ? exchange.request.ToMultiPartRequest(*exchange.form, zunoToken_)
                                          : exchange.request.ToWebRequest(zunoToken_);
    auto done = [this, exchange = std::move(exchange)](const http::Response& response) {
        HandleResponse(exchange, response);
    };
    if (isParting_ && !isWebBuild) {
        partingSender_.Send(std::move(request), std::move(done));
    } else {
        http::Send(*this, std::move(request), std::move(done));
    }
}

void ZunoCoreBase::HandleResponse(const Exchange& exchange, const http::Response& response) {
    try {
        LogRequestInfo(exchange.request, response.status);
        if (response.status == 0 && !exchange.form) {
            InvokeErrorCallback(exchange, status::kConnectionError, "Connection Error");
        } else if (response.status == 0 || response.status >= kFirstErrorStatus) {
            HandleErrorStatus(exchange, response);
        } else if (exchange.owner.IsAlive()) {
            Notify(exchange.onBody, response.body);
        }
    } catch (const std::exception& error) {
        InvokeErrorCallback(exchange, status::kHandlingFailed, error.what());
        LogException(error);
    }
}

void ZunoCoreBase::HandleErrorStatus(const Exchange& exchange, const http::Response& response) {
    const std::string message =
        ZunoSerializer::Deserialize<ErrorMessage>(response.body).value.value_or(ErrorMessage()).Message;
    if (response.status == status::kUnauthorized) {
        if (!exchange.form) InvokeErrorCallback(exchange, response.status, "Unauthorized");
        zunoToken_.clear();
        Login();
    } else if (response.status == status::kMaintenance && !exchange.form) {
        zunoToken_.clear();
        OnMaintain().Emit(message);
        InvokeErrorCallback(exchange, response.status, message);
    } else {
        const std::string& text = message.empty() ? response.error : message;
        try {
            InvokeErrorCallback(exchange, response.status, text);
            LogError(text);
        } catch (const std::exception& error) {
            InvokeErrorCallback(exchange, response.status, error.what());
            LogError(response.error);
        }
    }
}

void ZunoCoreBase::InvokeErrorCallback(const Exchange& exchange, int statusCode, const std::string& error) {
    OnApiError().Emit(exchange.request.uri, statusCode, error);
    if (exchange.owner.IsAlive()) Notify(exchange.onError, statusCode, error);
}

void ZunoCoreBase::SendRequestAsync(RequestInfo requestInfo, Action errorCallback) {
    if (!IsLoggedIn()) OnApiError().Emit(requestInfo.uri, status::kUnauthorized, "Not Logged");
    if (!IsLoggedIn() || !requestInfo.HasHost()) {
        Notify(errorCallback);
        return;
    }
    requestInfo.timeout = kBackgroundTimeout;
    http::Request request = requestInfo.ToHttpRequestMessage(zunoToken_);
    batchSender_.Send(std::move(request), [this, requestInfo = std::move(requestInfo),
                                           errorCallback = std::move(errorCallback)](const http::Response& response) {
        LogRequestInfo(requestInfo, response.status);
        if (response.IsSuccess()) {
            Notify(requestInfo.callback, response.body);
            return;
        }
        response.status == status::kUnauthorized ? AskForRelogin() : LogError(response.error);
        Notify(errorCallback);
    });
}

void ZunoCoreBase::AskForRelogin() {
    if (DateTime::Now() - loginTimestamp_ <= kSecondsBetweenRelogins) return;
    loginTimestamp_ = DateTime::Now();
    shouldRelogin_ = true;
}

}  // namespace plume::zuno
