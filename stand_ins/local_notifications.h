#pragma once

#include <string_view>

#include "engine/services/notifications.h"

namespace plume {

/// Keeps the schedule and the tray in a file. What comes due goes to the tray and into the log.
class LocalNotifications final : public INotifications, private Object {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    /// The setting "openFromNotification" taps the notification of that id, as if it had started the app.
    LocalNotifications();
    ~LocalNotifications() override;

    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    bool Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void DismissAll() override;
    std::optional<Notification> OpeningNotification() const override { return opening_; }

    const std::vector<NotificationChannel>& Channels() const { return state_.channels; }
    const std::vector<Notification>& Scheduled() const { return state_.scheduled; }
    const std::vector<Notification>& Tray() const { return state_.tray; }
    /// Takes a notification out of the tray and makes it the one that opened the app. False when it is not there.
    bool Tap(int id);

private:
    struct Stored {
        std::vector<std::string> permissions;
        std::vector<NotificationChannel> channels;
        std::vector<Notification> scheduled;
        std::vector<Notification> tray;
        PLUME_FIELDS(permissions, channels, scheduled, tray)
    };

    /// Moves what has come due to the tray, and returns it.
    std::vector<Notification> ShowDue();
    void Update();
    /// Once a frame at most, since reminders are scheduled in bunches.
    void SaveChanges();

    std::string path_;
    Stored state_;
    bool hasChanged_ = false;
    std::vector<Notification> expired_;
    std::optional<Notification> opening_;
};

}  // namespace plume
