#pragma once

#include "game_services/core/zuno_core_base.h"

// What the facades are written with.
namespace plume::zuno {

inline std::string ZunoUrl(std::string_view api) {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainZuno, api);
}
inline std::string GameUrl(std::string_view api) {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainGame, api);
}
inline std::string AdsUrl(std::string_view api) {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainAds, api);
}

inline RequestInfo Get(std::string url) {
    return RequestInfo(std::move(url));
}
inline RequestInfo Post(std::string url, std::string json = "") {
    RequestInfo request(std::move(url), "POST");
    request.bodyRaw = std::move(json);
    return request;
}

/// Sends a request through the core object; does nothing when there is none.
template <class T>
void Call(const Object& owner, const RequestInfo& request, Callback<Reply<T>> onReply, ErrorCallback onError,
          Authen authen = Authen::Required) {
    if (ZunoCoreBase* core = ZunoCoreBase::GetInstance()) {
        core->SendRequest<T>(owner, request, std::move(onReply), std::move(onError), authen);
    }
}

/// The same for a reply that is plain text.
void CallForText(const Object& owner, const RequestInfo& request, Callback<std::string> onText, ErrorCallback onError,
                 Authen authen = Authen::Required);

/// How the server says yes to an action.
enum class Confirmation {
    /// A reply that reads as the number 1, such as "1", " 1" or "01".
    NumberOne,
    /// The reply "1" and nothing else.
    TextOne,
};

/// The same for an action; any other reply fails with `status::kRefused`.
void CallAction(const Object& owner, const RequestInfo& request, Callback<> onSuccess, const ErrorCallback& onError,
                Confirmation confirmation);

/// False, after telling `onError`, for "." and "..": no encoding keeps those from changing the path.
bool CheckPathValue(std::string_view value, const ErrorCallback& onError);

}  // namespace plume::zuno
