/*
 * Works out when each reminder is due and hands it to the notification service. `OnStart`
 * registers the channels, then, after a short delay, sets the daily and come-back reminders and
 * subscribes to the loading message. `Handle` adds those that depend on the state of the game.
 * Everything goes through `SendNotification`, and the fixed ids let a later call replace an
 * earlier reminder.
 */
#include "bridges/push_notification_controller.h"

#include "engine/core/scenes.h"
#include "engine/platform/preferences.h"
#include "engine/services/notifications.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "foundation/messaging/message_manager.h"

namespace plume {
namespace {

using Reminders = PushNotificationController;

// Durations and times of day in this file are in seconds.
constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kSecondsToFirstReminders = 7;

// A reminder for a fixed time of day, counted in seconds from midnight, so 8:30 is 30600. `texts`
// is the middle part of the localization keys that `RemindOfGame` builds.
struct DailySlot {
    int id;
    double timeOfDay;
    const char* texts;
};
constexpr DailySlot kMorning{8, 8 * kHour + 30 * kMinute, "Noti_Piggy_Bank"};
constexpr DailySlot kNoon{12, 11 * kHour + 55 * kMinute, "Noti_Noon"};
constexpr DailySlot kNight{20, 20 * kHour + 30 * kMinute, "Noti_Night"};
/// Someone who has played this recently needs no reminding.
constexpr double kLeastNotice = 180 * kMinute;

/// Each is its own id.
constexpr std::array kComeBackDays{3, 7, 15};
constexpr double kComeBackTime = 20 * kHour;

// The ids 1, 3, 7, 8, 9, 12, 15 and 20 are taken by the reminders here; a new one needs another
// number, or it would replace one of these.
constexpr int kEnergyFullId = 1;
constexpr int kFirstWakingHour = 8;
constexpr int kLastWakingHour = 22;

constexpr int kProducerReadyId = 9;
constexpr const char* kProducerReadyBody =
    "Ready to go back? \U0001F64B\u200D\u200D\u2642\uFE0F\U0001F64B\u200D\u2640\uFE0F";

void RegisterChannel(std::string id, std::string name, std::string description) {
    Service<INotifications>().RegisterChannel({.id = std::move(id),
                                               .name = std::move(name),
                                               .description = std::move(description),
                                               .style = NotificationChannel::Style::Popup,
                                               .vibrationPattern = {0, 100}});
}

// The id is passed twice, as the badge number and as the notification's own id.
void Remind(int id, const char* channel, DateTime when, std::string title, std::string body) {
    Reminders::SendNotification(std::move(title), std::move(body), when, id, false, id, channel, "icon_small",
                                "icon_big");
}

// Builds both localization keys from one name: "Noti_Noon" gives
// "PushNotificationType_Noti_Noon_title" and "PushNotificationType_Noti_Noon_des".
void RemindOfGame(int id, DateTime when, std::string_view texts) {
    const std::string key = fmt::format("PushNotificationType_{}", texts);
    Remind(id, Reminders::ChannelId, when, Translate(key + "_title"), Translate(key + "_des"));
}

DateTime TodayAt(double timeOfDay) {
    return DateTime::Now().Date().AddSeconds(timeOfDay);
}

void RemindOfFullEnergy() {
    const int missing = DataController::ENERGY_MAX - Data().Energy();
    if (missing <= 0) return;
    // Cancelled before the check of the hour, so that when the new moment falls in the night, no
    // reminder with an outdated time remains.
    Reminders::CancelNotification(kEnergyFullId);
    // Counts one whole cooldown for each missing unit of energy.
    const DateTime full = DateTime::Now().AddSeconds(missing * DataController::ENERGY_COOLDOWN);
    // Whole hours are compared, so 8:00 to 22:59 passes and 23:00 does not.
    if (full.Hour() < kFirstWakingHour || full.Hour() > kLastWakingHour) return;
    Remind(kEnergyFullId, Reminders::ReminderChannelId, full, Translate("txt_Noti_EnergyFull_title"),
           "Let's bake! 🥐🥐🥐");
}

}  // namespace

void PushNotificationController::OnStart() {
    // The channels come before any reminder, because Android does not show a notification whose
    // channel is unregistered.
    RegisterChannel(ChannelId, "Default Game Channel", "Generic notifications");
    RegisterChannel(NewsChannelId, "News Channel", "News feed notifications");
    RegisterChannel(ReminderChannelId, "Reminder Channel", "Reminder notifications");
    Service<INotifications>().DismissAll();
    // The order inside matters: `InitLocalPush` sets the usual morning text first, and `Handle`
    // may later replace it under the same id. Subscribing earlier could let the usual text
    // overwrite the special one.
    After(Seconds(kSecondsToFirstReminders), [this] {
        InitLocalPush();
        Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, *this);
    });
}

