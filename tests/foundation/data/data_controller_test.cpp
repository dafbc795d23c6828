/*
 * Checks the player's saved state in a launched game, then the helpers that read dates, versions
 * and durations. The state tests plant any remote values or saves before launching, since the game
 * is to start from them. They then act through the data controller and compare the state, or count
 * the signals that it sends. The helper tests need no launched game, though the calendar ones
 * depend on the device's clock.
 */
#include <gmock/gmock.h>

#include "bridges/firebase_service_controller.h"
#include "foundation/data/tool_helper.h"
#include "restaurant/state/daily_missions_controller.h"
#include "tests/support/app_test.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlayerState = StateTest;

TEST_F(PlayerState, SpendingEnergyStartsTheWaitOnlyFromAFullBarAndIsFreeWhileUnlimited) {
    Launch();
    // Moves the clock on from the launch, so that the stamp checked below cannot be one set at the
    // start.
    Wait(5);
    const double spentAt = Time().LocalNow();
    Data().AddEnergy(-5, true);
    Wait(5);
    Data().AddEnergy(-5, false);
    // The second spend came 5 seconds later, when the bar was no longer full, and must not restart
    // the wait.
    EXPECT_EQ(Data().GetGameData().EnergyTimeStamp, spentAt);

    Data().AddUnlimitedEnergy(10);
    Data().AddEnergy(-5, true);
    Data().AddEnergy(50, true);
    // A bar of 100 less two spends of 5, plus 50; the spend made while energy was unlimited took
    // nothing.
    EXPECT_EQ(Data().Energy(), 140);
    EXPECT_EQ(DailyMissions().GetDailyMissionsSave(mission::kSpendEnergy)->Value, "2");

    Away(100);
    Data().AddUnlimitedEnergy(30);
    // Given in minutes and counted in seconds, grants add up: 600 less the 100 spent away, plus
    // 1800.
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), 2300);
    Away(9000);
    EXPECT_FALSE(Data().IsUnlimitedEnergy());
    Data().AddUnlimitedEnergy(5);
    // An expired grant leaves no debt: the new 5 minutes count in full from now.
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), 300);
}

TEST_F(PlayerState, TheInventoryIsSortedAndADiscoveryIsMadeOnce) {
    Launch();
    for (const char* id : {"204_4_3", "206_4_1", "204_4_1"}) Data().AddItemInventory(MakeItem(id));
    std::vector<std::string> ids;
    for (const ItemPtr& item : Data().GetGameData().IIDInInventory) ids.push_back(item->ID);
    EXPECT_THAT(ids, ElementsAre("204_4_1", "204_4_3", "206_4_1"));
    EXPECT_FALSE(Data().CanPutItemInInventory());

    std::vector<std::string> shown;
    Data().discoveryMade.Connect(Data(), [&shown](const std::string& id, int) { shown.push_back(id); });
    // The first id sends no signal, and the repeated one sends it once.
    for (const char* id : {"2_1_1", "2_1_5", "2_1_5"}) Data().CheckGetReward(id, 5);
    EXPECT_THAT(shown, ElementsAre("2_1_5"));
}

TEST_F(PlayerState, AnUploadFollowsTheLastSaveThatAskedForOneAtMostEveryFifteenSeconds) {
    Launch();
    int posts = 0;
    Firebase().postRequested.Connect(Data(), [&posts] { ++posts; });
    Data().SaveData(true);
    Wait(10);
    EXPECT_EQ(posts, 0);
    Wait(7);
    EXPECT_EQ(posts, 1);
    Data().SaveData(true);
    // This save comes before the upload is due and does not ask for one, which withdraws the
    // request just made.
    Data().SaveData(false);
    Wait(30);
    EXPECT_EQ(posts, 1);
}

TEST_F(PlayerState, OrdersCountOnlyPlainItemsAndServingTakesThem) {
    PlantRemoteValue("Level_Data", R"([{"Level":1,"TaskRequire":["pair","gate"]}])");
    // The order lists the same item twice, so it takes two of them: one item cannot meet both
    // conditions. The gate asks for no items, but for the first order to be done and for level 5.
    PlantRemoteValue("task_data", R"([
        {"TaskID":"pair","CompleteCondition":[{"Key":"2_1_8","Value":"1"},{"Key":"2_1_8","Value":"1"}]},
        {"TaskID":"gate","TaskType":4,"UnlockRequirements":[{"Key":"1","Value":"pair"},{"Key":"2","Value":"5"}]}])");
    Launch();
    GameData& data = Data().GetGameData();
    PutItem(data, "2_1_8", {0, 0});
    IngameItemData& bubble = PutItem(data, "2_1_8", {0, 1}, ITEM_STATUS::DOUBLE_BUBBLE);
    // Two such items are on the board, but the one in a bubble does not count.
    EXPECT_FALSE(Data().IsCompleteTask("pair"));
    bubble.ITEM_STATUS = ITEM_STATUS::NONE;
    PutItem(data, "2_1_8", {0, 2});
    EXPECT_TRUE(Data().IsCompleteTask("pair"));
    EXPECT_THAT(data.CheckFADoneTasks, ElementsAre("pair"));

    int served = 0;
    Data().itemServed.Connect(Data(), [&served](const ItemPtr&) { ++served; });
    Data().OnFinishTask(*Data().GetCurrentTaskData("pair"));
    EXPECT_EQ(served, 2);
    // Three plain items less the two served.
    EXPECT_EQ(Data().CountItem("2_1_8"), 1);
    EXPECT_THAT(data.CurrentTasks, ElementsAre("gate"));
    EXPECT_THAT(data.CheckFADoneTasks, IsEmpty());
    EXPECT_FALSE(Data().TaskConditionContainItem("2_1_8"));
    // One of the level's two tasks is done.
    EXPECT_EQ(Data().GetTaskLevelProgress(), 0.5);

    EXPECT_FALSE(Data().IsCompleteTask("gate"));
    Data().SetLevel(5);
    EXPECT_TRUE(Data().IsCompleteTask("gate"));
}

