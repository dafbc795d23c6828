// Start-up and the tables; the analytics events are in the file beside this one.
#include "bridges/firebase_service_controller.h"

#include "bridges/zuno_controller.h"
#include "engine/core/settings.h"
#include "engine/data/lists.h"
#include "engine/platform/device.h"
#include "engine/services/crash_reports.h"
#include "engine/services/remote_config.h"
#include "foundation/data/data_controller.h"

namespace plume {

void FirebaseServiceController::OnRegistration() {
    isTestMode = settings::Flag("remoteConfigTestMode");
    Service<IRemoteConfig>().CheckDependencies(*this, [this](const auto& failure) { OnDependenciesChecked(failure); });
}

void FirebaseServiceController::OnStart() {
    After(Seconds(1), [this] {
        isAuthDue_ = true;
        isAuthReady = isFirebaseInited;
        currentDay = GetCurrentDay();
    });
}

void FirebaseServiceController::OnDependenciesChecked(const std::optional<std::string>& failure) {
    if (failure) {
        log::Error("The remote configuration is unavailable: {}", *failure);
        isUnavailable_ = true;
        Data().LoadData(true);
        return;
    }
    isFirebaseInited = true;
    isAuthReady = isAuthDue_;
    Service<IRemoteConfig>().Fetch(*this, [this](const auto& fetchFailure) { OnFetchCompleted(fetchFailure); });
    Service<ICrashReports>().ReportUncaughtExceptionsAsFatal(true);
}

void FirebaseServiceController::OnFetchCompleted(const std::optional<std::string>& failure) {
    if (failure) {
        log::Error("cant fetch remote config: {}", *failure);
    } else {
        Service<IRemoteConfig>().Activate();
    }
    remoteCMPData = GetRemoteCMPData().As<RemoteCMPData>();
    log::Info("FECTH COMPLETEEEEEEEEEEEEEEEEEEEE");
    GameServices().SetUserProperty();
    isCompleted = true;
}

std::string FirebaseServiceController::RemoteValue(std::string_view key) const {
    return isUnavailable_ ? "" : Service<IRemoteConfig>().GetString(key);
}

TableText FirebaseServiceController::RemoteTable(std::string_view key) const {
    std::string text = RemoteValue(key);
    if (text.empty()) return TableText::BuiltIn(key);
    return {.name = std::string(key), .text = std::move(text), .isRemote = true};
}

TableText FirebaseServiceController::BalanceTable(std::string_view key) const {
    return isTestMode ? TableText::BuiltIn(key) : RemoteTable(key);
}

std::vector<std::string> FirebaseServiceController::GetPlayTestIds() const {
    constexpr std::string_view kKey = "test_ids";
    constexpr std::string_view kShortestList = R"({"ids":[]})";
    const bool isRemote = RemoteValue(kKey).size() >= kShortestList.size();
    return (isRemote ? RemoteTable(kKey) : TableText::BuiltIn(kKey)).As<TestIdCollection>().ids;
}

bool FirebaseServiceController::IsTestDevice() const {
    return Contains(GetPlayTestIds(), device::UniqueId());
}

}  // namespace plume
