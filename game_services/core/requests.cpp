// How the core object sends a request, and what it makes of each status.
#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"
#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core_base.h"

namespace plume::zuno {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr int kBackgroundTimeout = 30;
constexpr double kSecondsBetweenRelogins = 5;
/// How long requests to an address wait for an earlier one that has no time-out.
constexpr double kLongestWait = 30;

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
    Dispatch(std::move(request), std::move(done));
}

// Requests to one address reach it in the order they were made, whichever way each of them goes. On the main way a
// request waits for the answer to the one before it. The parting sender, which works on without frames, waits on its
// thread for an earlier request of the main way to be answered, and carries that one on meanwhile; later requests
// join its line behind one there. No one waits longer than the earlier request's time-out, nor longer than
// `kLongestWait` when requests have none.
void ZunoCoreBase::Dispatch(http::Request request, http::Callback done) {
    const std::string address = AddressOf(request.url);
    Lane& lane = lanes_[address];
    const bool isParting = isParting_ && !isWebBuild;
    if (!lane.waiting.empty() || (lane.mainWay != 0 && !isParting)) {
        lane.waiting.emplace_back(std::move(request), std::move(done));
    } else if (isParting || lane.onPartingSender > 0) {
        SendOnPartingSender(address, std::move(request), std::move(done));
    } else {
        SendOnMainWay(address, std::move(request), std::move(done));
    }
}

void ZunoCoreBase::SendOnMainWay(const std::string& address, http::Request request, http::Callback done) {
    Lane& lane = lanes_[address];
    const uint64_t serial = ++lastMainWay_;
    lane.mainWay = serial;
    lane.mainWayPatience = Time().RealTime() + std::min(request.timeoutSeconds, kLongestWait);
    auto answered = [this, address, serial, done = std::move(done)](http::Response& response) {
        Lane& lane = lanes_[address];
        if (lane.mainWay == serial) {
            lane.mainWay = 0;
            lane.mainWaySent = {};
            Release(address);
        }
        done(response);
    };
    lane.mainWaySent = http::Send(*this, std::move(request), std::move(answered));
}

void ZunoCoreBase::SendOnPartingSender(const std::string& address, http::Request request, http::Callback done) {
    Lane& lane = lanes_[address];
    ++lane.onPartingSender;
    http::Sent earlier;
    auto patience = std::chrono::steady_clock::now();
    if (lane.mainWay != 0) {
        earlier = lane.mainWaySent;
        patience += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(std::max(0.0, lane.mainWayPatience - Time().RealTime())));
    }
    auto answered = [this, address, done = std::move(done)](http::Response& response) {
        --lanes_[address].onPartingSender;
        done(response);
    };
    partingSender_.Send(std::move(request), std::move(answered), std::move(earlier), patience);
}

void ZunoCoreBase::Release(const std::string& address) {
    for (auto& [request, done] : std::exchange(lanes_[address].waiting, {})) {
        Dispatch(std::move(request), std::move(done));
    }
}

void ZunoCoreBase::StopWaitingForSilentServers() {
    for (auto& [address, lane] : lanes_) {
        if (lane.mainWay == 0 || lane.waiting.empty() || Time().RealTime() < lane.mainWayPatience) continue;
        lane.mainWay = 0;
        lane.mainWaySent = {};
        Release(address);
    }
}

void ZunoCoreBase::SendWaitingRequestsNow() {
    for (auto& [address, lane] : lanes_) {
        for (auto& [request, done] : std::exchange(lane.waiting, {})) {
            SendOnPartingSender(address, std::move(request), std::move(done));
        }
    }
}

std::string ZunoCoreBase::AddressOf(const std::string& url) {
    return url.substr(0, url.find('?'));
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
        // A login that is itself refused waits before the next, or the budget would be gone within a second.
        exchange.request.uri == DomainHelper::GetLoginUrl() ? LoginLater() : Login();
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
