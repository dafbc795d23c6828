/*
 * Tests the panel that shows progress through a level's orders and through the milestone of the
 * current day. Open builds a save with a level, a day and a number of served orders, then opens
 * the panel from the board; Reopen does the last step again after a claim. Several tests plant
 * their own tables before Open, so that rewards and required levels are known. Claims are tapped
 * or called directly, and the results are read from the saved game data.
 */
#include "bridges/ads_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "restaurant/level/panel_level_controller.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

class LevelPanel : public BoardTest {
protected:
    /// Opens the panel from the board's top bar, with the first `ordersDone` orders of the level served.
    void Open(int level, int day, size_t ordersDone) {
        PlayBoard(level, {{"4_3", "3_1_1"}}, [=](GameData& data) {
            data.Day = day;
            const std::vector<std::string>& orders = Data().GetPlayerLevelData(level)->TaskRequire;
            // The limit lets a caller ask for more orders than the level has, which is how kAll
            // means all of them.
            for (size_t i = 0; i < std::min(ordersDone, orders.size()); ++i) data.DoneTasks.push_back(orders[i]);
        });
        Reopen();
    }

    void Reopen() {
        Wait(1);
        Tap("OnClickLevelBtn");
        Wait(0.6);
    }

    static PanelLevelController& Panel() { return *Ref(FindByType<PanelLevelController>()); }
    static constexpr size_t kAll = 99;
};
using LevelPanelShots = LevelPanel;

// The three rewards take different paths: "Coin" is no item and is only logged, 206_4_2 turns into
// gems, and 3_1_2 goes into the item queue.
constexpr const char* kOneMilestone = R"([{"ID": 1, "LevelRequire": [3, 5, 7], "IconID": "day_1", "Rewards": [
    {"Key": "Coin", "Value": "9"}, {"Key": "206_4_2", "Value": "2"}, {"Key": "3_1_2", "Value": "1"}]}])";

TEST_F(LevelPanelShots, ShowsHowFarTheLevelAndTheDayHaveCome) {
    PlantRemoteValue("Milestones_Data", kOneMilestone);
    Open(5, 1, 3);
    // Three of the level's four orders are served, hence 3/4 and a bar at 0.75. At level 5 the
    // milestone's levels 3, 5 and 7 show as passed, current and locked, from left to right.
    EXPECT_EQ(TextOf("Progress"), "3/4 5");
    EXPECT_FLOAT_EQ(Panel().imgProgressBar->fillAmount, 0.75f);
    EXPECT_LT(PointOf("Passed").x, PointOf("Current").x);
    EXPECT_LT(PointOf("Current").x, PointOf("Locked").x);
    EXPECT_FALSE(Sees("OnBtnLevelUpClick") || Sees("OnBtnClaimMilestoneClick"));
    Shoot("level_panel");

    // The buttons are hidden, so the handlers are called directly: they must refuse by themselves,
    // leaving the day and the scene as they were.
    Panel().OnBtnClaimMilestoneClick();
    Panel().OnBtnLevelUpClick();
    Wait(3);
    EXPECT_EQ(Data().GetGameData().Day, 1);
    EXPECT_EQ(scenes::ActiveName(), "Merge");

    Tap("OnBtnPlayMergeClick");
    Wait(0.6);
    EXPECT_FALSE(Sees("PanelLevelController") || Data().showPopup);
}

TEST_F(LevelPanel, AMilestonePaysOnceAndSkipsWhatIsNoItem) {
    PlantRemoteValue("Milestones_Data", kOneMilestone);
    // Level 8 is beyond the milestone's last level, 7, so the reward can be claimed at once.
    Open(8, 1, 0);
    const int gems = Data().Gem();
    const int coins = Data().Gold();
    Tap("OnBtnClaimMilestoneClick");
    // A second call straight after the tap must pay nothing more; the sums below allow for one
    // payment only.
    Panel().OnBtnClaimMilestoneClick();
    EXPECT_EQ(Data().Gem(), gems + 2 * ResourceHelper::GemItem[1]);
    EXPECT_EQ(Data().Gold(), coins);
    EXPECT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_EQ(Data().GetGameData().Day, 2);
    EXPECT_FALSE(Logged("Coin x 9").empty());

    Reopen();
    EXPECT_FALSE(Sees("Road")) << "the second day has no milestone";
    EXPECT_TRUE(SeesText("Level 8"));
}

