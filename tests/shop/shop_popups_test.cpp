/*
 * Takes the pop-ups around the shop through their buttons: buying energy, exchanging gems for
 * coins, the hourglass offer and the prompts that sell a game without ads. Several of them lead on
 * to another pop-up or hold back for a while after being closed, so the order of presses and the
 * length of the waits carry much of what is tested. The last fixture first makes an interstitial
 * due, since its notice appears only in place of one.
 */
#include "board/screen/game_play_controller.h"
#include "bridges/ads_controller.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "tests/shop/shop_test.h"

namespace plume {
namespace {

using ShopPopupTest = ShopTest;

TEST_F(ShopPopupTest, EnergyDoublesInPriceUpToACapUntilTheNextDay) {
    Arrive(9, 2000);
    // Doubling from 5 reaches the cap of 320 at the seventh purchase, and the eighth costs the
    // same. Together they take 955 of the 2000 gems, so the shop never has to step in.
    for (const int price : {5, 10, 20, 40, 80, 160, 320, 320}) {
        const int gems = Data().Gem();
        Press("OnClickEnergyBtn");
        EXPECT_EQ(TextOf("OnBtngemClick"), fmt::format("x{}", price));
        Press("OnBtngemClick");
        Collect();
        EXPECT_EQ(Data().Gem(), gems - price);
        EXPECT_FALSE(Sees("ShopPanelController"));
    }
    Away(DateTime::kSecondsPerDay);
    Wait(2);
    Press("OnClickEnergyBtn");
    EXPECT_EQ(TextOf("OnBtngemClick"), "x5");
}

TEST_F(ShopPopupTest, LeavingWithoutEnergyLeadsToTheShopOnlyOnce) {
    Arrive(4, 0);
    Press("OnClickEnergyBtn");
    Press("OnHide");
    EXPECT_FALSE(Sees("ShopPanelController"));

    // Four gems are one short of the first price, so leaving the pop-up leads to the gem section.
    Arrive(5, 4);
    Press("OnClickEnergyBtn");
    Press("OnHide");
    EXPECT_TRUE(Sees("GemsShop"));
    Press("OnClickClose");

    // Here the attempt to buy has already led to the shop, so leaving afterwards must not open it
    // a second time.
    Arrive(5, 4);
    Press("OnClickEnergyBtn");
    Press("OnBtngemClick");
    PressOn("ShopPanelController", "OnClickClose");
    PressOn("BuyEnergyController", "OnHide");
    EXPECT_FALSE(Sees("ShopPanelController") || Sees("BuyEnergyController"));
}

TEST_F(ShopPopupTest, TheExchangeTakesFromOneToAThousandGems) {
    Arrive(9, 1002);
    Press("OnClickCashExchange");
    const Vec2 middle = PointOf("OnValueChange");
    const auto exchange = [&](float slide) {
        DragThrough({middle, middle + Vec2{slide, 0}});
        Press("OnBtnExchangeClick");
        return std::pair(Data().Gem(), Data().Gold());
    };
    // The right end stops at 1000 of the 1002 gems, at 25 coins each. The left end still takes one
    // gem, and so does the slider left alone when only one remains.
    EXPECT_EQ(exchange(500), std::pair(2, 25000));
    EXPECT_FALSE(Sees("spline")) << "the counter shows the coins at once, and none fly to it";
    EXPECT_EQ(exchange(-500), std::pair(1, 25025));
    EXPECT_EQ(exchange(0), std::pair(0, 25050));
    // Without gems the button is gone and the slider is dead, though the texts still show the
    // smallest exchange.
    EXPECT_FALSE(Sees("OnBtnExchangeClick") || CanTap("OnValueChange"));
    EXPECT_EQ(TextOf("GemsToPay") + " " + TextOf("CoinsToGet"), "1 25");
}

TEST_F(ShopPopupTest, TheHourglassAsksBeforeItGoesAndStaysAwayForFiveMinutes) {
    Arrive(9, 0);
    const auto isOffered = [this] {
        GamePlayController::Instance().CheckShowOfferHourglass();
        Wait(0.6);
        return Sees("HourglassCanvas");
    };
    prefs::SetInt(pref_key::kHourglassCounter.key, pref_key::kHourglassCounter.ready);
    ASSERT_TRUE(isOffered());
    // The first close only asks whether to leave, and BTN_BuyNow returns to the offer. It takes a
    // second close and a refusal to send it away.
    for (const char* button : {"BTN_CloseClick", "BTN_BuyNow", "BTN_CloseClick", "BTN_NoThanksClick"}) Press(button);
    // With the 0.6 seconds inside isOffered, the two waits fall on either side of 300 seconds.
    Wait(290);
    EXPECT_FALSE(isOffered());
    Wait(16);
    ASSERT_TRUE(isOffered());
    PressOn("HourglassCanvas", "RewardPurchase");
    EXPECT_EQ(Data().CountItemInQueue(), 3);
    EXPECT_FALSE(isOffered());
}

class RemoveAdsTest : public ShopTest {
protected:
    RemoveAdsTest() {
        Arrive(9, 0);
        // The hour away and the high count make an interstitial due, so leaving the board meets
        // the notice at once.
        Away(3600);
        Ads().currentToMapCount = 100;
    }
};

TEST_F(RemoveAdsTest, TheNoticeStandsInForTheFirstInterstitialAndLetsThePlayerOn) {
    Press("OnClickMenuBtn");
    ASSERT_TRUE(Sees("RemoveAdsNoti"));
    Tap("OnContinueShowAds");
    CloseInterstitial(*this);
    EXPECT_TRUE(WaitUntil([] { return scenes::ActiveName() == "Decoration"; }));
}

TEST_F(RemoveAdsTest, AVideoBehindTheNoticeBuysHalfAnHour) {
    Press("OnClickMenuBtn");
    // Closing the notice opens the panel that offers the pause for a video, and the player stays
    // on the board.
    PressOn("RemoveAdsNoti", "OnClickClose");
    EXPECT_TRUE(SeesText("No ads for 30 minutes"));
    Tap("OnClickWatchAds");
    WatchVideo(*this);
    Wait(1);
    EXPECT_FALSE(Sees("RemoveAdsPanel"));
    EXPECT_EQ(scenes::ActiveName(), "Merge");
    EXPECT_EQ(Ads().GetAdsDataByName("remove_interstitial").adsCount, 0);
    // The half hour is 1800 seconds: 1700 fall short of it, and 1900 are past it.
    Away(1700);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    Away(200);
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(RemoveAdsTest, ThePromptComesOnceADayAndThePackEndsItAll) {
    // The icon is held by reference because it is switched off rather than removed, so it can
    // still be asked after the purchase.
    const Node& icon = Wake(RemoveAdsIcon::Build(scenes::Active()));
    EXPECT_TRUE(RemoveAdsPopup::ShouldShowRemovePopUp());
    Template("RemoveAdsPopup").Instantiate();
    Wait(0.6);
    // Showing the prompt is enough to use up the day's turn, before the player has answered it.
    EXPECT_FALSE(RemoveAdsPopup::ShouldShowRemovePopUp());
    Press("OnClickContinue");
    EXPECT_TRUE(icon.IsActive());
    PressOn("RemoveAdsPanel", "RewardPurchase");
    Collect();
    EXPECT_FALSE(icon.IsActive() || Sees("RemoveAdsPanel") || Ads().IsInterstitialReady());
    EXPECT_EQ(Data().Gem(), 100);
}

}  // namespace
}  // namespace plume
