#include "game_services/core/app_info.h"

#include "game_services/core/utilities.h"
#include "game_services/transport/calls.h"

namespace plume::zuno {

void ZunoTester::SendAppInfo(AppInfo appInfo) {
    ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    if (core == nullptr) return;
    appInfo.packageName = core->GetLoginInfo().pkName;
    appInfo.keyhash = utilities::GetKeyhash();
    RequestInfo request = Post(ZunoUrl("/api/tester/check/appinfo"), ToJson(appInfo));
    request.isBodySecret = true;
    core->SendRequest(request);
}

}  // namespace plume::zuno
