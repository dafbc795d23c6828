/*
 * Checks the records that the game services bridge queues for its server, and that the bridge
 * stays idle when it has no address. The first fixture gives the game a local server and gathers
 * callback texts; the level test instead plays a restaurant level to its end and reads the waiting
 * batch. Records are read from the queue of ZunoCore, not from what the server received.
 */
#include <gmock/gmock.h>

#include "bridges/api_controller.h"
#include "bridges/zuno_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "game_services/core/zuno_core.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/restaurant_test.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ZunoControllerTest : public StateTest {
protected:
    // Set in the constructor so that Start launches with the server's address, unless a test
    // replaces the patch first.
    ZunoControllerTest() { options.settingsPatch = server.SettingsPatch(); }

    void Start() {
        Launch();
        Wait(0.5);
    }
    // The label is copied into the callback, which may run long after this call returns, but not
    // after the fixture is gone.
    auto Note(const std::string& what) {
        return [this, what](const std::string& text) { heard.push_back(what + " " + text); };
    }

    GameServer server;
    std::vector<std::string> heard;
};

TEST_F(ZunoControllerTest, TheBridgeLogsInAndTagsItsRecords) {
    server.On("/api/config", {R"({"environment": 1})"});
    Start();
    zuno::ZunoCore& core = zuno::ZunoCore::Instance();
    EXPECT_TRUE(core.IsLoggedIn());
    EXPECT_EQ(core.environment, zuno::Environment::Production);

    GameServices().LevelLog(5, ZunoController::LevelStatus::win, "ignored");
    GameServices().LogResourceEarn(1, "gem", "earn_login", 30);
    GameServices().AdsLogInterstitial(2, "click_menu_btn", "g");
    std::vector<std::string> records;
    for (const zuno::EventItem& record : core.Events().Waiting(zuno::EventType::SendBatch)) {
        std::string& line = records.emplace_back(record.eventName);
        for (size_t i = 2; i < record.parameters.size(); ++i) line += "," + record.parameters[i].value;
    }
    // Other records may be waiting too, so these three need only be among them, in any order.
    EXPECT_THAT(records, testing::IsSupersetOf({"level_log,5,win,0,,,Type 0", "ads_log,2,1,click_menu_btn,g,,Type 0,3",
                                                "resource_log,1,1,gem,,earn_login,30,,,Type 0"}));

    GameServices().LogGiftCode(GameServices(), "WELCOME", Note("gift"), Note("no"));
    Wait(0.5);
    // Exactly one entry, so just one of the two callbacks ran, and it ran once.
    EXPECT_THAT(heard, ElementsAre(HasSubstr("Gem")));
}

TEST_F(ZunoControllerTest, WithNoAddressNothingIsSentAndTheLogStaysQuiet) {
    options.settingsPatch = "";
    Start();
    Wait(5);
    // Counted after the start-up has settled, so that its own lines do not spoil the comparison at
    // the end.
    const size_t lines = Logged("").size();
    for (int i = 0; i < 50; ++i) GameServices().LogResourceSpend(1, "gem", "shop", 1);
    Api().LogQuest("1", "tadone");
    EXPECT_FALSE(http::IsBusy() || zuno::ZunoCore::Instance().IsSendingInBackground());
    // Two minutes leave room for a delayed send or retry to show up in the log.
    Wait(120);
    EXPECT_EQ(Logged("").size(), lines);
}

using LevelRecords = RestaurantTest;

TEST_F(LevelRecords, ALevelUpIsOneWonLevelWithTheTimeSpentOnIt) {
    PlayRestaurant(4);
    // Marks the start of level 4, from which the time in the win record is to be measured.
    GameServices().LevelLog(4, ZunoController::LevelStatus::start);
    Wait(3);
    FinishOrders(Data().GetGameData());
    Data().ReSetListGameCurrentTasks();
    SceneController::Instance().LoadScene("Decoration", true, true);
    // The level-up comes with the scene load, so the records are read only once level 5 is
    // reached.
    ASSERT_TRUE(WaitUntil([] { return Data().Level() == 5; }));
    std::vector<std::string> won;
    for (const zuno::EventItem& record : zuno::ZunoCore::Instance().Events().Waiting(zuno::EventType::SendBatch)) {
        const auto& values = record.parameters;
        // Index 2 holds the level, 3 the status and 4 the time, so a win of level 4 after 3
        // seconds becomes "4 after 3".
        if (record.eventName == "level_log" && values.at(3).value == "win") {
            won.push_back(values.at(2).value + " after " + values.at(4).value);
        }
    }
    // The win belongs to level 4 although the player is now at 5. The wait alone takes 3 seconds
    // and the scene change may add some, so a single digit from 3 to 9 passes and 10 does not.
    EXPECT_THAT(won, ElementsAre(testing::MatchesRegex("4 after [3-9]")));
}

}  // namespace
}  // namespace plume
