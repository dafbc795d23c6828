/*
 * Plants saves with impossible values, duplicates and floods, and checks that loading repairs them
 * piece by piece and does not reject the whole file. Each test changes the planted GameData in a
 * callback, launches once and inspects the loaded data. Two of them then save again and limit the
 * size of the file, since a repair that stayed in memory would leave the next launch with the same
 * load.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "foundation/data/save_file.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// A save that the game could not have written: what is sound in it is kept, the rest repaired or bounded.
struct SaveRepair : StateTest {};

TEST_F(SaveRepair, WhatIsSoundInAnAbsurdSaveIsLoaded) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 7);
        // With the board emptied, the two items placed next are the only ones that can decide its
        // size.
        data.IIDOnBoard.clear();
        PutItem(data, "2_1_1", {-4, 2'000'000'000});
        IngameItemData& fridge = PutItem(data, "1_2_4", {0, 0}, static_cast<ITEM_STATUS>(77));
        fridge.DropItemTimeStamp = -1e300;
        fridge.DropItemPoint = {{"3_1_1", "soon"}};
        // The unknown order and the repeated one must both go, which leaves just the orders that
        // level 7 requires.
        data.CurrentTasks = {"gone", "0_7_1", "0_7_1"};
        data.CurrentUnlockItemLevel = {{"x", "y"}, {"2", "3"}};
        data.ListCurrentDailyTasks = {{"gone", "826448400"}, {"501_1_2", "never"}};
        data.ListDailyMission = {{"1", "1"}, {"3", "many"}};
        data.EnergyTimeStamp = data.SaveTime = 1e300;
        data.InventorySlot = INT_MAX;
        SetAmount(data, Collectible::kEnergy, INT_MIN);
        SetAmount(data, Collectible::kGold, INT_MAX);
    });
    Launch();
    const GameData& data = Data().GetGameData();
    ASSERT_THAT(data.IIDOnBoard, SizeIs(1));
    // The item far outside the board is not lost: it moves to the queue.
    EXPECT_EQ(data.ListItemInQueue.at(0)->ID, "2_1_1");
    EXPECT_TRUE(data.IIDOnBoard[0]->CanMove());
    EXPECT_THAT(data.IIDOnBoard[0]->GetItemCanDropID(*Data().GetItemDataBase("1_2_4")), testing::Not(IsEmpty()));
    EXPECT_EQ(data.CurrentTasks, Data().GetPlayerLevelData(7)->TaskRequire);
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(2), 3);
    EXPECT_EQ(Data().Energy(), 100);
    EXPECT_LE(data.InventorySlot, 1000);
    // Gold already stands at INT_MAX, so the sum must stop there; a plain int addition would
    // overflow.
    Data().AddGold(5);
    Data().AddEnergy(-1, true);
    EXPECT_EQ(Data().Gold(), INT_MAX);
    EXPECT_THAT(Logged("off the board"), SizeIs(1));
}

TEST_F(SaveRepair, AnItemInTwoPlacesAnOverfullInventoryAndAHugeUserIdAreRepaired) {
    std::string twin;
    PlantSave([&twin](GameData& data) {
        ReachLevel(data, 7);
        twin = data.IIDOnBoard.front()->InstanceID;
        // The copy keeps its InstanceID, so one item now stands on the board and in the inventory.
        // Another is copied from the inventory to the queue below.
        data.IIDInInventory.push_back(std::make_shared<IngameItemData>(*data.IIDOnBoard.front()));
        data.IIDInInventory.back()->Point = {};
        data.InventorySlot = 5;
        for (int i = 0; i < 200; ++i) data.IIDInInventory.push_back(MakeItem("1_1_1"));
        data.ListItemInQueue.push_back(std::make_shared<IngameItemData>(*data.IIDInInventory.back()));
        data.userID = std::string(5'000'000, '7');
    });
    Launch();
    const GameData& data = Data().GetGameData();
    std::map<std::string, int> seen;
    for (const auto* list : {&data.IIDOnBoard, &data.IIDInInventory, &data.ListItemInQueue}) {
        for (const ItemPtr& item : *list) ++seen[item->InstanceID];
    }
    EXPECT_THAT(seen, testing::Each(testing::Pair(testing::_, 1)));
    EXPECT_TRUE(
        std::ranges::any_of(data.IIDOnBoard, [&twin](const ItemPtr& item) { return item->InstanceID == twin; }));
    EXPECT_THAT(data.IIDInInventory, SizeIs(5));
    // Without the twin the inventory holds 200 items. Five fill the slots and 195 move to the
    // queue, where the copy queued earlier must not count a second time.
    EXPECT_THAT(data.ListItemInQueue, SizeIs(195));
    EXPECT_THAT(data.userID, IsEmpty());
    Data().SaveData();
    Quit();
    EXPECT_LT(files::Read(DataFile("data.dat"))->size(), 1'000'000);
}

TEST_F(SaveRepair, AFloodedQueueAndRepeatedOrdersAndLessonsAreBoundedAtLoad) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 7);
        for (int i = 0; i < 20'000; ++i) data.ListItemInQueue.push_back(MakeItem(i < 4'000 ? "1_1_1" : "2_1_1"));
        data.DoneTasks = {"0_1_1", "retired order"};
        data.Tutorials = {"TutCoreLoop", "retired lesson"};
        for (int i = 0; i < 30'000; ++i) {
            data.DoneTasks.push_back(i % 2 == 0 ? "0_1_1" : fmt::format("x{}", i));
            data.Tutorials.push_back(i % 2 == 0 ? "TutCoreLoop" : fmt::format("x{}", i));
        }
    });
    Launch();
    const GameData& data = Data().GetGameData();
    // The bound keeps the front of the queue: 4,000 of the first kind and 1,000 of the second, so
    // 15,000 of the 16,000 are dropped.
    EXPECT_THAT(data.ListItemInQueue, SizeIs(5'000));
    EXPECT_EQ(std::ranges::count_if(data.ListItemInQueue, [](const ItemPtr& item) { return item->ID == "1_1_1"; }),
              4'000);
    EXPECT_EQ(std::vector(data.DoneTasks.begin(), data.DoneTasks.begin() + 3),
              (std::vector<std::string>{"0_1_1", "retired order", "x1"}));
    EXPECT_EQ(std::ranges::count(data.DoneTasks, "0_1_1"), 1);
    // Repeats go before the list is cut. 15,002 different names remain, enough to fill the bound;
    // cutting first would have left about half of it. Names the game does not know are kept.
    EXPECT_THAT(data.DoneTasks, SizeIs(10'000));
    EXPECT_EQ(std::ranges::count(data.Tutorials, "retired lesson"), 1);
    EXPECT_THAT(data.Tutorials, SizeIs(1'000));
    EXPECT_THAT(Logged("dropped beyond the first 5000: 15000 × 2_1_1"), SizeIs(1));
    Data().SaveData();
    Quit();
    EXPECT_LT(files::Read(DataFile("data.dat"))->size(), 4'000'000);
}

}  // namespace
}  // namespace plume
