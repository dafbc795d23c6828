/*
 * Checks how stored remote values replace the built-in tables and which analytics events the
 * service records. Values are planted before the launch because the game takes them up as it
 * starts. The analytics tests then log through the service and read back the recorded events or
 * the counters kept in the preferences, often across relaunches.
 */
#include "bridges/firebase_service_controller.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "stand_ins/local_analytics.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using RemoteTables = StateTest;

TEST_F(RemoteTables, AValueThatIsEmptyOrDoesNotParseGivesWayToTheBuiltInTable) {
    PlantRemoteValue("Item_Data", "");
    // This text breaks off in the middle of the list, while the levels below are valid JSON but an
    // object instead of a list. The empty list of discoveries is a proper value and is taken.
    PlantRemoteValue("task_data", R"([{"TaskID":"0_1_1"},)");
    PlantRemoteValue("Level_Data", R"({"Level":1})");
    PlantRemoteValue("DiscoveryList", "[]");
    Launch();
    EXPECT_NE(Data().GetItemDataBase("1_2_4"), nullptr);
    EXPECT_TRUE(Data().TaskConditionContainItem("3_1_3"));
    EXPECT_THAT(Data().DiscoveryList, IsEmpty());
    EXPECT_THAT(Logged("does not parse"), SizeIs(2));
    // The fetch counts as completed even when it fails, so code waiting for it is not held up
    // offline.
    EXPECT_TRUE(WaitUntil([] { return Firebase().isCompleted; }));
    EXPECT_THAT(Logged("cant fetch remote config"), SizeIs(1));
}

TEST_F(RemoteTables, TestModeIgnoresOnlyTheBalanceTables) {
    options.settingsPatch = R"({"remoteConfigTestMode":true})";
    PlantRemoteValue("DiscoveryList", "[]");
    PlantRemoteValue("version_data", R"({"androidVersion":"99"})");
    Launch();
    // The planted empty list is ignored, while the planted version 99 still makes the version
    // check fail.
    EXPECT_FALSE(Data().DiscoveryList.empty());
    EXPECT_FALSE(Data().CheckVersion());
}

using Analytics = StateTest;

TEST_F(Analytics, ATestDeviceSendsNoOnboardingOrAdEvents) {
    PlantRemoteValue("test_ids", R"({"ids":["desk"]})");
    // Ids are compared with regard to case: "desk" is on the list and stays silent, "DESK" is not
    // and is recorded.
    for (const std::string device : {"desk", "DESK"}) {
        options.settingsPatch = R"({"deviceId":")" + device + "\"}";
        Launch();
        Firebase().LogUserGuideByStep(device);
        Firebase().LogShowRewardVideoComplete("Ad_Gem");
        Quit();
    }
    EXPECT_THAT(Events("UserGuideByStep"), ElementsAre(R"({"source_user_guide":"DESK"})"));
    EXPECT_THAT(Events("level_adreward"), SizeIs(2));
}

TEST_F(Analytics, TimeOnALevelOrAnOrderIsCountedOnceHoweverOftenItStarts) {
    PlantSave([](GameData& data) { ReachLevel(data, 7); });
    Launch();
    const auto playTenSeconds = [this] {
        Firebase().LogStartLevel();
        Firebase().LogStartTaskItem("0_7_1");
        Wait(10.3);
    };
    // Three rounds of 10.3 seconds make 30.9, reported as 30. The 5000 seconds away add nothing.
    playTenSeconds();
    playTenSeconds();
    Restart(5000);
    playTenSeconds();
    Firebase().LogFinishTaskItem("0_7_1");
    Firebase().LogWinLevel();

    EXPECT_THAT(Events("start_level_7"), ElementsAre("{}"));
    EXPECT_THAT(Events("start_level"), testing::AllOf(SizeIs(3), testing::Each(R"({"level":7})")));
    EXPECT_THAT(Events("level_start_day"), ElementsAre(R"({"Levelname":"7 : 0"})"));
    EXPECT_THAT(Events("level_time"), ElementsAre(R"({"Levelname":"7:30"})"));
    EXPECT_THAT(Events("task_start"), SizeIs(1));
    EXPECT_THAT(Events("task_complete_time"), ElementsAre(R"({"Idtask":"0_7_1 : 30"})"));
}

TEST_F(Analytics, DaysPlayedGrowOnlyWhenTheDaysSinceTheFirstLaunchDo) {
    const auto comeBackAfter = [this](double days) {
        Restart(days * DateTime::kSecondsPerDay);
        Wait(0.5);
        return std::pair(prefs::GetInt("retent_date"), prefs::GetInt("days_played"));
    };
    EXPECT_EQ(comeBackAfter(0), std::pair(0, 2));
    EXPECT_EQ(comeBackAfter(1.1), std::pair(1, 3));
    EXPECT_EQ(comeBackAfter(0.5), std::pair(1, 3));
    // The days add up to 1.6, then -8.4 here and 4.6 next. Turning the clock back changes neither
    // number, and the jump from day 1 to day 4 counts as one more day played.
    EXPECT_EQ(comeBackAfter(-10), std::pair(1, 3));
    EXPECT_EQ(comeBackAfter(13), std::pair(4, 4));
    EXPECT_THAT(*files::Read(DataFile(LocalAnalytics::kFileName)), testing::HasSubstr(R"("retent_type","value":"4")"));
}

TEST_F(Analytics, TheLocalFileStaysBounded) {
    Launch();
    // Five million characters in all; the oldest events have to go, and the one logged last must
    // survive.
    for (int i = 0; i < 100; ++i) Firebase().LogUsingBackUpData(std::string(50'000, 'x'));
    Firebase().LogErrorBoard();
    EXPECT_LE(files::Read(DataFile(LocalAnalytics::kFileName))->size(), EventFile::kMaxBytes);
    EXPECT_THAT(Events("NoItemOnBoard"), SizeIs(1));
}

}  // namespace
}  // namespace plume
