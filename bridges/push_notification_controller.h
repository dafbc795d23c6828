#pragma once

#include <optional>

#include "engine/core/single_instance.h"
#include "engine/data/date_time.h"
#include "foundation/messaging/message.h"

namespace plume {

/// Schedules the reminders: three times of day and three come-back days at every launch, and, whenever the restaurant
/// has loaded, the moments when the energy is full and a producer is ready. Each has a fixed id, and so replaces its
/// earlier self.
class PushNotificationController : public SingleInstance<PushNotificationController>, public IMessageHandle {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* NewsChannelId = "news_channel2";
    static constexpr const char* ReminderChannelId = "reminder_channel1";

    void Handle(const Message& message) override;

    /// An empty `channelId` is the game's own channel.
    static void SendNotification(std::string title, std::string body, DateTime deliveryTime,
                                 std::optional<int> badgeNumber, bool reschedule, int id, std::string channelId,
                                 std::string smallIcon, std::string largeIcon);
    static void CancelNotification(int notificationId);

    static void InitLocalPush();
    /// Long before 8:30, with today's gem box not yet taken, the morning's reminder tells of that instead.
    static bool ShouldPushNormalMorningNotification();
    static void PushNormalMorningNotification();
    /// For the first producer on the board that is recharging.
    static void ReSetNoti_ItemRecharged();

private:
    void OnStart() override;
};

}  // namespace plume
