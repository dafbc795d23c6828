/*
 * Posts the login's app id, os and version with the wanted language, then sorts the reply text
 * into one of three outcomes. Empty text means there is nothing to update, text that parses goes
 * to onSuccess, and text that does not is logged and reported as status::kRefused.
 */
#include "game_services/player/zuno_app.h"

#include "game_services/transport/calls.h"

namespace plume::zuno {
namespace {

struct GetUpdateAppRequest {
    std::string appId;
    int os = 0;
    std::string version;
    std::string lang;
    std::string sdkVersion{kSdkVersion};
    PLUME_FIELDS(appId, os, version, lang, sdkVersion)
};

}  // namespace

void ZunoApp::GetUpdate(const Object& owner, const std::string& lang, Callback<UpdateInfo> onSuccess,
                        Callback<> nothingUpdateCallBack, const ErrorCallback& errorCallback) {
    ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    if (core == nullptr) return;
    const LoginInfo& login = core->GetLoginInfo();
    // Only four values are given, so sdkVersion keeps its default; their order must follow the
    // fields of the struct.
    const std::string body = ToJson(GetUpdateAppRequest{login.appId, login.os, login.version, lang});
    const auto onText = [core, onSuccess = std::move(onSuccess), onNothing = std::move(nothingUpdateCallBack),
                         errorCallback](const std::string& text) {
        try {
            text.empty() ? Notify(onNothing) : Notify(onSuccess, FromJson<UpdateInfo>(text));
        } catch (const json::Error& error) {
            core->LogException(error);
            Notify(errorCallback, status::kRefused, error.what());
        }
    };
    CallForText(owner, Post(ZunoUrl("/api/app/getUpdate"), body), onText, errorCallback, Authen::Optional);
}

}  // namespace plume::zuno