void PushNotificationController::InitLocalPush() {
    const DateTime now = DateTime::Now();
    for (const DailySlot& slot : {kMorning, kNoon, kNight}) {
        const DateTime today = TodayAt(slot.timeOfDay);
        // At 12:00 the 11:55 slot has passed and moves to tomorrow, while the 20:30 slot stays
        // today.
        const DateTime next = now < today ? today : today.AddDays(1);
        // At 18:00 the 20:30 slot is only two and a half hours away, so it is skipped and not
        // moved to tomorrow.
        if (next - now >= kLeastNotice) RemindOfGame(slot.id, next, slot.texts);
    }
    // Counted from today, so each launch pushes these dates further out, and they come due only
    // for someone who stays away that long.
    for (const int days : kComeBackDays) {
        RemindOfGame(days, TodayAt(kComeBackTime).AddDays(days), fmt::format("noti_D{}", days));
    }
}

void PushNotificationController::Handle(const Message& /*message*/) {
    // The message itself is not read; the active scene decides, since loading may also complete
    // elsewhere.
    if (scenes::ActiveName() != "Decoration") return;
    RemindOfFullEnergy();
    if (ShouldPushNormalMorningNotification()) PushNormalMorningNotification();
    ReSetNoti_ItemRecharged();
}

bool PushNotificationController::ShouldPushNormalMorningNotification() {
    const DateTime morning = TodayAt(kMorning.timeOfDay);
    // True up to 5:30, three hours before the slot. The default -1 equals no day of the year, so a
    // missing entry counts as not yet taken.
    return morning - DateTime::Now() >= kLeastNotice && prefs::GetInt("Get_Free", -1) != morning.DayOfYear();
}

void PushNotificationController::PushNormalMorningNotification() {
    // Shares the morning slot's id and time, so it takes the place of the usual text and does not
    // add a second reminder.
    RemindOfGame(kMorning.id, TodayAt(kMorning.timeOfDay), "Noti_Morning");
}

void PushNotificationController::ReSetNoti_ItemRecharged() {
    // Cancelled first, because the search below may end without scheduling a new one.
    CancelNotification(kProducerReadyId);
    for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) {
        // Passes over items that have no time stamp or still have something to drop.
        if (item->DropItemTimeStamp == 0 || item->CurrentItemCandrop != 0) continue;
        const ItemDataBase* row = Data().GetItemDataBase(item->ID);
        if (row == nullptr || row->ItemType != item_kind::kTimedProducer) continue;
        if (item->DropItemTimeStamp == -1) return;

        // The time to refill the whole stack: 10 places at 60 seconds each would make 600 seconds.
        // The cast has the product computed in floating point.
        const DateTime ready = DateTime::Now().AddSeconds(static_cast<double>(row->MaxStack) * row->StackRecharge);
        Remind(kProducerReadyId, NewsChannelId, ready, Translate("name_" + item->ID) + " is ready!",
               kProducerReadyBody);
        // Stops at the first match, since all producers share one id and a second would replace
        // the first.
        return log::Info("ReSetNoti_ItemRecharged: {} _ {:02}:{:02}", item->ID, ready.Hour(), ready.Minute());
    }
}

void PushNotificationController::SendNotification(std::string title, std::string body, DateTime deliveryTime,
                                                  std::optional<int> badgeNumber, bool reschedule, int id,
                                                  std::string channelId, std::string smallIcon, std::string largeIcon) {
    Service<INotifications>().Schedule({.id = id,
                                        .channelId = channelId.empty() ? ChannelId : std::move(channelId),
                                        .title = std::move(title),
                                        .body = std::move(body),
                                        .deliveryTime = deliveryTime.Stamp(),
                                        .smallIcon = std::move(smallIcon),
                                        .largeIcon = std::move(largeIcon),
                                        .badgeNumber = badgeNumber,
                                        .reschedule = reschedule});
}

void PushNotificationController::CancelNotification(int notificationId) {
    Service<INotifications>().Cancel(notificationId);
}

}  // namespace plume
