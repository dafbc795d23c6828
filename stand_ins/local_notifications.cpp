#include "stand_ins/local_notifications.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "engine/platform/files.h"

namespace plume {
namespace {

template <class T>
void Put(std::vector<T>& list, const T& entry) {
    std::erase_if(list, [&](const T& other) { return other.id == entry.id; });
    list.push_back(entry);
}

}  // namespace

LocalNotifications::LocalNotifications() : path_(files::InData(kFileName)) {
    try {
        state_ = FromJson<Stored>(files::Read(path_).value_or("{}"));
    } catch (const json::Error& error) {
        log::Error("The notification schedule is unreadable: {}", error.what());
    }
    expired_ = ShowDue();
    if (const double tapped = settings::Number("openFromNotification"); tapped > 0) Tap(static_cast<int>(tapped));
    EveryFrame(*this, [this] { Update(); });
}

LocalNotifications::~LocalNotifications() {
    SaveChanges();
}

bool LocalNotifications::HasPermission(const std::string& permission) const {
    return std::ranges::find(state_.permissions, permission) != state_.permissions.end();
}

void LocalNotifications::RequestPermission(const std::string& permission) {
    if (HasPermission(permission)) return;
    state_.permissions.push_back(permission);
    hasChanged_ = true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Put(state_.channels, channel);
    hasChanged_ = true;
}

bool LocalNotifications::Schedule(const Notification& notification) {
    if (std::ranges::find(state_.channels, notification.channelId, &NotificationChannel::id) == state_.channels.end()) {
        log::Error("There is no notification channel \"{}\"", notification.channelId);
        return false;
    }
    Put(state_.scheduled, notification);
    hasChanged_ = true;
    return true;
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(state_.scheduled, [id](const Notification& other) { return other.id == id; }) > 0) {
        hasChanged_ = true;
    }
}

void LocalNotifications::DismissAll() {
    if (state_.tray.empty()) return;
    state_.tray.clear();
    hasChanged_ = true;
}

bool LocalNotifications::Tap(int id) {
    const auto found = std::ranges::find(state_.tray, id, &Notification::id);
    if (found == state_.tray.end()) return false;
    opening_ = *found;
    state_.tray.erase(found);
    hasChanged_ = true;
    return true;
}

std::vector<Notification> LocalNotifications::ShowDue() {
    std::vector<Notification> due;
    const auto isDue = [now = Time().LocalNow()](const Notification& entry) { return entry.deliveryTime <= now; };
    std::ranges::copy_if(state_.scheduled, std::back_inserter(due), isDue);
    std::erase_if(state_.scheduled, isDue);
    for (const Notification& notification : due) {
        log::Info("Notification {}: {} - {}", notification.id, notification.title, notification.body);
        Put(state_.tray, notification);
        hasChanged_ = true;
    }
    return due;
}

void LocalNotifications::Update() {
    for (const Notification& notification : std::exchange(expired_, {})) onExpired.Emit(notification);
    for (const Notification& notification : ShowDue()) onDelivered.Emit(notification);
    SaveChanges();
}

void LocalNotifications::SaveChanges() {
    if (std::exchange(hasChanged_, false)) files::Write(path_, ToJson(state_));
}

}  // namespace plume
