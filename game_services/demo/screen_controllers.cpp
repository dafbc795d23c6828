/*
 * Runs the ad, leaderboard and notification screens on top of widgets that the scene builders have
 * already put into the public fields. Work that has to wait runs as a routine started in OnStart,
 * and clicks call the public methods. Server answers and ad events come back through callbacks
 * tied to the controller.
 */
#include "game_services/demo/screen_controllers.h"

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/shared.h"
#include "engine/services/notifications.h"
#include "game_services/ads/zuno_ad_manager.h"
#include "game_services/core/zuno_core.h"
#include "game_services/demo/demo.h"
#include "game_services/ranking/rankings.h"

namespace plume::zuno::demo {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kChannel = "demo_notification";
constexpr int kNotificationId = 1;
constexpr double kNotificationDelay = 10;

}  // namespace

void BackController::OnStart() {
    backBtn->onClick.Connect(*this, [] { scenes::Load(kMainScene); });
}

Routine LeaderboardController::LoadOnceLoggedIn() {
    // Holds the first request back until the login is through. There is no time limit, so without
    // a login the list stays empty unless the player presses Reload.
    co_await Until([] { return ZunoCore::Instance().IsLoggedIn(); });
    Reload();
}

void LeaderboardController::Reload() {
    // Clears the old entries at once, so they are not taken for the new answer while it is on its
    // way.
    list->SetText("");
    ZunoLeaderboard::GetLeaderBoardGlobal(*this, [this](const LeaderboardInfo& info) {
        std::string lines;
        for (const LeaderboardItem& entry : info.leaderboard) {
            lines += fmt::format("{} - {}\n", entry.userName, entry.score);
        }
        list->SetText(lines);
    });
}

void LeaderboardController::UpdateScore() {
    // Text that gives no number sends nothing and leaves the list alone; " 250 " is trimmed and
    // sends 250.
    if (const auto score = ParseInt(Trim(scoreInput->GetText()))) {
        // Reloads only from the success callback, so the list is fetched after the server has
        // taken the score.
        ZunoLeaderboard::UpdateScore(*this, *score, [this] { Reload(); });
    }
}

Routine SendNotificationController::SendNotification() {
    if (!Service<INotifications>().HasPermission(kPermission)) {
        Service<INotifications>().RequestPermission(kPermission);
        co_await NextFrame();
    }
    INotifications& notifications = Service<INotifications>();
    notifications.RegisterChannel({.id = kChannel, .name = "Default Channel", .description = "Generic notifications"});
    notifications.Schedule({.id = kNotificationId,
                            .channelId = kChannel,
                            .title = "Test notification",
                            .body = "Your Text",
                            .deliveryTime = Time().LocalNow() + kNotificationDelay,
                            .data = "Intent data"});
    idText->SetText(kNotificationId);
}

Routine TestAdsController::ShowPlayTime() {
    while (true) {
        timeText->SetText(ZunoCore::GetTotalTimePlay());
        co_await RealSeconds(1);
    }
}

void TestAdsController::ShowInterstitial() {
    // Must come before the ad, so that the app pause it causes finds the mark set and counts as
    // play time. The close callback ends it, and the interstitial's does so before it logs the
    // total.
    ZunoCore::OnExplicitPause();
    CustomAdsController::Instance().ShowInterstitial(
        *this, [] { log::Info("Ad Interstitial completed"); },
        [] {
            log::Info("Ad Interstitial closed");
            ZunoCore::OnApplicationResume();
            log::Info("CurrentTime: {}", ZunoCore::GetTotalTimePlay());
        });
}

void TestAdsController::ShowVideoAds() {
    ZunoCore::OnExplicitPause();
    CustomAdsController::Instance().ShowVideoAds(
        *this, [] { log::Info("User nhan thuong"); },
        [] {
            log::Info("Video Ad closed");
            ZunoCore::OnApplicationResume();
        });
}

}  // namespace plume::zuno::demo
