#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/record.h"

namespace plume {

/// A kind of notification, which the player can silence by itself.
struct NotificationChannel {
    enum class Style { Silent, Default, Popup };
    enum class Privacy { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Style style = Style::Default;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    /// Milliseconds, still and shaking in turn.
    std::vector<int> vibrationPattern;
    bool isHighPriority = false;
    Privacy privacy = Privacy::Public;
    PLUME_FIELDS(id, name, description, style, showsBadge, showsLights, vibrates, vibrationPattern, isHighPriority,
                 privacy)
};

struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    /// On the local clock, in seconds since 2000-01-01.
    double deliveryTime = 0;
    /// Comes back to the game when the player taps the notification.
    std::string data;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    /// Stays scheduled when the device restarts.
    bool reschedule = false;
    PLUME_FIELDS(id, channelId, title, body, deliveryTime, data, smallIcon, largeIcon, badgeNumber, reschedule)
};

/// Reminders that the device shows at a set time, also while the game is closed.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// A notification came due while the game ran.
    Signal<const Notification&> onDelivered;
    /// A notification turns out to have come due while the game was closed.
    Signal<const Notification&> onExpired;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    /// Replaces the channel of the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Replaces the scheduled notification of the same id. False when its channel is not registered.
    virtual bool Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Clears the notifications that are on show.
    virtual void DismissAll() = 0;
    /// The notification whose tap opened the app, if one did.
    virtual std::optional<Notification> OpeningNotification() const = 0;
};

}  // namespace plume
