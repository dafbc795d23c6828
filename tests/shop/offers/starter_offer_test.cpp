/*
 * Follows the starter packs from the level that unlocks them to their purchase. A pack's remaining
 * time comes from a stamp kept in the preferences as a float, so lifetimes are compared with a
 * tolerance of 64 seconds. The icon and its pop-up each hold their own remaining time and count it
 * down in game time. The later tests cover how often the pop-up may push itself forward, and what
 * may open once it is closed.
 */
#include <cmath>

#include "foundation/ui/offers.h"
#include "shop/starter/starter_pack_icon.h"
#include "tests/shop/offers/offer_test.h"

namespace plume {
namespace {

using StarterOffer = OfferTest;

TEST_F(StarterOffer, StartsAtLevelFour) {
    PlayRestaurant(3);
    EXPECT_FALSE(Sees("StarterPackIcon"));
    // A stamp written at level 3 would let the day run out before the player could see the offer.
    EXPECT_FALSE(prefs::HasKey(IdOf("newstarter1") + "_timestamp"));
    Quit();
    PlayRestaurant(4);
    EXPECT_TRUE(Sees("StarterPackIcon"));
}

TEST_F(StarterOffer, FirstPackLastsADayAndTheSecondRepeats) {
    // A float stamp of this moment is rounded up, into the future.
    options.now = std::floor(*options.now / 64) * 64 + 40;
    PlayRestaurant(4);
    // 40 lies past the middle of a 64-second step, so where neighbouring floats are 64 apart the
    // stamp lands 24 seconds ahead. The pack must still get its full day and not be taken for one
    // that has not begun.
    ASSERT_GT(prefs::GetFloat(IdOf("newstarter1") + "_timestamp"), DateTime::Now().Stamp());
    EXPECT_NEAR(StarterPackIcon::Find()->GetLifeTime(), 24 * kHour, 64);

    // The hours away add up. After 23 the first pack has one left; at 25 the second is one hour
    // into its day; at 51 it has started again at 48 and is three hours in, which leaves 21.
    const struct {
        double hoursAway;
        const char* sale;
        double hoursLeft;
    } kVisits[] = {{23, "75%", 1}, {2, "90%", 23}, {26, "90%", 21}};
    for (const auto& visit : kVisits) {
        ComeBackAfter(visit.hoursAway * kHour);
        EXPECT_NEAR(StarterPackIcon::Find()->GetLifeTime(), visit.hoursLeft * kHour, 64);
        EXPECT_NE(TextOf("StarterPackIcon").find(visit.sale), std::string::npos);
    }

    Press("StarterPackIcon");
    EXPECT_TRUE(Sees("TimeLeft"));
    const std::string shown = TextOf("TimeLeft");
    const double onIcon = StarterPackIcon::Find()->packLifeTime;
    Time().SetTimeScale(0);
    Wait(3);
    EXPECT_EQ(std::pair(TextOf("TimeLeft"), StarterPackIcon::Find()->packLifeTime), std::pair(shown, onIcon))
        << "both count seconds of game time";
    Time().SetTimeScale(1);
    Wait(2);
    EXPECT_EQ(StarterPackIcon::Find()->packLifeTime, onIcon - 2);
    // Shortens the pop-up's own count only, which then runs out within the next two seconds and
    // takes its text away.
    FindByType<PackCountDown>()->packLifeTime = 1.5;
    Wait(2);
    EXPECT_FALSE(Sees("TimeLeft"));
}

TEST_F(StarterOffer, OnTheBoardTheIconShowsNeitherSaleNorTimeButItsPopUpCountsDown) {
    PlayRestaurant(4);
    const struct {
        const char* scene;
        bool isTold;
    } kScreens[] = {{"Decoration", true}, {"Merge", false}};
    // The pop-up is opened on both screens, since its countdown must show even where the icon
    // tells nothing.
    for (const auto& [scene, isTold] : kScreens) {
        SceneController::Instance().LoadScene(scene, true, true);
        WaitForScene();
        Wait(0.5);
        ASSERT_TRUE(Sees("StarterPackIcon")) << scene;
        const std::string told = TextOf("StarterPackIcon");
        EXPECT_EQ(told.find("75%") != std::string::npos, isTold) << scene << ": " << told;
        EXPECT_EQ(told.find("23:59:") != std::string::npos, isTold) << scene << ": " << told;
        Press("StarterPackIcon");
        EXPECT_TRUE(TextOf("TimeLeft").starts_with("23:59:")) << scene;
        Press("OnClickClose");
    }
}

TEST_F(StarterOffer, PackWithoutALifetimeHasNoCountdown) {
    // A lifetime of zero means that the pack has no end, not that it has already ended.
    PlantPacks("IAP_Config", [](Pack& pack) { pack.packLifeTime = 0; });
    PlayRestaurant(4);
    Press("StarterPackIcon");
    EXPECT_TRUE(CanTap("RewardPurchase"));
    EXPECT_FALSE(Sees("TimeLeft"));
}

TEST_F(StarterOffer, IsPushedAtMostEveryHalfMinuteButAlwaysAnswersATap) {
    PlayRestaurant(5);
    int closed = 0;
    // Calling OnClick directly is the push, which may be refused and then returns false, while
    // pressing the icon is the player's tap. The callback runs once, when the pop-up closes.
    ASSERT_TRUE(StarterPackIcon::Find()->OnClick([&closed] { ++closed; }));
    Wait(0.7);
    Press("OnClickClose");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Data().showPopup);
    EXPECT_FALSE(StarterPackIcon::Find()->OnClick());

    Press("StarterPackIcon");
    Press("OnClickClose");
    Wait(29);
    EXPECT_FALSE(StarterPackIcon::Find()->OnClick());
    Wait(2);
    EXPECT_TRUE(StarterPackIcon::Find()->OnClick());
}

TEST_F(StarterOffer, ComesBeforeTheGemShop) {
    PlayRestaurant(5);
    OfferGems();
    // Long enough for the starter pop-up to open; the shop waits until that one is closed.
    Wait(0.7);
    EXPECT_FALSE(Sees("ShopPanelController"));
    PressOn("StarterPackPanel", "OnClickClose");
    EXPECT_TRUE(Sees("ShopPanelController"));
}

TEST_F(StarterOffer, NothingFollowsAPopUpThatGoesWithItsScene) {
    PlayRestaurant(5);
    OfferGems();
    // The pop-up disappears with its scene without being closed by the player, so the shop that
    // waited for its closing must not open over the board.
    SceneController::Instance().LoadScene("Merge", true, true);
    WaitForScene();
    EXPECT_FALSE(Sees("ShopPanelController"));
}

TEST_F(StarterOffer, BoughtFromTheInventorysStripInItsNewFormItEndsOnTheBoardToo) {
    // The remote value swaps the first pack for its new form, which has an id of its own.
    PlantRemoteValue("ab_test_iap", R"({"isStarterPack1New": true})");
    PlantSave([](GameData& data) { ReachLevel(data, 6); });
    Play("Merge");
    Wait(0.5);
    Press("BtnInventory");
    Buy("newstarter1new");
    EXPECT_TRUE(IAPPackHelper::IsBought(IdOf("newstarter1new")));
    EXPECT_FALSE(Sees("newstarter1new"));
    // The icon's node outlives the purchase and is only switched off, so it can still be found
    // here.
    EXPECT_FALSE(StarterPackIcon::Find()->node().IsActive());
}

}  // namespace
}  // namespace plume
