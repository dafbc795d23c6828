/*
 * Asks the notification service what opened the app, logs a click record for it and tells
 * listeners the outcome through two signals shared by the whole run. A failure on the way is
 * logged and emitted as an exception signal instead of reaching the caller.
 */
#include "game_services/analytics/notification_manager.h"

#include "engine/core/shared.h"
#include "engine/services/notifications.h"
#include "game_services/analytics/zuno_analytics.h"

namespace plume::zuno {
namespace {

struct ReportEvents {
    Signal<const std::string&> log;
    Signal<const std::exception&> exception;
};

}  // namespace

Signal<const std::string&>& NotificationManager::OnLog() {
    return Shared<ReportEvents>().log;
}

Signal<const std::exception&>& NotificationManager::OnException() {
    return Shared<ReportEvents>().exception;
}

void NotificationManager::GetLastNotification() {
    try {
        const std::optional<Notification> opening = Service<INotifications>().OpeningNotification();
        if (!opening) {
            OnLog().Emit("GetLastNotificationIntent = null");
            return;
        }
        // A stamp that yields no time throws here, before the click is logged, and ends in the
        // handler below.
        const DateTime fireTime = DateTime::FromStamp(opening->deliveryTime).value();
        ZunoAnalytics::NotificationLocalClickLog(opening->channelId, std::to_string(opening->id), opening->data,
                                                 opening->title, fireTime);
        OnLog().Emit(
            fmt::format("Channel: {} - NotificationId: {} - {}", opening->channelId, opening->id, fireTime.ToString()));
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
        OnException().Emit(error);
    }
}

}  // namespace plume::zuno
