/*
 * Plays through the demo app as a user would, with taps, keys and typed text, and checks the
 * screen, the log and the requests that result. The fixture starts the demo and lets the first
 * exchange with the server finish before a test begins.
 */
#include "game_services/demo/demo.h"

#include "engine/core/shared.h"
#include "engine/input/input.h"
#include "game_services/analytics/notification_manager.h"
#include "stand_ins/local_notifications.h"
#include "tests/game_services/services_test.h"

namespace plume::zuno {
namespace {

class ZunoDemoTest : public ServicesTest {
protected:
    ZunoDemoTest() : ServicesTest(&demo::Start) { Settle(); }

    void Press(const std::string& target) {
        Tap(target);
        Settle();
        Wait(0.5);
    }
};
using ZunoDemoShots = ZunoDemoTest;

TEST_F(ZunoDemoTest, ItLogsInWhateverTheUpdateCheckSays) {
    const std::pair<Answer, const char*> cases[] = {
        {{R"({"forceUpdate": 1, "message": "Now"})"}, "Force: Now"},
        {Answer::Status(500, R"({"Message": "Down"})"), "Get Update Error: Down"},
    };
    // The update check belongs to the start of the app, so the reply is set first and the app is
    // then restarted for each case.
    for (const auto& [answer, shown] : cases) {
        server.On("/api/app/getUpdate", answer);
        Restart();
        Settle();
        EXPECT_TRUE(SeesText(shown) && SeesText("Zuno Logged")) << shown;
    }
}

TEST_F(ZunoDemoTest, TheSamplesReachEveryService) {
    Press("ServicesTab");
    Press("Sample");
    for (const Key key : {Key::Backspace, Key::Enter}) TheInput().onKey.Emit(key);
    for (int press = 0; press < 2; ++press) {
        Wait(21);
        TheInput().onKey.Emit(Key::Escape);
    }
    Settle();
    for (const char* line : {"name: Plume", "Time: 20", "Gift code result", "Submit Email success", "Mail Reward: 1",
                             "Inivte Count: 3", "Leaderboard Season Success", "Event Progress {"}) {
        EXPECT_THAT(Logged(line), SizeIs(1)) << line;
    }
    EXPECT_THAT(Logged("Claim reward succeeded"), SizeIs(4));
    EXPECT_THAT(Logged("apiUrl: "), IsEmpty());
    EXPECT_THAT(server.Last("/api/sdk/ranking/updatescore").body, HasSubstr("701"));

    Press("TasksTab");
    TheInput().onTextTyped.Emit("s");
    Wait(3);
    TheInput().onTextTyped.Emit("E");
    // "s" starts the task and "E" ends it, so the time reported is the three seconds waited in
    // between.
    EXPECT_THAT(Logged("Done Quest: quest_1 - 3s"), SizeIs(1));
    EXPECT_THAT(Logged("Duration: "), IsEmpty());
}

// The alias gives the tests that take pictures a suite name of their own, so a filter can pick
// them out while they share the fixture.
TEST_F(ZunoDemoShots, MainScreen) {
    Shoot("zuno_main");
    for (const char* tab : {"Services", "Tasks", "Batch"}) {
        Press(std::string(tab) + "Tab");
        Shoot("zuno_main_" + ToLower(tab));
    }
}

TEST_F(ZunoDemoShots, Leaderboard) {
    Press("Leaderboard");
    Press("Score");
    // "1500a" is not a number, so no request may leave. Backspace then takes off the last letter,
    // and the valid 1500 is listed below 2400.
    Type("1500a");
    Press("UpdateScore");
    EXPECT_EQ(server.Count("/api/leaderboard/update"), 0);
    Press("Score");
    TheInput().onKey.Emit(Key::Backspace);
    Press("UpdateScore");
    EXPECT_THAT(TextOf("List"), StartsWith("Odile - 2400\nPlume - 1500\n"));
    Shoot("zuno_leaderboard");
}

TEST_F(ZunoDemoShots, Notification) {
    Press("Notification");
    Shoot("zuno_notification");
    Restart(60);
    ASSERT_TRUE(dynamic_cast<LocalNotifications&>(Service<INotifications>()).Tap(1));
    Settle();
    EXPECT_TRUE(SeesText("Channel: demo_notification - NotificationId: 1 - 2026-03-10T09:00:10"));
    EXPECT_THAT(Batches(), testing::Contains(testing::Contains(HasSubstr("data=Intent data title=Test notification"))));
}

TEST_F(ZunoDemoShots, Ads) {
    // Opened twice, so that the pictures and ads below come from a screen that was left and
    // entered again.
    for (const char* button : {"InHouseAds", "Back", "InHouseAds"}) Press(button);
    Wait(3);
    Shoot("zuno_ads");
    Press("ShowInterstitial");
    Wait(1);
    Shoot("zuno_interstitial");
    Wait(5);
    Press("OnClickClose");
    Press("ShowVideoAds");
    Wait(15);
    Shoot("zuno_video");
    Press("OnClickClose");
    EXPECT_THAT(Logged("Close Ad: "), SizeIs(2));
    // Both ads are closed, but only the video watched for 15 seconds gives a reward.
    EXPECT_THAT(Logged("User nhan thuong"), SizeIs(1));
}

}  // namespace
}  // namespace plume::zuno
