#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/save_file.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kNewGameGold = 100;

struct Save : StateTest {
    ~Save() override { files::InjectFaults({}); }

    static std::string Scrambled(const std::string& text) { return zuno::Utils::XOROperator(text, "tallowpin"); }

    /// Leaves a backup at level 5 with 500 coins, and a main file at level 6 with 600.
    void PlayTwoLevels() {
        PlantSave([](GameData& data) {
            ReachLevel(data, 5);
            Data().SetGold(500);
        });
        Launch();
        Data().SetLevel(6);
        Data().SetGold(600);
        Data().SaveData();
        Quit();
    }
};

TEST_F(Save, ANewGameIsWrittenAtOnceAndBackedUpAtTheNextLaunch) {
    Launch();
    EXPECT_EQ(Data().Gold(), kNewGameGold);
    EXPECT_EQ(Data().Gem(), 30);
    EXPECT_NE(Data().GetCurrentTaskData("0_1_1"), nullptr);
    EXPECT_EQ(Data().GetGameData().ListDailyMission.at(0), (KeyValue{"1", "1"}));
    EXPECT_FALSE(files::Exists(Data().dataPathBackUp));
    const std::string first = ToJson(Data().GetGameData());

    Kill();
    Launch();
    EXPECT_EQ(ToJson(Data().GetGameData()), first);
    EXPECT_TRUE(files::Exists(Data().dataPathBackUp));
}

TEST_F(Save, TheFileHasItsFixedFormat) {
    Launch();
    GameData data;
    PutItem(data, "1_1_1", {2, 3}, ITEM_STATUS::COBWEBBED).InstanceID = "ab";
    EXPECT_EQ(
        Scrambled(save_file::Encode(data, Data().KEY)),
        R"({"IIDOnBoard":[{"ID":"1_1_1","Point":{"X":2,"Y":3},"InstanceID":"ab","ITEM_STATUS":2,"DropItemPoint":[],)"
        R"("CookingTime":[],"CurrentItemCanMagic":1,"Stack":0,"CurrentItemCandrop":0,"DropItemTimeStamp":0.0,)"
        R"("CookItemTimeMax":0.0,"CookItemTimeStamp":0.0,"strItemCookHolder":"","IsCookItemReady":false,)"
        R"("SubTypeDropPoint":[],"StackSubType":0,"SubTypeDropTimeStamp":0.0,"CurrentSubTypeItemCandrop":0,)"
        R"("BubbleTimeStamp":0.0,"InInventoryTimeStamp":0.0,"UnlockStart":0,"Type8SlotIDs":[]}],"IIDInInventory":[],)"
        R"("ListInitItemIDs":[],"ListItemInQueue":[],"CurrentTasks":[],"DoneTasks":[],"CheckFADoneTasks":[],)"
        R"("CurrentUnlockItemLevel":[],"Tutorials":[],"decorationStates":[],"collectibles":[],"ListDiscoveryID":[],)"
        R"("ListCurrentDailyTasks":[],"ListDailyMission":[],"EnergyTimeStamp":826448400.0,)"
        R"("unlimitedEnergyTimeStamp":0.0,"unlimitedEnergyTime":0,"Level":1,"Day":1,"InventorySlot":3,"SaveTime":0.0,)"
        R"("userID":"","CurrentUnlockChest":"","PlayerTier":0,"AdsSpeedUpTimeStamp":0.0,"user_iap_value":0.0,)"
        R"("BuyEnergyByGem":0,"DailyMissionMilstone":0})");
    // "é" is one unit and the emoji two: U+D83D U+DE00 become U+D83C U+DE02.
    EXPECT_EQ(zuno::Utils::XOROperator("aé\U0001F600a", "\x01\x02"), "`ë\U0001F202`");
}