TEST_F(PlayerState, TheLastLevelAndThoseBeyondItNeverRise) {
    for (const int level : {43, 44}) {
        // Planted anew for each level before the launch, and the game is quit at the end of the
        // round so that the next one starts from its own save.
        PlantSave([level](GameData& data) { ReachLevel(data, level); });
        Launch();
        EXPECT_EQ(Data().GetTaskLevelProgress(), 0);
        EXPECT_FALSE(Data().AreAllOrdersDone());
        EXPECT_FALSE(Data().CanLevelUp());
        EXPECT_THAT(Data().GetGameData().ListCurrentDailyTasks, testing::Not(IsEmpty()));
        Quit();
    }
}

using Calendar = EngineTest;

// The device's clock stands at 10 March 2026, 09:00.
TEST_F(Calendar, OnlyADayBeforeTodayHasPassed) {
    const auto on = [](int year, int month, int day, int hour = 0) {
        return *DateTime::FromParts(year, month, day, hour);
    };
    // Whole dates are compared, not hours elapsed or single fields: 23:00 yesterday has passed
    // after only ten hours, and 31 December has passed though its month and day are both higher
    // than today's.
    const std::vector<std::pair<DateTime, bool>> cases = {
        {on(2026, 3, 9, 23), true},
        {on(2026, 3, 10), false},
        {on(2025, 12, 31), true},
        {on(2026, 2, 20), true},
        {on(2026, 3, 10, 8), false},
        // A clock that was set back leaves a later day behind, which must not count as a new one.
        {on(2026, 4, 5), false},
        {on(2027, 1, 1), false},
    };
    for (const auto& [date, hasPassed] : cases) {
        EXPECT_EQ(ToolHelper::IsPassNextDay(date), hasPassed) << date.ToString();
        EXPECT_EQ(ToolHelper::IsPassNextDay(ToolHelper::ConvertToUnixTime(date)), hasPassed);
    }
}

TEST(DateText, GivesTheDayAtItsStartOrTheEarliestDate) {
    // Extra spaces are skipped and the time of day is dropped. Below, a missing, non-numeric or
    // impossible part gives the default date instead of a partly read one.
    EXPECT_EQ(ToolHelper::ToDateTime("  2026-12-24  08:00:00 ", '-', ':', '.'), *DateTime::FromParts(2026, 12, 24));
    for (const char* text : {"", "no date here", "2026-13-01 08:00", "2026-02", "2026-x-01"}) {
        EXPECT_EQ(ToolHelper::ToDateTime(text, '-'), DateTime()) << text;
    }
}

TEST(VersionCheck, ComparesThePublishedPartsInOrder) {
    // Parts compare as numbers, so 1.10.0 is newer than 1.2.3 although it sorts lower as text.
    // With equal parts before it, an extra part makes a version newer and a missing one does not.
    // Empty or unreadable parts never announce an update here.
    const std::vector<std::pair<std::string, bool>> cases = {{"1.2.4", true},  {"1.2.3", false},  {"1.3", true},
                                                             {"1.2", false},   {"1..3", false},   {"", false},
                                                             {"1.10.0", true}, {"1.2.3.1", true}, {"1.x.9", false}};
    for (const auto& [published, isNewer] : cases) {
        EXPECT_EQ(VersionApp{.androidVersion = published}.IsNewerThan("1.2.3"), isNewer) << published;
    }
}

TEST(CountdownText, HasTwoDigitsToAFieldAndDropsWholeDays) {
    // Fractions are cut off, hours appear from 3600 seconds on, and 90000 seconds, a day and an
    // hour, show the hour alone. Negative times show as zero.
    const std::vector<std::pair<double, std::string>> cases = {{59.9, "00:59"},     {125, "02:05"}, {3600, "01:00:00"},
                                                               {90000, "01:00:00"}, {0, "00:00"},   {-4000, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ToolHelper::GetTextTime(seconds, true), text);
    EXPECT_EQ(ToolHelper::GetTextTime(125, false), "00:02:05");
    // Unlike the text, this keeps whole days: 26 hours are 93600 seconds, and the 122.5 left over
    // hold 2 minutes.
    EXPECT_EQ(zuno::Utils::GetHours(93722.5), 26);
    EXPECT_EQ(zuno::Utils::GetMinutes(93722.5), 2);
    // Infinity fits no int, and C++ leaves such a conversion undefined, so a fixed result is
    // expected.
    EXPECT_EQ(zuno::Utils::GetSeconds(INFINITY), INT_MIN);
}

}  // namespace
}  // namespace plume
