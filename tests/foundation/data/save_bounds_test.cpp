/*
 * Plants saves that are too large, damaged, flooded or behind the remembered level, launches the
 * game on them and checks what it loads, reports and writes back. The tests rely on the order in
 * which the two files are written: a launch copies the save it loaded to the backup, and a later
 * SaveData changes the main file alone. Different amounts of gold or levels in the two files then
 * tell which one was used.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/save_file.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kKey = "tallowpin";
/// What a report may carry of a file's text, written out as an event's JSON: a byte takes at most six.
constexpr size_t kMostReported = 6 * save_file::kReportedBytes + 1'000;

struct SaveBounds : StateTest {
    /// The file as the game wrote it, padded with blanks to `size` bytes: a sound save, but larger than any.
    void Inflate(const std::string& path, size_t size) const {
        // The same XOR both decodes and encodes. JSON allows blanks after its end, so size is the
        // only ground left for refusing the result. The file must exist and lie within the bound
        // before it is inflated, as Read is given that limit.
        std::string text = zuno::Utils::XOROperator(*files::Read(path, save_file::kMostBytes), kKey);
        text.resize(size, ' ');
        ASSERT_TRUE(files::Write(path, zuno::Utils::XOROperator(text, kKey)));
    }
};

TEST_F(SaveBounds, AFileLargerThanAnySaveIsSetAsideUnreadAndTheBackupTakesOver) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 5);
        Data().SetGold(500);
    });
    Launch();
    // The launch has already backed up 500 coins. This save puts 600 in the main file alone, so
    // finding 500 later proves that the backup was read.
    Data().AddGold(100);
    Data().SaveData();
    Quit();
    Inflate(DataFile(save_file::kName), save_file::kMostBytes + 1);
    Launch();
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(Data().Level(), 5);
    ASSERT_THAT(save_file::SetAsideFiles(Data().dataPath), SizeIs(1));
    EXPECT_EQ(files::SizeOf(save_file::SetAsideFiles(Data().dataPath)[0]), save_file::kMostBytes + 1);
    EXPECT_THAT(Events("ErrorDeserializeData"), SizeIs(1));
    Quit();

    // Without its main file, a backup larger than any save gives way to a new game.
    files::Remove(DataFile(save_file::kName));
    Inflate(DataFile(save_file::kBackUpName), save_file::kMostBytes + 1);
    Launch();
    EXPECT_EQ(Data().Level(), 1);
    EXPECT_THAT(save_file::SetAsideFiles(Data().dataPathBackUp), SizeIs(1));
    Quit();

    // One at the bound is still read.
    Inflate(DataFile(save_file::kName), save_file::kMostBytes);
    Launch();
    // This is still the one file from the first round; the file at the bound added none.
    EXPECT_THAT(save_file::SetAsideFiles(Data().dataPath), SizeIs(1));
}

TEST_F(SaveBounds, TheReportsOfADamagedFileAndOfTheBackupCarryOnlyTheStartOfTheirText) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 5);
        // The long list makes the sound backup large as well, so its report has to be cut just
        // like that of the damaged file.
        for (int i = 0; i < 8'000; ++i) data.ListDiscoveryID.push_back(fmt::format("discovery {}", i));
    });
    Launch();
    Quit();
    files::Write(DataFile(save_file::kName), std::string(100'000, 'x'));
    Launch();
    EXPECT_EQ(Data().Level(), 5);
    const auto damaged = Events("ErrorDeserializeData");
    const auto backUp = Events("UsingBackUpData");
    ASSERT_THAT(damaged, SizeIs(1));
    ASSERT_THAT(backUp, SizeIs(1));
    EXPECT_LE(damaged[0].size(), kMostReported);
    EXPECT_LE(backUp[0].size(), kMostReported);
}

TEST_F(SaveBounds, ALevelReachedAheadOfTheOnlySaveKeepsThatSave) {
    for (const std::string& backUp : {std::string(), std::string("not a save")}) {
        PlantSave([](GameData& data) {
            ReachLevel(data, 7);
            // The preferences remember level 99 while the file holds 7. A file behind the
            // remembered level normally gives way to the backup, but here there is no usable one.
            prefs::SetInt(pref_key::kCurrentPlayerLevel, 99);
        });
        files::Remove(DataFile(save_file::kBackUpName));
        if (!backUp.empty()) files::Write(DataFile(save_file::kBackUpName), backUp);
        // The log outlives a launch, so each round counts from what is already there.
        const size_t told = Logged("it is kept").size();
        Launch();
        EXPECT_EQ(Data().Level(), 7);
        EXPECT_EQ(prefs::GetInt(pref_key::kCurrentPlayerLevel), 7);
        EXPECT_NE(Data().GetCurrentTaskData("0_7_1"), nullptr);
        EXPECT_THAT(save_file::SetAsideFiles(Data().dataPath), IsEmpty());
        EXPECT_THAT(Logged("it is kept"), SizeIs(told + 1));
        Restart();
        EXPECT_EQ(Data().Level(), 7);
        // The first launch set the remembered level to 7, so the restart finds no gap and has
        // nothing to log.
        EXPECT_THAT(Logged("it is kept"), SizeIs(told + 1));
        Quit();
        files::Remove(DataFile(""));
    }
}

TEST_F(SaveBounds, EveryListOfAFloodedSaveIsBoundedAtLoadAndNotWrittenBack) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 7);
        // These entries alone make more than 3 MB of text, and the one at index 1 is "1_1_1",
        // which shows below that the start of the list is kept.
        for (int i = 0; i < 300'000; ++i) data.ListDiscoveryID.push_back(fmt::format("{}_{}_{}", i % 9, i, i % 7));
        for (int i = 0; i < 20'000; ++i) {
            // The keys repeat, here after 900, so fewer entries than the bound may remain; the
            // checks for such lists set only an upper limit.
            data.CurrentUnlockItemLevel.push_back({std::to_string(i % 900), "1"});
            data.ListDailyMission.push_back({std::to_string(i % 90), "1"});
            data.collectibles.push_back({.id = 1'000 + i, .amount = 1});
            data.ListInitItemIDs.push_back({.ItemIDRoots = "1_2_4", .DropIDs = {"1_1_1"}});
            data.decorationStates.push_back({.id = 1'000 + i, .skins = {0}});
        }
        data.ListInitItemIDs[0].DropIDs.assign(20'000, "1_1_1");
        data.decorationStates[0].skins.assign(20'000, 1);
        IngameItemData& producer = *data.IIDOnBoard.front();
        producer.DropItemPoint.assign(20'000, {"1_1_1", "5"});
        producer.CookingTime.assign(20'000, {.FoodId = "7_1_1", .Time = 10, .ResultId = "9_1_1"});
        producer.Type8SlotIDs.assign(20'000, "7_1_1");
    });
    Launch();
    const GameData& data = Data().GetGameData();
    EXPECT_EQ(data.ListDiscoveryID.at(1), "1_1_1");
    EXPECT_THAT(data.ListDiscoveryID, SizeIs(10'000));
    EXPECT_LE(data.CurrentUnlockItemLevel.size(), 1'000);
    EXPECT_LE(data.ListDailyMission.size(), 1'000);
    EXPECT_LE(data.collectibles.size(), 1'000);
    EXPECT_THAT(data.ListInitItemIDs, SizeIs(1'000));
    EXPECT_THAT(data.ListInitItemIDs[0].DropIDs, SizeIs(100));
    EXPECT_LE(data.decorationStates.size(), 1'000);
    EXPECT_LE(data.decorationStates[0].skins.size(), 100);
    for (const ItemPtr& item : data.IIDOnBoard) {
        EXPECT_LE(item->DropItemPoint.size(), 100);
        EXPECT_LE(item->CookingTime.size(), 100);
        EXPECT_LE(item->Type8SlotIDs.size(), 100);
    }
    EXPECT_THAT(Logged("discoveries holds 300000 entries"), SizeIs(1));
    Data().SaveData();
    Quit();
    // Both files must be small: neither the save nor the backup may carry the flood on to the next
    // launch.
    EXPECT_LT(files::SizeOf(DataFile(save_file::kName)), 1'000'000);
    EXPECT_LT(files::SizeOf(DataFile(save_file::kBackUpName)), 1'000'000);
}

}  // namespace
}  // namespace plume
