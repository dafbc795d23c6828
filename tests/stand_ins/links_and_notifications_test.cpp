/*
 * Checks which addresses the local link opener lets through, and that scheduled notifications are
 * replaced by id, cancelled, and kept across a restart on virtual time.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "stand_ins/local_links.h"
#include "stand_ins/local_notifications.h"
#include "tests/support/app_test.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::Field;
using LinksAndNotificationsTest = EngineTest;

TEST_F(LinksAndNotificationsTest, OnlyWebStoreAndMailLinksOpen) {
    LocalLinks links;
    for (const char* url : {"file:///bin/sh", "--help", "", "https://a/\nb", "https://a/$(b);c", "mailto:a@b"}) {
        links.Open(url);
    }
    EXPECT_THAT(links.Opened(), ElementsAre("https://a/$(b);c", "mailto:a@b"));
}

TEST_F(LinksAndNotificationsTest, TheScheduleReplacesByIdAndOutlivesTheRun) {
    {
        // This object is gone before the restart, so the one made afterwards has to find the
        // schedule again by itself.
        LocalNotifications notifications;
        EXPECT_FALSE(notifications.Schedule({.id = 9, .channelId = "news"}));
        notifications.RegisterChannel({.id = "news"});
        // Id 1 comes twice: the entry due in 5 seconds takes the place of the one due in 500.
        for (const auto& [id, delay] : {std::pair{1, 500}, {1, 5}, {2, 100}, {3, 5}}) {
            notifications.Schedule({.id = id, .channelId = "news", .deliveryTime = Time().LocalNow() + delay});
        }
        notifications.Cancel(3);
    }
    options.settingsPatch = R"({"openFromNotification": 1})";
    // 99 seconds later id 1 is past due, while id 2 has about one second left, which the wait of 2
    // seconds below covers.
    Restart(99);

    LocalNotifications notifications;
    std::vector<int> delivered;
    notifications.onDelivered.Connect(Scene(), [&](const Notification& shown) { delivered.push_back(shown.id); });
    EXPECT_EQ(notifications.OpeningNotification().value().id, 1);
    EXPECT_THAT(notifications.Scheduled(), ElementsAre(Field(&Notification::id, 2)));
    Wait(2);
    EXPECT_THAT(delivered, ElementsAre(2));
    EXPECT_THAT(notifications.Tray(), ElementsAre(Field(&Notification::id, 2)));
}

}  // namespace
}  // namespace plume
