/*
 * Walks a ladder of rewarded videos, in which a finished video pays the current step and moves the
 * player on to the next. The step follows from the finished videos reported to the ads controller,
 * so the fixture reaches a given step by reporting that many, and only then opens the pop-up
 * through its icon. From there the tests watch, buy or let the clock run, and read the step, the
 * player's holdings and the cards on screen.
 */
#include "bridges/ads_controller.h"
#include "shop/relax_corner/relax_corner_icon.h"
#include "shop/relax_corner/relax_ladder.h"
#include "tests/shop/offers/offer_test.h"
#include "tests/support/game/ads.h"

namespace plume {
namespace {

using relax_ladder::Step;

class RelaxCorner : public OfferTest {
protected:
    void OpenAtStep(int step) {
        PlayRestaurant(6);
        // The minute away outlasts the cooldown after a video, which the first test waits out in
        // 31 seconds.
        for (int video = 0; video < step; ++video) Ads().OnWatchAdsCompleted(relax_ladder::kAdsName);
        Away(60);
        Press("RelaxCornerIcon");
    }

    void Watch() {
        Tap("ClickWatchAd");
        WatchVideo(*this);
        Wait(0.7);
        Collect();
    }

    void VisitGemShop() {
        Press("OnClickOpenShop");
        PressOn("ShopPanelController", "OnClickClose");
    }
};

TEST_F(RelaxCorner, EachVideoPaysTheNextStepAfterACooldown) {
    OpenAtStep(0);
    // Taken before the abandoned video, so the + 10 below also proves that it paid nothing.
    const int energy = Data().Energy();
    const int coins = Data().Gold();
    Tap("ClickWatchAd");
    AbandonVideo(*this);
    Wait(1);
    EXPECT_EQ(Step(), 0);

    Watch();
    EXPECT_EQ(Data().Energy(), energy + 10);
    EXPECT_FALSE(Sees("ClickWatchAd"));
    EXPECT_TRUE(Ref(Find("Step1"))->Find("tick")->IsActive());
    EXPECT_FALSE(Ref(Find("Step2"))->Find("tick")->IsActive());

    Wait(31);
    Tap("ClickWatchAd");
    WatchVideo(*this);
    EXPECT_EQ(Step(), 1) << "a step is paid a moment after its video";
    Wait(0.2);
    // Killed before the reward is collected, so the coins and the step must already have been
    // stored when the step was paid.
    Kill();
    Play("Merge");
    EXPECT_EQ(Data().Gold(), coins + 30);
    EXPECT_EQ(Step(), 2);
}

TEST_F(RelaxCorner, LastStepClosesTheLadderUntilMidnight) {
    OpenAtStep(19);
    Watch();
    EXPECT_EQ(Data().GetGameData().ListItemInQueue.back()->ID, "212_9_1");
    EXPECT_TRUE(Sees("ComeBackLater"));
    EXPECT_FALSE(Sees("VideoOffer"));
    EXPECT_FALSE(Ref(Find("BuyAll"))->Find("RewardPurchase")->Get<Button>()->interactable);
    EXPECT_FALSE(RelaxCornerIcon::CanShowAds());

    Away(15 * kHour);
    Wait(2);
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(CanTap("ClickWatchAd"));
    EXPECT_TRUE(Sees("Step1"));
}

TEST_F(RelaxCorner, BuyingAllCountsTwentyVideosAMomentAfterThePack) {
    // Twenty videos are added to the five already counted, so the step runs past the ladder to 25,
    // and 25 views are reported.
    OpenAtStep(5);
    TapAt(PlaceOf("BuyAll", "RewardPurchase"));
    Wait(0.1);
    EXPECT_EQ(Step(), 5) << "the pack is paid, and the videos are counted a moment later";
    Wait(0.1);
    EXPECT_EQ(Step(), 25);
    Wait(0.6);
    Collect();
    EXPECT_EQ(Events("ads_viewed").size(), 25);
    EXPECT_TRUE(Sees("ComeBackLater"));
}

TEST_F(RelaxCorner, LadderEndsBeforeAPackThatCannotBeGrantedWhole) {
    PlantPacks("relax_corner", [](Pack& pack) {
        if (pack.PackName == "relax2") pack.Items.push_back({"999_1_1", "1"});
    });
    // One counted video puts the player in front of the spoilt second pack.
    OpenAtStep(1);
    EXPECT_TRUE(Sees("ComeBackLater"));
    EXPECT_FALSE(RelaxCornerIcon::CanShowAds());
    EXPECT_EQ(Logged("Step 2 of the relax corner").size(), 1);
}

TEST_F(RelaxCorner, FollowsAnIdleVisitToTheShopOnceAndThenEveryHalfMinute) {
    PlayRestaurant(6);
    Wait(1);
    // The first visit does not start the half-minute pause, so the second is followed too, and the
    // third comes too soon after it.
    for (const bool follows : {true, true, false}) {
        VisitGemShop();
        ASSERT_EQ(Sees("RelaxCornerController"), follows);
        EXPECT_FALSE(Sees("RelaxCornerController#2"));
        if (follows) PressOn("RelaxCornerController", "OnClickClose");
    }
}

}  // namespace
}  // namespace plume
