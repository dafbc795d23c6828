/*
 * Checks the button that hands out queued reward items and the two free gifts that add to that
 * queue. The queue tests plant items in the save, tap the button and look at the board; others
 * check that it keeps clear of the finish-all button. The gift tests play or abandon a video and
 * count the queue, since a gift is paid there and not onto the board.
 */
#include "bridges/ads_controller.h"
#include "restaurant/character/character_gift.h"
#include "tests/board/panels/panel_test.h"

namespace plume {
namespace {

using RewardQueue = PanelTest;

TEST_F(RewardQueue, ItemsComeOutOneATapInTheirOrder) {
    OpenBoard([](GameData& data) { data.ListItemInQueue = {MakeItem("3_1_1"), MakeItem("5_1_2")}; });
    EXPECT_EQ(TextOf("ItemInQueueController"), "2");
    Press("ItemInQueueController");
    EXPECT_EQ(Data().CountItem("3_1_1"), 1);
    // The number is shown only for more than one item: "2" at first, nothing for the last one, and
    // no button once the queue is empty.
    EXPECT_EQ(TextOf("ItemInQueueController"), "");
    Press("ItemInQueueController");
    EXPECT_EQ(Data().CountItem("5_1_2"), 1);
    EXPECT_FALSE(Sees("ItemInQueueController"));
}

TEST_F(RewardQueue, TheButtonMakesWayForTheFinishAllButtonWheneverThatComes) {
    PlayBoard(1, {{"4_1", "3_1_2"}, {"4_2", "3_1_2"}},
              [](GameData& data) { data.ListItemInQueue = {MakeItem("1_1_1")}; });
    const auto apart = [this] {
        return !Find("ItemInQueueController")->CanvasRect().Overlaps(Find("OnBtnFinishAllTaskCick")->CanvasRect());
    };
    Drag({"4_1", "4_2"});
    Settle();
    Tap("OnBtnFinishClick");
    ASSERT_TRUE(WaitUntil([this] { return Sees("OnBtnFinishAllTaskCick"); }, 3));
    // Gives the queue button time to move aside before the two rectangles are compared.
    Wait(0.5);
    EXPECT_TRUE(apart());
    EXPECT_EQ(Find("ItemInQueueController")->position, (Vec2{1, -80}));
}

TEST_F(RewardQueue, AButtonMadeBesideTheFinishAllButtonStandsAsideOfIt) {
    PlayBoard(4, {{"6_5", "4_2_4"}}, [](GameData& data) {
        data.ListItemInQueue = {MakeItem("3_1_2")};
        // The tasks are copied to the done list before the current list is cleared, or they would
        // be lost. With all of them done in the save, the finish-all button is there from the
        // start and the queue button has another resting place than in the test above.
        data.DoneTasks.insert(data.DoneTasks.end(), data.CurrentTasks.begin(), data.CurrentTasks.end());
        data.CurrentTasks.clear();
    });
    Wait(1);
    const Node& button = *Find("ItemInQueueController");
    EXPECT_EQ(button.position, (Vec2{-18, 15}));
    EXPECT_FALSE(button.CanvasRect().Overlaps(Find("OnBtnFinishAllTaskCick")->CanvasRect()));
}

class BoardGift : public PanelTest {
protected:
    void SetUp() override {
        OpenBoard([](GameData& /*data*/) {});
        // Each test starts about half a second after the gift appears, so the waits of 16 and then
        // 5 seconds fall on either side of its twenty.
        ASSERT_TRUE(WaitUntil([this] { return SeesGift(); }));
        Wait(0.5);
    }
    bool SeesGift() const { return Sees("OnClickFreeGift"); }
};

TEST_F(BoardGift, ShowsForTwentySecondsAndItsCooldownOutlastsARestart) {
    Wait(16);
    EXPECT_TRUE(SeesGift());
    Wait(5);
    EXPECT_FALSE(SeesGift());

    Quit();
    Play("Merge");
    // The gift must come back between 270 and 310 seconds after the restart.
    EXPECT_FALSE(WaitUntil([this] { return SeesGift(); }, 270));
    EXPECT_TRUE(WaitUntil([this] { return SeesGift(); }, 40));
}

TEST_F(BoardGift, PaysOnlyForAWholeVideo) {
    Tap("OnClickFreeGift");
    AbandonVideo(*this);
    Wait(3);
    EXPECT_EQ(Data().CountItemInQueue(), 0);

    // An abandoned video leaves the gift in place, so it can be tapped a second time.
    Tap("OnClickFreeGift");
    WatchVideo(*this);
    Wait(2);
    EXPECT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_TRUE(Sees("RewardPanelController"));
    EXPECT_FALSE(SeesGift());
}

using ChefsGift = GameTest;

TEST_F(ChefsGift, ShowsFromLevelFiveAndPaysEvenIfTheBubbleHasGone) {
    PlantSave([](GameData& data) { ReachLevel(data, 4); });
    Play("Merge");
    const Ref<CharacterGift> gift = BuildCharacterGift(scenes::Active());
    Wait(11);
    EXPECT_FALSE(gift->giftPopUp->IsActive());
    // The level is raised in the running game: eleven seconds at level 4 brought no bubble, and
    // ten at level 5 must.
    Data().GetGameData().Level = 5;
    Wait(10);
    EXPECT_TRUE(gift->giftPopUp->IsActive());

    gift->OnClickFreeGift();
    // The bubble goes while its video is still playing. The reward must reach the queue without
    // the node that asked for it.
    gift->node().Destroy();
    WatchVideo(*this);
    Wait(0.2);
    EXPECT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_EQ(Ads().GetAdsDataByName("Ad_Luckygift_Map").adsCount, 1);
}

}  // namespace
}  // namespace plume
