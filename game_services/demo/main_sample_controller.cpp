/*
 * Runs the sample's main screen as a chain of callbacks: the configuration picks the environment,
 * then comes the update check, then the login, and the login signal fetches the user's properties.
 * A failed configuration or update check does not stop the chain. Signals are connected in
 * OnCreate, before OnStart sends the first request, so that its outcome is not missed. Test stands
 * apart and only logs what the device reports.
 */
#include "game_services/demo/main_sample_controller.h"

#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game_services/analytics/notification_manager.h"
#include "game_services/core/zuno_core.h"
#include "game_services/demo/demo.h"
#include "game_services/durations/play_time.h"
#include "game_services/player/zuno_app.h"
#include "game_services/player/zuno_user.h"

namespace plume::zuno::demo {

void MainSampleController::OnCreate() {
    // Every run of the sample counts as a first session.
    prefs::DeleteKey(ZunoTotalTimePlay::kPreference);
    prefs::DeleteKey(ZunoSessionTime::kFirstSessionPreference);
    prefs::DeleteKey(ZunoSessionTime::kPreference);
    SetZunoEventHandler();
}

void MainSampleController::SetZunoEventHandler() {
    ZunoCore::OnLoginSuccess().Connect(*this, [this] { OnLoggedIn(); });
    ZunoCore::OnApiError().Connect(*this, [](const std::string& apiUrl, int64_t status, const std::string& error) {
        log::Error("apiUrl: {} - {}", apiUrl, status);
        log::Error("error: {}", error);
    });
    // This handler and the next write to the same line, so it shows the latest message or
    // exception.
    NotificationManager::OnLog().Connect(*this, [this](const std::string& text) { ui.logLine->SetText(text); });
    NotificationManager::OnException().Connect(
        *this, [this](const std::exception& error) { ui.logLine->SetText(error.what()); });
}

void MainSampleController::OnStart() {
    ui.inHouseAds->onClick.Connect(*this, [] { scenes::Load(kAdsScene); });
    ui.leaderboard->onClick.Connect(*this, [] { scenes::Load(kLeaderboardScene); });
    ui.notification->onClick.Connect(*this, [] { scenes::Load(kNotificationScene); });
    GetZunoConfig();
    ZunoCore::Instance().SetFunctionGetAdjustId([] { return "zunoiduser"; });
}

void MainSampleController::GetZunoConfig() {
    // The callback also comes after a failure, with the default configuration, so a failed fetch
    // still leads on to the update check.
    ZunoCore::Instance().GetConfig(*this, [this](const ConfigResponse& config) {
        // Set first, so that the update check and the login use the domain of the environment just
        // received.
        ZunoCore::Instance().SetEnvironment(config.environment);
        ShowLoginInfo();
        CheckUpdate();
    });
}

void MainSampleController::ShowLoginInfo() const {
    // Init() logs in with this same LoginInfo, so the screen shows what the login will use.
    const LoginInfo& login = ZunoCore::Instance().GetLoginInfo();
    ui.deviceId->SetText("DeviceId: " + login.deviceId);
    ui.os->SetText(fmt::format("OS: {}", login.os));
    ui.version->SetText("Version: " + login.version);
    ui.packageName->SetText("PackageName: " + login.pkName);
    ui.sdkVersion->SetText("SdkVersion: " + login.sdkVersion);
}

void MainSampleController::CheckUpdate() {
    // Each outcome of the check ends here, so the login starts whether there is an update, none or
    // an error. The callbacks hold copies, as this local is gone when a late answer comes.
    const auto goOn = [this](const std::string& message) {
        ui.update->SetText(message);
        InitZuno();
    };
    ZunoApp::GetUpdate(
        *this, "en",
        [goOn](const UpdateInfo& info) {
            // With the message "New levels", 1 gives "Force: New levels" and 0 gives "Not Force:
            // New levels"; other values clear the text. Even a forced update goes on to the login.
            goOn(info.forceUpdate == 1   ? "Force: " + info.message
                 : info.forceUpdate == 0 ? "Not Force: " + info.message
                                         : "");
        },
        [goOn] { goOn("Nothing Update"); },
        [goOn](int64_t, const std::string& error) {
            log::Error("{}", error);
            goOn("Get Update Error: " + error);
        });
}

void MainSampleController::InitZuno() {
    using Admob = AdmobInfo::AdFormat;
    using Max = MAXInfo::AdFormat;
    ZunoCore& core = ZunoCore::Instance();
    // The infos are stored before Init, so they are in place by the time the login is answered.
    core.SetAdjustInfo({"YOUR_ADJUST_APP_TOKEN", "YOUR_ADJUST_ENVIRONMENT", "YOUR_ADJUST_SDK_VERSION"});
    core.SetIronSourceInfo({"YOUR_IRONSOURCE_APP_KEY", "YOUR_IRONSOURCE_SDK_VERSION"});
    core.SetAdmobInfo({"YOUR_ADMOB_APP_ID",
                       {{"Admob_AppOpen_AdUnitId", Admob::AppOpen},
                        {"Admob_Banner_AdUnitId", Admob::Banner},
                        {"Admob_Interstitial_AdUnitId", Admob::Interstitial},
                        {"Admob_Native_AdUnitId", Admob::Native},
                        {"Admob_Rewarded_AdUnitId", Admob::Rewarded},
                        {"Admob_RewardedInterstitial_AdUnitId", Admob::RewardedIntersitial}}});
    core.SetMAXInfo({"YOUR_MAX_SDK_KEY",
                     "YOUR_MAX_SDK_VERSION",
                     {{"MAX_Banner_AdUnitId", Max::Banner},
                      {"MAX_Interstitial_AdUnitId", Max::Interstitial},
                      {"MAX_MREC_AdUnitId", Max::MREC},
                      {"MAX_Native_AdUnitId", Max::Native},
                      {"MAX_Rewarded_AdUnitId", Max::Rewarded}}});
    core.SetFacebookInfo({"YOUR_FACEBOOK_APP_ID", "YOUR_FACEBOOK_CLIENT_TOKEN"});
    core.Init();
}

// Runs at each login signal, so a later one fetches the properties again and overwrites the text.
void MainSampleController::OnLoggedIn() {
    ui.status->SetText("Zuno Logged");
    // On failure the status still reads as logged in, and the properties keep their former text.
    ZunoUser::GetProperties(
        *this, [this](const UserProperties& user) { ui.properties->SetText(ToJson(user.data)); },
        [](int64_t, const std::string& error) { log::Error("ZunoUser.GetProperties error: {}", error); });
}

void Test::OnStart() {
    log::Info("deviceName: {}", device::Name());
    log::Info("deviceModel: {}", device::Model());
    log::Info("deviceType: {}", device::Type());
    log::Info("deviceUniqueIdentifier: {}", device::UniqueId());
    log::Info("operatingSystem: {}", device::OperatingSystem());
    log::Info("operatingSystemFamily: {}", device::OperatingSystemFamily());
    log::Info("processorType: {}", device::ProcessorType());
    log::Info("processorCount: {}", device::ProcessorCount());
    log::Info("systemMemorySize: {}", device::MemoryMegabytes());
}

}  // namespace plume::zuno::demo