TEST_F(Save, AnUnusableFileIsKeptAsideAndTheBackupTakesOver) {
    PlayTwoLevels();
    const std::string good = *files::Read(DataFile("data.dat"));
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>(i * i / 7);
    const std::string board = R"("IIDOnBoard":[{"ID":"1_1_1"}])";

    for (const std::string& content :
         {std::string(), good.substr(0, good.size() / 2), noise, zuno::Utils::XOROperator(Scrambled(good), "otherword"),
          Scrambled("[1,2]"), Scrambled(std::string(20'000, '[')), Scrambled(R"({"IIDOnBoard":[null],"Level":9})"),
          Scrambled("{" + board + R"(,"Level":1e99})"), Scrambled(R"({"Level":9})"),
          Scrambled("{" + board + R"(,"Level":0})"), Scrambled("{" + board + R"(,"Level":4})")}) {
        files::Write(DataFile("data.dat"), content);
        Launch();
        EXPECT_EQ(Data().Gold(), 500);
        EXPECT_EQ(prefs::GetInt(pref_key::kCurrentPlayerLevel), 5);
        EXPECT_NE(Data().GetCurrentTaskData("0_5_1"), nullptr);
        EXPECT_TRUE(files::Read(DataFile("data.dat.rejected")) == content);
        Quit();
    }
    EXPECT_THAT(Logged("System.Exception :"), SizeIs(8));
    EXPECT_THAT(Logged("data is invalid"), SizeIs(3));
    EXPECT_THAT(Events("LevelEqual0"), SizeIs(1));
}

TEST_F(Save, AMissingFileGivesYesterdaysBackupItsNewDay) {
    PlantSave([](GameData& data) { data.BuyEnergyByGem = 2; });
    Launch();
    files::Remove(Data().dataPath);
    Restart(DateTime::kSecondsPerDay);
    EXPECT_THAT(Events("UsingBackUpData"), SizeIs(1));
    EXPECT_EQ(Data().GetGameData().BuyEnergyByGem, 0);
}

TEST_F(Save, ANewGameAfterLosingBothFilesIsAcceptedFromThenOn) {
    PlayTwoLevels();
    files::Remove(DataFile("data.dat"));
    files::Write(DataFile("dataBackUp.dat"), Scrambled(R"({"Level":5})"));
    Launch();
    EXPECT_EQ(Data().Gold(), kNewGameGold);
    EXPECT_TRUE(files::Exists(DataFile("dataBackUp.dat.rejected")));
    EXPECT_THAT(Events("NoItemOnBoard"), SizeIs(1));

    Data().SetGold(7);
    Data().SaveData();
    Restart();
    EXPECT_EQ(Data().Gold(), 7);
}

TEST_F(Save, AFailureAtAnyStepOfALevelUpsSaveLeavesTheOldStateOrTheNew) {
    constexpr int kStepsOfSaveAndPreferences = 8;
    for (const bool staysBroken : {false, true}) {
        for (int failing = 0; failing < kStepsOfSaveAndPreferences; ++failing) {
            Launch();
            Data().AddGold(1);  // so that the old state is not the backup's
            Data().SaveData();
            const std::pair old(Data().Level(), Data().Gold());
            Data().SetLevel(old.first + 1);
            Data().AddGold(50);

            int step = 0;
            files::InjectFaults(
                [&](files::Step, const std::string&) { return staysBroken ? step++ >= failing : step++ == failing; });
            Data().SaveData();
            Kill();
            files::InjectFaults({});
            ASSERT_GT(step, failing);

            Launch();
            const bool wasWritten = failing >= kStepsOfSaveAndPreferences / 2;
            EXPECT_EQ(std::pair(Data().Level(), Data().Gold()),
                      wasWritten ? std::pair(old.first + 1, old.second + 50) : old);
            Kill();
        }
    }
    EXPECT_THAT(Logged("data is invalid"), IsEmpty());
}

TEST_F(Save, WhatIsSoundInAnAbsurdSaveIsLoaded) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 7);
        data.IIDOnBoard.clear();
        PutItem(data, "2_1_1", {-4, 2'000'000'000});
        IngameItemData& fridge = PutItem(data, "1_2_4", {0, 0}, static_cast<ITEM_STATUS>(77));
        fridge.DropItemTimeStamp = -1e300;
        fridge.DropItemPoint = {{"3_1_1", "soon"}};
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
    EXPECT_EQ(data.ListItemInQueue.at(0)->ID, "2_1_1");
    EXPECT_TRUE(data.IIDOnBoard[0]->CanMove());
    EXPECT_THAT(data.IIDOnBoard[0]->GetItemCanDropID(*Data().GetItemDataBase("1_2_4")), testing::Not(IsEmpty()));
    EXPECT_EQ(data.CurrentTasks, Data().GetPlayerLevelData(7)->TaskRequire);
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(2), 3);
    EXPECT_EQ(Data().Energy(), 100);
    EXPECT_LE(data.InventorySlot, 1000);
    Data().AddGold(5);
    Data().AddEnergy(-1, true);
    EXPECT_EQ(Data().Gold(), INT_MAX);
    EXPECT_THAT(Logged("off the board"), SizeIs(1));
}

TEST_F(Save, EnergyComesBackWhileAwayAndIsLostWhenTheClockIsSetBack) {
    struct Case {
        int energy;
        double away;
        int expected;
        bool stampMoves;
    };
    for (const Case& test : {Case{50, 3600, 80, true}, Case{95, 3600, 100, true}, Case{130, 3600, 130, false},
                             Case{50, 119, 50, false}, Case{50, -250, 48, false}, Case{5, -3600, 0, false}}) {
        PlantSave([&test](GameData& data) {
            SetAmount(data, Collectible::kEnergy, test.energy);
            data.EnergyTimeStamp = Time().LocalNow() - test.away;
        });
        Launch();
        EXPECT_EQ(Data().Energy(), test.expected);
        EXPECT_EQ(Data().GetGameData().EnergyTimeStamp == Time().LocalNow(), test.stampMoves) << test.expected;
        Quit();
    }
}

TEST_F(Save, OnlyASaveFromAnEarlierDayResetsTheDailyData) {
    PlantSave([](GameData& data) {
        data.BuyEnergyByGem = 2;
        prefs::SetInt(pref_key::DailyOfferPack(3), 1);
    });
    const auto daily = [] {
        return std::pair(Data().GetGameData().BuyEnergyByGem, prefs::GetInt(pref_key::DailyOfferPack(3)));
    };
    Launch();
    Restart(-18.0 * DateTime::kSecondsPerDay);  // 20 February: a later day of an earlier month
    EXPECT_EQ(daily(), std::pair(2, 1));
    Restart(19.0 * DateTime::kSecondsPerDay);
    EXPECT_EQ(daily(), std::pair(0, 0));
}

}  // namespace
}  // namespace plume