TEST_F(LevelPanelShots, AVideoDoublesTheMilestoneOnlyWhenItIsWatched) {
    Open(8, 2, 0);
    Shoot("level_milestone");
    Quit();
    // Planted only now, so that the picture above shows the game's own milestones while the claims
    // below use known rewards.
    PlantRemoteValue("Milestones_Data", kOneMilestone);
    Open(8, 1, 0);
    Tap("OnBtnClaimMilestoneX2Click");
    AbandonVideo(*this);
    Wait(3);
    EXPECT_EQ(Data().GetGameData().Day, 1);

    Tap("OnBtnClaimMilestoneX2Click");
    WatchVideo(*this);
    Wait(1);
    // The single 3_1_2 of the milestone arrives twice, and the day moves on once.
    EXPECT_EQ(Data().CountItemInQueue(), 2);
    EXPECT_EQ(Data().GetGameData().Day, 2);
    EXPECT_FALSE(Sees("PanelLevelController"));
}

TEST_F(LevelPanelShots, FromLevelFiveAVideoDoublesTheLevelUp) {
    Open(4, 1, kAll);
    EXPECT_FALSE(Sees("OnBtnLevelUpx2Click"));
    Tap("OnBtnLevelUpClick");
    ASSERT_TRUE(WaitUntil([] { return Data().Level() == 5; }));
    EXPECT_EQ(Data().CountItemInQueue(), 1);
    Quit();

    Open(5, 2, kAll);
    Shoot("level_up");
    // Thirty views are reported as completed beforehand to show that the button still works after
    // many of them.
    for (int view = 0; view < 30; ++view) Ads().OnWatchAdsCompleted("LevelUpx2");
    Wait(1);
    ASSERT_TRUE(CanTap("OnBtnLevelUpx2Click")) << "the panel asks for no quota";
    Tap("OnBtnLevelUpx2Click");
    WatchVideo(*this);
    ASSERT_TRUE(WaitUntil([] { return Data().Level() == 6; }));
    EXPECT_EQ(Data().CountItemInQueue(), 1 + 2);
}

TEST_F(LevelPanel, ALevelThatAsksForNoOrderOffersItsLevelUp) {
    std::vector<PlayerLevelData> levels;
    // PlantSave is used here for its callback, in which the level rows can be read and copied; the
    // save itself is left unchanged. Index 2 is then the row of level 3, planted without orders.
    PlantSave([&](GameData&) { levels.assign(Data().PlayerLevelDatas().begin(), Data().PlayerLevelDatas().end()); });
    levels.at(2).TaskRequire.clear();
    PlantRemoteValue("Level_Data", ToJson(levels));
    Open(3, 1, 0);
    // No orders served out of none must show as a full bar, a case that a plain division of 0 by 0
    // would not give.
    EXPECT_FLOAT_EQ(Panel().imgProgressBar->fillAmount, 1);
    EXPECT_FALSE(Sees("GrayBtnLeveUp"));
    Tap("OnBtnLevelUpClick");
    EXPECT_TRUE(WaitUntil([] { return Data().Level() == 4; }));
}

TEST_F(LevelPanelShots, TheLastLevelSaysThatAllIsDone) {
    Open(43, 13, kAll);
    EXPECT_TRUE(Sees("AllDone"));
    EXPECT_FALSE(Sees("OnBtnLevelUpClick"));
    Shoot("level_all_done");
}

}  // namespace
}  // namespace plume
