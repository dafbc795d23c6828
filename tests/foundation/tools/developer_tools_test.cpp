/*
 * Exercises the developer tools from the settings screen, the cheats on the board and the
 * validators for the item and order tables. The fixture makes the device a known test device
 * before launch, and the tests type into fields, press buttons by name and read the game data or
 * the log. Several tests then kill or restart the game, to show that a cheat changed the saved
 * state and not just the screen.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "foundation/tools/developer/table_validators.h"
#include "restaurant/state/decoration_data_controller.h"
#include "tests/support/game/settings_test.h"

namespace plume {
namespace {

using namespace testing;

class DeveloperTools : public SettingsTest {
protected:
    // Both halves are needed: the device's own id and a remote list that contains it. They are set
    // in the constructor, ahead of the launch in each test.
    DeveloperTools() {
        options.settingsPatch = R"({"deviceId": "lab-1"})";
        PlantRemoteValue("test_ids", R"({"ids": ["lab-1"]})");
    }
};
using DeveloperToolsShots = DeveloperTools;

TEST_F(DeveloperToolsShots, TheSettingsAddWhatIsTypedIfItIsANumber) {
    OpenSettings();
    const int coins = Data().Gold();
    const int gems = Data().Gem();
    Enter("abc");
    Press("OnClickAddGemBtn");
    // The refused text must also leave the gems alone, which the last line of the test confirms
    // after a new launch.
    EXPECT_THAT(Logged("no whole number"), SizeIs(1));
    Enter("500");
    Press("OnClickAddCoinBtn");
    EXPECT_TRUE(SeesText(std::to_string(coins + 500)));

    Press("SwitchFrameRate");
    Wait(2);
    EXPECT_TRUE(SeesText("16.7 ms (60 fps)") && SeesText("Version: 1.0.0"));
    Shoot("settings_developer");
    // The first press creates the file and the second finds it there, so the content tells the two
    // apart.
    for (const char* content : {"Hello and Welcome", "This is second time"}) {
        Press("WriteTestFile");
        EXPECT_EQ(files::Read(DataFile("TestText.dat")), content);
    }
    Kill();
    Launch();
    EXPECT_EQ(std::pair(Data().Gold(), Data().Gem()), std::pair(coins + 500, gems));
}

TEST_F(DeveloperTools, SkippingToAnOrderFinishesAllBeforeItAndRestarts) {
    OpenSettings([](GameData& data) { ReachLevel(data, 1); });
    // An id that matches no order must change nothing, rather than finish everything.
    Enter("9_9_9");
    Press("OnClickCompleteTask");
    EXPECT_THAT(Data().GetGameData().DoneTasks, IsEmpty());

    const auto& orders = Data().ListGameTasks;
    Enter(orders[2].TaskID);
    Tap("OnClickCompleteTask");
    // The two waits must come in this order, since the restart passes through "Reset" on its way
    // to the restaurant.
    ASSERT_TRUE(WaitUntil([] { return scenes::ActiveName() == "Reset"; }));
    ASSERT_TRUE(WaitUntil([] { return scenes::ActiveName() == "Decoration"; }));
    EXPECT_THAT(Data().GetGameData().DoneTasks, ElementsAre(orders[0].TaskID, orders[1].TaskID, orders[2].TaskID));
    EXPECT_FALSE(Data().IsInCurrentTask(orders[0].TaskID));

    // Finishing an order also has to place its furniture. The id splits into three parts, and
    // after a restart the decoration must wear the skin named by the last.
    const auto [restaurant, furniture, skin] = ItemId::Of(orders[2].FunitureID);
    Restart();
    EXPECT_EQ(Decorations().GetDecorationState(furniture)->Skin(), skin);
}

TEST_F(DeveloperToolsShots, TheBoardsCheatsSpawnItemsAndFinishOrders) {
    OpenSettings([](GameData& data) {
        data.IIDOnBoard.clear();
        PutItem(data, "1_1_2", {4, 3});
    });
    Press("OnClickShowCheat");
    Quit();
    Play("Merge");
    Wait(1);
    EXPECT_TRUE(Sees("OnBtnFastFinishClick"));
    Press("OpenCheats");
    // The second press must not open a second panel.
    Press("OpenCheats");
    EXPECT_FALSE(Sees("CheatController#2"));

    const auto& board = Data().GetGameData().IIDOnBoard;
    Enter("nonsense");
    Press("OnBtnAddClick");
    EXPECT_THAT(board, SizeIs(1));
    // Picks the cell where the one item was put, so the next press adds its twin: one plus one
    // gives two.
    Press("4_3");
    Press("OnBtnAddClick");
    EXPECT_EQ(Data().CountItem("1_1_2"), 2);
    Press("OnBtnAddAllClick");
    for (const GameTask* order : Data().ListGameCurrentTasks) {
        for (const KeyValue& wanted : order->CompleteCondition) EXPECT_GT(Data().CountItem(wanted.Key), 0);
    }
    Wait(1);
    Shoot("board_cheats");
}

TEST_F(DeveloperTools, TheBuiltInTablesNameNoMissingItem) {
    OpenSettings();
    Press("CheckTables");
    // The log lines are compared letter for letter, so their odd spelling and trailing space
    // belong to the check.
    EXPECT_THAT(Logged("Pass"),
                ElementsAre("Passs Check ItemDataBase", "Pass CheckValidTask ", "Pass CheckValidTask DailyTask"));
    // The main orders' currencies are looked up like items.
    EXPECT_THAT(Logged("Invalid"), Each(MatchesRegex("CheckValidTask Reward ItemIDInvalid ItemID (Coin|Gem|Energy)")));
    EXPECT_THAT(Logged(" NULL "), IsEmpty());
}

using TableValidators = EngineTest;

TEST_F(TableValidators, EveryFaultOfARowIsLogged) {
    auto& items = Scene().Add<CheckValidItemdatabase>();
    items.ItemDataBases = {{.ID = "a"}, {.ID = "b"}};
    // Only "a" and "b" exist. The sub-type drop "b" is therefore fine, while "m", "x" and "z" are
    // reported; "b" is also missing from the points. `ElementsAre` fixes the order of the lines as
    // well.
    items.CheckRow({.ID = "a",
                    .MergeID = "m",
                    .SubTypeDrop = {{"b", "100"}},
                    .DropItem = {{"a", "30"}, {"b", "30"}, {"x", "30"}},
                    .DropItemPoint = {{"a", "1"}, {"x", "1"}},
                    .DropItemLastID = "z"});
    // The order is checked as a daily one and has no complete condition, hence the NULL line.
    // "Coin" passes here, though it is reported for main orders.
    CheckValidTask::CheckOrder({.TaskID = "t", .Rewards = {{{"Coin", "1"}, {"y", "1"}}}}, true);
    EXPECT_THAT(
        Logged("Invalid"),
        ElementsAre("MergeID Invalid ItemID m", "Invalid a DropItemPoint NOT CONTAIN ItemID b",
                    "DropItem Invalid ItemID x", "Invalid a DropItemPoint Total", "DropItemPoint Invalid ItemID x",
                    "Invalid NO DropItemPoint ItemID a", "DropItemLastID Invalid ItemID z",
                    "CheckValidTask DailyTask Reward ItemIDInvalid ItemID y"));
    EXPECT_THAT(Logged("NULL"), ElementsAre("Error DailyTask CompleteCondition NULL t"));
}

}  // namespace
}  // namespace plume
