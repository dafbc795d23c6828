/*
 * Layers text calls and action calls on the typed request call. An action is a text call whose
 * reply is compared with the expected confirmation, and a text call is a typed call whose reply
 * must hold a value.
 */
#include "game_services/transport/calls.h"

namespace plume::zuno {

void CallForText(const Object& owner, const RequestInfo& request, Callback<std::string> onText, ErrorCallback onError,
                 Authen authen) {
    const auto onReply = [onText = std::move(onText)](const Reply<std::string>& reply) {
        Notify(onText, reply.Required());
    };
    Call<std::string>(owner, request, onReply, std::move(onError), authen);
}

void CallAction(const Object& owner, const RequestInfo& request, Callback<> onSuccess, const ErrorCallback& onError,
                Confirmation confirmation) {
    const auto onText = [onSuccess = std::move(onSuccess), onError, confirmation](const std::string& text) {
        const bool isConfirmed = confirmation == Confirmation::NumberOne ? ParseInt(text) == 1 : text == "1";
        isConfirmed ? Notify(onSuccess) : Notify(onError, status::kRefused, "");
    };
    // No `authen` is passed, so an action goes out with the default, `Authen::Required`.
    CallForText(owner, request, onText, onError);
}

bool CheckPathValue(std::string_view value, const ErrorCallback& onError) {
    if (value != "." && value != "..") return true;
    // Without a core object the error callback stays silent, just as `Call` does nothing then; the
    // result is still false.
    if (ZunoCoreBase::GetInstance() != nullptr) Notify(onError, status::kBadRequest, "Invalid value");
    return false;
}

}  // namespace plume::zuno
