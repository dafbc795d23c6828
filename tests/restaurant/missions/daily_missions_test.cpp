/*
 * Tests the daily missions panel and the chests earned by claiming missions. Open writes progress
 * and the number of claimed chests into the save before the board starts, then opens the panel;
 * Row and Panel give direct access to handlers that a tap could not reach. The tests follow claims
 * into coins, gems, energy and the item queue, and check where a mission leads and what midnight
 * resets.
 */
#include "foundation/data/data_controller.h"
#include "restaurant/missions/daily_mission_btn.h"
#include "restaurant/missions/daily_mission_panel_controller.h"
#include "restaurant/missions/daily_mission_ui_item.h"
#include "restaurant/state/daily_missions_controller.h"
#include "tests/support/game/board_test.h"
#include "tests/support/game/restaurant.h"

namespace plume {
namespace {

class Missions : public BoardTest {
protected:
    /// Opens the panel on the board at level 12, with that progress on missions 1, 2 and so on.
    void Open(const std::vector<int>& progress, int chestsClaimed = 0) {
        PlayBoard(12, {{"4_3", "3_1_1"}}, [&](GameData& data) {
            // Mission IDs count from one and the vector from zero. Progress is stored as text, and
            // missions beyond the vector's end are not touched; -1 stands for a mission already
            // claimed.
            for (int id = 1; id <= std::ssize(progress); ++id)
                DailyMissions().GetDailyMissionsSave(id)->Value = std::to_string(progress[id - 1]);
            data.DailyMissionMilstone = chestsClaimed;
        });
        Tap("DailyMissionBtn");
        Wait(0.6);
    }

    static DailyMissionPanelController& Panel() { return *Ref(FindByType<DailyMissionPanelController>()); }
    // Finds a row by mission ID, not by its place on screen: the list keeps its order even when a
    // claimed row moves to the end.
    static DailyMissionUIItem& Row(int id) { return *Panel().DailyMissionUIItems.at(id - 1); }
};
using MissionsShots = Missions;

TEST_F(Missions, AFinishedMissionPaysOnceAndGoesToTheEnd) {
    Open({1, 0, 40, 120, 4});
    EXPECT_TRUE(Sees("MissionNotification"));
    EXPECT_EQ(Row(mission::kServeOrder).node().SiblingIndex(), 0);
    // At level 12 this makes 5 * 12 = 60 coins.
    EXPECT_EQ(Row(mission::kLogIn).txtReward->GetText(), "60") << "5 coins for each level";

    const int coins = Data().Gold();
    const int gems = Data().Gem();
    const int energy = Data().Energy();
    // The three taps claim the three finished missions one after another. The direct calls that
    // follow must add nothing to the totals, which are read only after a restart and so from the
    // save.
    for (int claim = 0; claim < 3; ++claim) {
        Tap("OnBtnClaimClick");
        Wait(0.3);
    }
    Row(mission::kLogIn).OnBtnClaimClick();
    Row(mission::kSpendEnergy).OnBtnClaimClick();
    EXPECT_EQ(Row(mission::kServeOrder).node().SiblingIndex(), 9);
    EXPECT_EQ(Row(mission::kServeOrder).txtCount->GetText(), "4/4");
    EXPECT_EQ(Events("StartDailyMission").size(), 1U);

    Kill();
    Play("Merge");
    EXPECT_EQ(Data().Gold(), coins + 60);
    EXPECT_EQ(Data().Gem(), gems + 2);
    EXPECT_EQ(Data().Energy(), energy + 20);
    EXPECT_EQ(DailyMissions().CountClaimed(), 3);
}

TEST_F(MissionsShots, OnlyTheChestThatIsDuePays) {
    // Five missions are claimed and one chest is taken, which leaves the second chest due.
    Open({-1, -1, 40, 120, 1, -1, -1, -1}, 1);
    Shoot("missions");
    // Chest numbers count from one: 1 is already taken and 3 is not yet earned, so 2, absent from
    // this list, is the one that may pay.
    for (const int notDue : {0, 1, 3, 6}) Panel().OnMilestoneRewardClick(notDue);
    EXPECT_EQ(Data().CountItemInQueue(), 0);

    Tap("OnMilestoneRewardClick");
    Panel().OnMilestoneRewardClick(3);
    ASSERT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_EQ(Data().GetGameData().ListItemInQueue[0]->ID, "203_7_1");
    EXPECT_EQ(Data().GetGameData().DailyMissionMilstone, 2);
    EXPECT_FALSE(Sees("OnMilestoneRewardClick")) << "the third needs six claims";

    Tap("OnHide");
    Wait(2);
    Shoot("missions_button");
}

TEST_F(Missions, GoLeadsToTheSceneOfTheMission) {
    Open({});
    KeepOffersQuiet();
    // The sequence covers staying in the current scene, changing to the other one, staying there,
    // and coming back.
    for (const auto& [id, scene] : {std::pair{mission::kMerge, "Merge"},
                                    {mission::kBuySkin, "Decoration"},
                                    {mission::kBuySkin, "Decoration"},
                                    {mission::kServeOrder, "Merge"}}) {
        Row(id).OnBtnFindClick();
        Wait(5);
        EXPECT_EQ(scenes::ActiveName(), scene) << id;
        EXPECT_FALSE(Sees("DailyMissionPanelController"));
        // Going to a scene closes the panel, so it is opened again for the next round.
        FindByType<DailyMissionBtn>()->OnBtnClick();
    }
}

TEST_F(Missions, AnOpenPanelStartsOverAtMidnight) {
    Open({-1, -1, 100}, 1);
    EXPECT_TRUE(TextOf("TimeLeft").starts_with("14:59:"));
    // Just under 15 hours are left. Being away for 15 hours less 30 seconds leaves under half a
    // minute, so the 35 seconds of waiting cross midnight with the panel open.
    Away(15 * 3600 - 30);
    Wait(35);
    EXPECT_TRUE(TextOf("TimeLeft").starts_with("23:59:"));
    EXPECT_FALSE(Sees("Claimed") || Sees("ChestClaimed"));
    // After the reset the login mission can be claimed again at once, while energy has to be spent
    // anew.
    EXPECT_TRUE(Row(mission::kLogIn).btnClaim->IsActive());
    EXPECT_FALSE(Row(mission::kSpendEnergy).btnClaim->IsActive());
}

}  // namespace
}  // namespace plume
