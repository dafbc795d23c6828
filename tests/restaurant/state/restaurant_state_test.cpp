/*
 * Checks the saved state behind the restaurant: the draw of daily orders, mission progress,
 * decoration skins and the Christmas period. The tests plant remote values or a save, launch, then
 * call the controllers directly and read back what they stored. Restarts and kills in between show
 * what outlives a session, and a chosen start time decides which day it is.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/data/resource_helper.h"
#include "restaurant/state/christmas_event_config.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "restaurant/state/decoration_data_controller.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::ElementsAre;

/// Level 1's order asks for "3_1_3".
struct DailyTaskDraw : StateTest {
    // Plants the whole pool again on each call, so the last call before Launch leaves the complete
    // table. The defaults ask for and pay things outside the chain of level 1's order, so such an
    // order neither competes nor helps.
    void Add(const std::string& id, int type, int set, const std::string& asks = "2_1_1",
             const std::string& pays = "Coin", int unlock = 1) {
        const GameTask order{.TaskID = id, .CompleteCondition = {{asks, "1"}}, .Rewards = {{pays, "1"}}};
        pool.push_back({order, type, unlock, set, 600});
        PlantRemoteValue("DailyTask", ToJson(pool));
    }
    static std::vector<KeyValue>& Entries() { return Data().GetGameData().ListCurrentDailyTasks; }
    static std::string Current() {
        std::string ids;
        for (const KeyValue& entry : Entries()) ids += entry.Key + ";";
        return ids;
    }
    std::vector<DailyGameTask> pool;
};

TEST_F(DailyTaskDraw, AvoidsTheOrdersChainsPrefersTheirItemsAndWaitsForItsLevel) {
    // "competes" and "only competes" ask for items of the 3_1 chain that level 1's order needs,
    // while "helps" pays the very item it asks for. Type 2 holds nothing but a competing order, so
    // it gets no entry at all. "later" is the sole order of type 3 and unlocks at level 2.
    Add("competes", 1, 1, "3_1_1", "3_1_3");
    Add("plain", 1, 1);
    Add("helps", 1, 1, "2_1_1", "3_1_3");
    Add("only competes", 2, 1, "3_1_2");
    Add("later", 3, 1, "2_1_1", "Coin", 2);
    Launch();
    EXPECT_EQ(Current(), "helps;");
    EXPECT_TRUE(DailyTasks().DailyTaskConditionContainItem("2_1_1"));
    // Reaching the level adds the missing type at once, without a restart, and leaves the order
    // already drawn in place.
    Data().SetLevel(2);
    EXPECT_EQ(Current(), "helps;later;");
}

TEST_F(DailyTaskDraw, StartsBelowTheHardestSetAndMovesOneSetAtATime) {
    for (int set = 1; set <= 12; ++set) Add(std::to_string(set), 1, set);
    Add("easy", 2, 1);
    Add("hardest of five", 2, 5);
    Launch();
    std::set<std::string> draws;
    // The set of results gathers the distinct draws. If sets 7, 8 and 9 are equally likely, forty
    // draws will hardly ever miss one. Type 2 offers sets 1 and 5, and its draw stays at 1.
    for (int day = 0; day < 40; ++day) {
        DailyTasks().ResetDailyTask();
        draws.insert(Current());
    }
    EXPECT_THAT(draws, ElementsAre("7;easy;", "8;easy;", "9;easy;"));

    // From 7, the lowest possible start, five servings reach 12. The sixth shows that the climb
    // stops at the hardest set.
    for (int served = 0; served < 6; ++served) DailyTasks().ResetDailyTask1Type(Entries()[0], true);
    EXPECT_EQ(Current(), "12;easy;");
    Data().SaveData();
    // The orders carry the number 600. After 599 seconds away nothing has changed, and one second
    // more replaces set 12 with set 11, one step easier.
    Restart(599);
    EXPECT_EQ(Current(), "12;easy;");
    Restart(1);
    EXPECT_EQ(Current(), "11;easy;");
    // "easy" is in set 1 and the next order of its type is in set 5. With nothing one step up,
    // serving it leaves the type without an entry.
    DailyTasks().ResetDailyTask1Type(Entries()[1], true);
    EXPECT_EQ(Current(), "11;");
}

using RestaurantState = StateTest;

TEST_F(RestaurantState, MissionsStopAtTheirCountAndTheDotFollowsWhatCanBeClaimed) {
    Launch();
    bool dot = false;
    DailyMissions().notificationChanged.Connect(Data(), [&dot](bool active) { dot = active; });
    // Returns a reference into the save, so the test can overwrite progress as well as read it.
    const auto progress = [](int id) -> std::string& { return DailyMissions().GetDailyMissionsSave(id)->Value; };

    // "-1" stands for a mission already claimed, and adding to it must not light the dot.
    progress(mission::kLogIn) = "-1";
    DailyMissions().OnAddDailyMissionsDataValue(mission::kLogIn);
    DailyMissions().OnAddDailyMissionsDataValue(mission::kServeOrder, 3);
    EXPECT_FALSE(dot);
    // Three and three would make six, but progress stops at 4, the mission's count. The dot lights
    // only when that count is reached.
    DailyMissions().OnAddDailyMissionsDataValue(mission::kServeOrder, 3);
    EXPECT_TRUE(dot);
    EXPECT_EQ(progress(mission::kServeOrder), "4");

    progress(mission::kServeOrder) = "-1";
    EXPECT_TRUE(DailyMissions().CheckNotification()) << "two claims open a chest";
    // With the first chest taken, the same two claims no longer give anything to collect.
    Data().GetGameData().DailyMissionMilstone = 1;
    EXPECT_FALSE(DailyMissions().CheckNotification());
}

TEST_F(RestaurantState, ASkinThatWasPaidForStaysOwned) {
    // In a skin list -1 is not owned, 0 is owned and 1 is in use. One list is shorter and the
    // other longer than the four skins expected after loading: the short one is filled up with -1,
    // the long one loses its fifth value.
    PlantSave([](GameData& data) { data.decorationStates = {{101, {0, -1, 1}}, {102, {0, 0, -1, 0, 1}}}; });
    Launch();
    EXPECT_THAT(Decorations().GetDecorationState(101)->skins, ElementsAre(0, -1, 1, -1));
    EXPECT_THAT(Decorations().GetDecorationState(102)->skins, ElementsAre(0, 0, -1, 0));

    // Skin 2 goes from 1 to 0 and not to -1: it is no longer in use but remains owned.
    Decorations().UnlockDecoration(101);
    EXPECT_THAT(Decorations().GetDecorationState(101)->skins, ElementsAre(0, -1, 0, -1));
    Decorations().SetDecorationSkin(101, 1, false);
    // Index 9 lies outside the four skins and must change nothing.
    Decorations().SetDecorationSkin(101, 9, false);
    Kill();
    Launch();
    EXPECT_THAT(Decorations().GetDecorationState(101)->skins, ElementsAre(0, 1, 0, -1));
}

TEST_F(RestaurantState, ChristmasRunsFromItsFirstDayUpToItsEndDay) {
    // The stray spaces and the hour are there on purpose. Only the date counts, so the period
    // starts at midnight on the 15th and not at eight, and the end day itself is already outside.
    PlantRemoteValue("Christmas_data", R"({"Open":true,"timeStart":" 2026/12/15  08:00:00","timeEnd":"2027/01/05"})");
    for (const auto& [now, isOn] : {std::pair("2026-12-14T23:59:00", false),
                                    {"2026-12-15T00:00:00", true},
                                    {"2027-01-04T23:59:00", true},
                                    {"2027-01-05T00:00:00", false}}) {
        options.now = DateTime::Parse(now)->Stamp();
        Launch();
        EXPECT_FALSE(IsChristmas()) << "not before the fetch has ended";
        // The remote value arrives shortly after the launch, so the answer is no until then, even
        // on a day within the period.
        Wait(0.2);
        EXPECT_EQ(Resources().GetSpriteItemStatusLock() == "status_cover_christmas", isOn) << now;
        Quit();
    }
}

}  // namespace
}  // namespace plume
