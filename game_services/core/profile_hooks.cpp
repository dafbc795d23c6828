// What the core object adds to the player's profile by itself: the scene, the attribution id, the tester report.
#include "engine/core/scenes.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/core/zuno_core_base.h"
#include "game_services/player/zuno_user.h"

namespace plume::zuno {
namespace {

constexpr Wait kAdjustInvokeTime = Seconds(30);
constexpr int kRetryAdjustNum = 5;

}  // namespace

void ZunoCoreBase::OnSceneLoaded(const std::string& sceneName) const {
    ReportScene(sceneName, true);
}

void ZunoCoreBase::ActiveSceneChanged(const Node& /*current*/, const Node& next) const {
    ReportScene(next.name, false);
}

// The scene is news for the profile and for the counters, and neither may keep the other from hearing it.
void ZunoCoreBase::ReportScene(const std::string& sceneName, bool withLogLine) const {
    try {
        ZunoUser::SetUserProperties({{PropertyPreset::scene, sceneName}});
    } catch (const std::exception& error) {
        LogException(error);
    }
    try {
        if (withLogLine) Log("scene loaded " + sceneName);
        ZunoAnalytics::CounterLog({{sceneName, 1}}, "scene_active", {}, "");
    } catch (const std::exception& error) {
        LogException(error);
    }
}

void ZunoCoreBase::SendActiveScene() {
    ZunoUser::SetUserProperties({{PropertyPreset::scene, scenes::ActiveName()}});
}

void ZunoCoreBase::SendOffScene() {
    ZunoUser::SetUserProperties({{PropertyPreset::scene, ""}});
}

void ZunoCoreBase::SetFunctionGetAdjustId(std::function<std::string()> supplier) {
    getAdjustIdFunc_ = std::move(supplier);
    After(kAdjustInvokeTime, [this] { InvokeGetAdjustId(); });
}

std::string ZunoCoreBase::GetAdjustId() const {
    try {
        return getAdjustIdFunc_ ? getAdjustIdFunc_() : "";
    } catch (const std::exception&) {
        return "";
    }
}

void ZunoCoreBase::InvokeGetAdjustId() {
    if (!getAdjustIdFunc_) return;
    const std::string id = GetAdjustId();
    if (!id.empty() && IsLoggedIn()) {
        ZunoUser::SetUserProperties({{PropertyPreset::zunoid, id}});
    } else if (++retryAdjustCount_ <= kRetryAdjustNum) {
        After(kAdjustInvokeTime, [this] { InvokeGetAdjustId(); });
    }
}

void ZunoCoreBase::SendAppInfo() const {
    if (isTest_) ZunoTester::SendAppInfo(appInfo_);
}

}  // namespace plume::zuno
