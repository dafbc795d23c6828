/*
 * Takes the save through its whole life: first writing, backup, damage, unreadable files, failing
 * writes and the passing of days. Most tests start from PlayTwoLevels, which leaves the backup and
 * the main file at different levels and gold, so the values after a launch tell which file was
 * used. A damaged file is set aside and replaced by the backup, while a file that exists but
 * cannot be read stops the launch and must stay untouched. Quit and Kill end a run between
 * launches, and faults injected into the file layer stand in for a failing disk.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/save_file.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kNewGameGold = 100;

struct Save : StateTest {
    // This runs before the base class is torn down, so a fault left by a test that ended early
    // cannot reach the cleanup or the next test.
    ~Save() override { files::InjectFaults({}); }

    // XOR undoes itself, so the same call turns a file's bytes back into JSON.
    static std::string Scrambled(const std::string& text) { return zuno::Utils::XOROperator(text, "tallowpin"); }

    /// Leaves a backup at level 5 with 500 coins, and a main file at level 6 with 600.
    void PlayTwoLevels() {
        PlantSave([](GameData& data) {
            ReachLevel(data, 5);
            Data().SetGold(500);
        });
        // This launch backs up the planted save. The SaveData below writes the main file alone,
        // which is what makes the two differ.
        Launch();
        Data().SetLevel(6);
        Data().SetGold(600);
        Data().SaveData();
        Quit();
    }

    /// Every name in the data folder, with the content of the regular files: read past the game's own reader.
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> found;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(DataFile("x")).parent_path())) {
            std::ostringstream content;
            // Pipes must be skipped, because opening one that has no writer would block the test.
            // A file that may not be opened counts as empty.
            if (entry.is_regular_file()) content << std::ifstream(entry.path()).rdbuf();
            found[entry.path().filename()] = content.str();
        }
        return found;
    }

    /// Launching fails with a complaint that holds the text, before the game has begun.
    void ExpectRefusal(const std::string& complaint) {
        try {
            // Reaching the next line means that nothing was thrown. An exception of another type
            // is not caught here and fails the test by itself.
            Launch();
            ADD_FAILURE() << "it started";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
        Kill();
    }
};

TEST_F(Save, ANewGameIsWrittenAtOnceAndBackedUpAtTheNextLaunch) {
    Launch();
    EXPECT_EQ(Data().Gold(), kNewGameGold);
    EXPECT_EQ(Data().Gem(), 30);
    EXPECT_NE(Data().GetCurrentTaskData("0_1_1"), nullptr);
    EXPECT_EQ(Data().GetGameData().ListDailyMission.at(0), (KeyValue{"1", "1"}));
    EXPECT_FALSE(files::Exists(Data().dataPathBackUp));
    // The run is killed without a save of its own, so an equal state after the next launch proves
    // that the first launch had written it.
    const std::string first = ToJson(Data().GetGameData());

    Kill();
    Launch();
    EXPECT_EQ(ToJson(Data().GetGameData()), first);
    EXPECT_TRUE(files::Exists(Data().dataPathBackUp));
}

// The comparison is byte for byte, so the order of the keys and the form of the numbers are fixed
// too. In the last check the final "a" is the fifth unit and meets the first key byte again: 0x61
// ^ 0x01 is 0x60, a backquote. Were the emoji one unit, it would meet the second byte and become
// "c".
TEST_F(Save, TheFileHasItsFixedFormat) {
    Launch();
    GameData data;
    // The InstanceID is overwritten because the expected text needs a fixed one.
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
    // The bytes follow from the index, so every run sees the same noise; the largest square, 4095
    // × 4095, still fits an int.
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>(i * i / 7);
    const std::string board = R"("IIDOnBoard":[{"ID":"1_1_1"}])";

    // The first eight contents fail while they are decoded: empty, cut in half, noise, wrong key,
    // no object, nested 20,000 deep, a null item, a level out of range. The last three decode but
    // are refused, for having no board, level 0, or a level below the 5 that the previous round
    // left in the preferences.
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
        // The newest file set aside comes last in the list, and it must hold the refused content
        // unchanged.
        EXPECT_TRUE(files::Read(save_file::SetAsideFiles(Data().dataPath).back()) == content);
        Quit();
    }
    EXPECT_THAT(Logged("System.Exception :"), SizeIs(8));
    EXPECT_THAT(Logged("data is invalid"), SizeIs(3));
    EXPECT_THAT(Events("LevelEqual0"), SizeIs(1));
}

TEST_F(Save, AMissingFileGivesYesterdaysBackupItsNewDay) {
    PlantSave([](GameData& data) { data.BuyEnergyByGem = 2; });
    Launch();
    // The launch above made a backup with a count of 2. With the main file gone, the next day's
    // launch has to load that backup and still apply the daily reset to it.
    files::Remove(Data().dataPath);
    Restart(DateTime::kSecondsPerDay);
    EXPECT_THAT(Events("UsingBackUpData"), SizeIs(1));
    EXPECT_EQ(Data().GetGameData().BuyEnergyByGem, 0);
}

TEST_F(Save, ANewGameAfterLosingBothFilesIsAcceptedFromThenOn) {
    PlayTwoLevels();
    files::Remove(DataFile("data.dat"));
    // This backup can be decoded but has no board, so neither file is usable.
    files::Write(DataFile("dataBackUp.dat"), Scrambled(R"({"Level":5})"));
    Launch();
    EXPECT_EQ(Data().Gold(), kNewGameGold);
    EXPECT_THAT(save_file::SetAsideFiles(Data().dataPathBackUp), SizeIs(1));
    EXPECT_THAT(Events("NoItemOnBoard"), SizeIs(1));

    Data().SetGold(7);
    Data().SaveData();
    Restart();
    // The lost game had reached level 6. Were that level still remembered, the new save at level 1
    // would look outdated and be refused.
    EXPECT_EQ(Data().Gold(), 7);
}

TEST_F(Save, AFileThatIsThereButCannotBeReadStopsTheGameAndChangesNothing) {
    PlayTwoLevels();
    const auto toFolder = [](const std::string& path) {
        files::Remove(path);
        std::filesystem::create_directory(path);
    };
    const auto toPipe = [](const std::string& path) {
        // The old file has to go first, as mkfifo fails on a name that is taken. Opening such a
        // pipe for reading would hang, so the game must notice it beforehand.
        files::Remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    };
    const auto toNoOnesToRead = [](const std::string& path) { chmod(path.c_str(), 0); };
    const auto toNotOurs = [](const std::string&) {
        // The fault hits only reads of the .dat files, so the rest of the launch goes on as usual
        // until it gets to them.
        files::InjectFaults([](files::Step step, const std::string& path) {
            return step == files::Step::Read && path.ends_with(".dat");
        });
    };
    struct Case {
        std::vector<std::string> names;
        std::function<void(const std::string&)> spoil;
    };
    // An unreadable backup is enough to stop the launch, even beside a sound main file.
    std::vector<Case> cases{{{"data.dat"}, toPipe},
                            {{"data.dat"}, toFolder},
                            {{"dataBackUp.dat"}, toPipe},
                            {{"data.dat", "dataBackUp.dat"}, toNotOurs}};
    if (geteuid() != 0) {
        cases.push_back({{"data.dat", "dataBackUp.dat"}, toNoOnesToRead});
    } else {
        fmt::print("Run as root, which reads any file: files of another user are stood in for by an injected fault\n");
    }
    for (const Case& test : cases) {
        // Taken before the files are spoiled, this copy is what they are restored from at the end
        // of the round.
        const std::map<std::string, std::string> good = Folder();
        for (const std::string& name : test.names) test.spoil(DataFile(name));
        const std::map<std::string, std::string> before = Folder();
        ExpectRefusal("cannot read the save " + DataFile(test.names.front()));
        EXPECT_EQ(Folder(), before) << test.names.front();

        // The faults must be lifted before the launch below, and each spoiled name removed before
        // it is written, since a folder or a pipe may stand there.
        files::InjectFaults({});
        for (const std::string& name : test.names) {
            files::Remove(DataFile(name));
            files::Write(DataFile(name), good.at(name));
        }
        Launch();
        // Level 6 with 600 coins comes from the main file: the refusal did not fall back to the
        // older backup.
        EXPECT_EQ(std::pair(Data().Level(), Data().Gold()), std::pair(6, 600)) << test.names.front();
        Quit();
    }
    EXPECT_THAT(Events("ErrorDeserializeData"), IsEmpty());
}

TEST_F(Save, ADeviceIdThatIsThereButCannotBeReadStopsTheGameAndIsLeftAsItIs) {
    PlayTwoLevels();
    const std::string path = DataFile("device_id");
    for (const auto& spoil : std::vector<std::function<void()>>{
             [&path] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
             [&path] { std::filesystem::create_directory(path); },
         }) {
        files::Remove(path);
        spoil();
        const std::map<std::string, std::string> before = Folder();
        ExpectRefusal("cannot read the device id " + path);
        EXPECT_EQ(Folder(), before);
        EXPECT_TRUE(files::WhyUnreadable(path)) << "it was replaced";
    }
    files::Remove(path);
    // A missing id does not stop the launch; only one that is there and cannot be read does.
    Launch();
    EXPECT_EQ(Data().Level(), 6);
}

TEST_F(Save, ASaveKeyThatIsNoNineLettersIsRefusedAtStart) {
    // Each entry is a raw JSON value, so numbers and null are tried as well. The last one has nine
    // characters, but one of them is a blank.
    for (const std::string key : {R"("")", R"("é")", "5", "null", R"("tallowpin!")", R"("tallow pi")"}) {
        options.settingsPatch = R"({"saveKey": )" + key + "}";
        ExpectRefusal("the setting saveKey");
    }
    EXPECT_FALSE(files::Exists(DataFile("data.dat")));
}

TEST_F(Save, EveryFileSetAsideIsKeptUpToTheLastFew) {
    PlayTwoLevels();
    std::vector<std::string> spoiled;
    for (int round = 0; round < 7; ++round) {
        // Damaged, or sound but with no board; some in the same second as the one before.
        spoiled.push_back(round % 2 == 0 ? fmt::format("not a save {}", round)
                                         : Scrambled(fmt::format(R"({{"Level":{}}})", round)));
        files::Write(DataFile("data.dat"), spoiled.back());
        Launch();
        EXPECT_EQ(Data().Gold(), 500);
        Quit();
        // The clock moves on after rounds 0, 3 and 6, so rounds 1 to 3 share one second and 4 to 6
        // another. Time alone cannot tell these files apart, yet none may replace another and
        // their order must hold.
        if (round % 3 == 0) options.now = options.now.value() + 60;
    }
    std::vector<std::string> kept;
    for (const std::string& path : save_file::SetAsideFiles(DataFile("data.dat"))) {
        EXPECT_THAT(path, testing::EndsWith(".rejected"));
        kept.push_back(files::Read(path).value_or("?"));
    }
    // The order is from oldest to newest, and only the oldest are dropped beyond the limit.
    EXPECT_EQ(kept, std::vector(spoiled.end() - save_file::kRejectedKept, spoiled.end()));
    EXPECT_THAT(save_file::SetAsideFiles(DataFile("dataBackUp.dat")), IsEmpty());
}

TEST_F(Save, AFolderInTheWayOfATemporaryNameStopsNoSaveAndLeftoversAreCleared) {
    PlayTwoLevels();
    for (const char* name : {"data.dat.tmp", "dataBackUp.dat.tmp", "preferences.json.tmp"}) {
        // Folders at these names would make a writer fail that always used the same temporary
        // name.
        std::filesystem::create_directory(DataFile(name));
    }
    std::ofstream(DataFile("data.dat.writing-Ab12Cd.tmp")) << "half a save";
    std::ofstream(DataFile("other.Qq1Qq1.tmp")) << "not the game's";
    Launch();
    Data().SetGold(700);
    prefs::SetInt("mark", 1);
    Data().SaveData();
    // The run is killed right after the save, so the values below come from what SaveData itself
    // put on disk.
    Kill();
    Launch();
    EXPECT_EQ(Data().Gold(), 700);
    EXPECT_EQ(prefs::GetInt("mark"), 1);
    // Only regular files count here, so the folders may stay. The leftover of the game's own
    // writer must be gone, while the file that does not carry its name pattern is kept.
    for (const auto& [name, content] : Folder()) {
        EXPECT_FALSE(name.ends_with(".tmp") && std::filesystem::is_regular_file(DataFile(name)) &&
                     name != "other.Qq1Qq1.tmp")
            << name;
    }
    EXPECT_EQ(files::Read(DataFile("other.Qq1Qq1.tmp")), "not the game's");
}

TEST_F(Save, AFailureAtAnyStepOfALevelUpsSaveLeavesTheOldStateOrTheNew) {
    // Four steps belong to the save and four to the preferences written after it. If either gains
    // or loses a step, this number has to follow.
    constexpr int kStepsOfSaveAndPreferences = 8;
    for (const bool staysBroken : {false, true}) {
        for (int failing = 0; failing < kStepsOfSaveAndPreferences; ++failing) {
            Launch();
            Data().AddGold(1);  // so that the old state is not the backup's
            Data().SaveData();
            const std::pair old(Data().Level(), Data().Gold());
            // Level and gold change together, so a state that mixes old and new would show in the
            // pair.
            Data().SetLevel(old.first + 1);
            Data().AddGold(50);

            int step = 0;
            files::InjectFaults(
                [&](files::Step, const std::string&) { return staysBroken ? step++ >= failing : step++ == failing; });
            Data().SaveData();
            Kill();
            files::InjectFaults({});
            // This proves that the chosen step was reached; otherwise the round would have tested
            // no failure at all.
            ASSERT_GT(step, failing);

            Launch();
            // From step 4 on the save is already in place and only the preferences fail. Eight of
            // the sixteen rounds therefore level up, and the game climbs from level 1 to 9.
            const bool wasWritten = failing >= kStepsOfSaveAndPreferences / 2;
            EXPECT_EQ(std::pair(Data().Level(), Data().Gold()),
                      wasWritten ? std::pair(old.first + 1, old.second + 50) : old);
            Kill();
        }
    }
    // A remembered level ahead of the file would have had the file refused, so the preferences may
    // not be updated when the save has failed.
    EXPECT_THAT(Logged("data is invalid"), IsEmpty());
}

TEST_F(Save, EnergyComesBackWhileAwayAndIsLostWhenTheClockIsSetBack) {
    struct Case {
        int energy;
        double away;
        int expected;
        bool stampMoves;
    };
    // One energy takes 120 seconds: 3600 bring 30, up to the limit of 100, and 119 bring none. An
    // amount above the limit is left alone. With the clock set back, 250 seconds cost two whole
    // units, and the loss stops at 0. The stamp moves to the present only when energy was added.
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
    // One value lives in the save and the other in the preferences, and the reset has to reach
    // both.
    const auto daily = [] {
        return std::pair(Data().GetGameData().BuyEnergyByGem, prefs::GetInt(pref_key::DailyOfferPack(3)));
    };
    Launch();
    // The day of the month is higher than at the first launch although the date is earlier, so
    // comparing days alone would wrongly reset the data.
    Restart(-18.0 * DateTime::kSecondsPerDay);  // 20 February: a later day of an earlier month
    EXPECT_EQ(daily(), std::pair(2, 1));
    // 19 days after 18 back is one day past the first launch, a new day by any measure.
    Restart(19.0 * DateTime::kSecondsPerDay);
    EXPECT_EQ(daily(), std::pair(0, 0));
}

}  // namespace
}  // namespace plume
