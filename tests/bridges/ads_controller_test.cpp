/*
 * Checks when ads may be shown, using a planted policy table, a clock the tests move and fake
 * networks that note what they are asked to show. Spending and level pick a player class, and the
 * class picks the quotas, cooldowns and interstitial conditions. Watched videos are counted in a
 * file, so some tests relaunch the game or damage that file. The order of calls matters, because
 * some questions change the stored count while they answer.
 */
#include "bridges/ads_controller.h"

#include <gmock/gmock.h>

#include "bridges/object_stream.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Sits under the controller's node as a network. It drops the actions it is given, so no reward or
// closing is signalled and the tests judge by the placements in shown.
struct FakeNetwork : Component, IAdsInterface {
    bool IsVideoRewardAdsReady() override { return isReady; }
    void ShowVideoAds(Action, Action, const std::string& placement) override { shown.push_back(placement); }
    bool IsInterstitialAdsReady() override { return isReady; }
    void ShowInterstitial(Action, const std::string& placement) override { shown.push_back(placement); }
    void ShowBanner() override { hasBanner = true; }
    void HideBanner() override { hasBanner = false; }
    bool IsBannerShowwed() override { return hasBanner; }

    bool isReady = true;
    bool hasBanner = false;
    std::vector<std::string> shown;
};

struct FakeNotice : Component, IRemoveAdsNotice {};

/// Only classes 0 and 1 are in the table, and each lists one placement.
struct AdPolicy : StateTest {
    // Class 0, below level 7 with nothing spent, has placement A: two videos a day, 100 seconds
    // apart. Class 1 has B: one video, no wait. The table is planted first because the game takes
    // it up at launch.
    AdPolicy() {
        PlantRemoteValue("Player_Classify_Data", R"({"LevelThresholds":[7],"LevelBannerAds":8,"TimerInter":1800,
            "adsFullConditions":[{},{"ToMapCount":2,"DecorCount":5,"TimeCheck":300}],
            "adsSettingsCollection":[{"adsSettings":[{"adsName":"A","adsQuota":2,"adsCooldown":100}]},
                                     {"adsSettings":[{"adsName":"B","adsQuota":1,"adsCooldown":0}]}]})");
        Launch();
    }
    static FakeNetwork& AddNetwork() { return Ads().node().AddChild("Network").Add<FakeNetwork>(); }
    static void MoveClock(double seconds) { Time().SetVirtualNow(Time().LocalNow() + seconds); }
};

TEST_F(AdPolicy, MoneyDecidesTheClassBeforeTheLevelDoes) {
    for (const auto& [spent, level, expected] : {std::tuple(0.0F, 6, 0),
                                                 {0.0F, 7, 1},
                                                 {0.5F, 15, 2},
                                                 {0.0F, 21, 3},
                                                 {0.99F, 30, 4},
                                                 {9.99F, 1, 5},
                                                 {25.0F, 3, 6}}) {
        prefs::SetFloat(pref_key::kTotalSpent, spent);
        Data().SetLevel(level);
        EXPECT_EQ(PlayerClass().GetPlayerClassifyLevel(), expected);
    }
    // The last row leaves the player in class 6, for which the planted table has no entry, so
    // these two values are fallbacks.
    EXPECT_EQ(PlayerClass().GetAdsFullCondition().ToMapCount, 1000);
    EXPECT_EQ(Ads().GetAdsSettingByName("A").adsCooldown, 1800);
}

TEST_F(AdPolicy, AVideoCoolsDownAndItsQuotaHoldsAcrossLaunchesUntilTheDayEnds) {
    Ads().OnWatchAdsCompleted("A");
    MoveClock(1);
    EXPECT_EQ(Ads().GetAdsCooldownSecond("A"), 99);
    // Exactly 100 seconds after the video the cooldown still holds; it is over once more than
    // adsCooldown has passed, here at 101.
    MoveClock(99);
    EXPECT_TRUE(Ads().HasCooldown("A"));
    EXPECT_FALSE(Ads().CanShowAds("A"));
    MoveClock(1);
    EXPECT_TRUE(Ads().CanShowAds("A"));

    Ads().OnWatchAdsCompleted("A");
    // A thousand seconds outlast the cooldown of 100, so it is the used-up quota of 2, kept across
    // the relaunch, that refuses.
    Restart(1000);
    EXPECT_FALSE(Ads().CanShowAds("A"));
    MoveClock(DateTime::kSecondsPerDay);
    // This question notices the new day and clears the count, so the next video makes it 1 and not
    // 3.
    EXPECT_TRUE(Ads().CanShowAds("A"));
    Ads().OnWatchAdsCompleted("A");
    EXPECT_EQ(Ads().GetAdsDataByName("A").adsCount, 1);
    EXPECT_EQ(Events("ads_viewed").at(2), R"({"source_ads_viewed":"A","level_name":1})");

    MoveClock(DateTime::kSecondsPerDay);
    Ads().OnWatchAdsCompleted("A");
    EXPECT_EQ(Ads().GetAdsDataByName("A").adsCount, 2) << "only asking starts a new day's count";
}

TEST_F(AdPolicy, APlacementTheClassDoesNotListIsCountedAgainstOneVideoAHalfHourApart) {
    // Class 0 does not list B, so a quota of 1 and a cooldown of 1800 seconds stand in.
    EXPECT_TRUE(Ads().CanShowAds("B"));
    Ads().OnWatchAdsCompleted("B");
    Restart(1);
    EXPECT_FALSE(Ads().CanShowAdsWithQuota("B"));
    EXPECT_TRUE(Ads().HasCooldown("B"));
    EXPECT_EQ(Ads().GetAdsCooldownSecond("B"), 1800 - 1);
    MoveClock(DateTime::kSecondsPerDay);
    EXPECT_TRUE(Ads().CanShowAds("B"));
    Data().SetLevel(7);
    Ads().OnWatchAdsCompleted("B");
    EXPECT_FALSE(Ads().CanShowAdsWithQuota("B")) << "listed by class 1, with a quota of 1";
}

TEST_F(AdPolicy, MoreThanEighteenHoursOnAskingAboutTheCooldownGivesTheQuotaBackTheSameDay) {
    MoveClock(-8.5 * 3600);  // to half past midnight
    Ads().OnWatchAdsCompleted("A");
    Ads().OnWatchAdsCompleted("A");
    // From 00:30 this leads to 18:30 on the same date, so a change of day cannot be what returns
    // the quota.
    MoveClock(18 * 3600);
    EXPECT_FALSE(Ads().HasCooldown("A"));
    EXPECT_FALSE(Ads().CanShowAdsWithQuota("A")) << "eighteen hours exactly";
    MoveClock(1);
    EXPECT_FALSE(Ads().CanShowAdsWithQuota("A")) << "only the cooldown question gives it back";
    EXPECT_FALSE(Ads().HasCooldown("A"));
    EXPECT_TRUE(Ads().CanShowAdsWithQuota("A"));
    EXPECT_EQ(Ads().GetAdsDataByName("A").adsCount, 0);
}

TEST_F(AdPolicy, TheFileHasItsFixedFormatAndADamagedOneStartsAfresh) {
    const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0"s;
    const std::string fresh =
        header + '\x43' + R"({"adsCollection":[{"adsName":"A","adsCount":0,"adsTimeStamp":0.0}]})" + '\x0b';
    EXPECT_EQ(files::Read(Ads().dataPath), fresh);
    const std::string longText(300, 'x');
    // A length of 128 or more takes several bytes, seven bits in each, lowest first: 300 is 44 + 2
    // * 128, so 0x2c with its high bit set, then 0x02.
    EXPECT_EQ(object_stream::Encode(longText), header + "\xac\x02" + longText + '\x0b');
    EXPECT_EQ(object_stream::Decode(object_stream::Encode(longText) + "older bytes"), longText);

    // In turn: no bytes, a text cut short, a length whose bytes all announce another, and a sound
    // envelope around JSON that is no object.
    for (const std::string& damaged :
         {""s, fresh.substr(0, 40), header + "\xff\xff\xff\xff\xff\xff", object_stream::Encode("null")}) {
        files::Write(Ads().dataPath, damaged);
        Ads().LoadAdsData();
        EXPECT_EQ(files::Read(Ads().dataPath), fresh);
    }
}

TEST_F(AdPolicy, TheInterstitialGateNeedsClassCountSpacingAndNoGrace) {
    const FakeNetwork& network = AddNetwork();
    Ads().removeAdsNoticePrefab = {
        "Notice", [](Node& parent) -> Node& { return parent.AddChild("Notice").Add<FakeNotice>().node(); }};
    Ads().currentToMapCount = 5000;
    EXPECT_FALSE(Ads().IsInterstitialReady()) << "class 0";
    Data().SetLevel(7);
    Ads().currentToMapCount = 2;
    EXPECT_FALSE(Ads().IsInterstitialReady());
    // A count must exceed its condition: 2 was not enough for ToMapCount, 3 is. The 3 decorations
    // are below DecorCount, so one count suffices.
    Ads().currentToMapCount = Ads().currentDecorCount = 3;
    EXPECT_TRUE(Ads().IsInterstitialReady());

    // Given an action, the controller raises the notice and hands it over instead of showing the
    // ad; without one the request goes straight to the network.
    Ads().ShowInterstitial([] {}, "first");
    EXPECT_TRUE(FindByType<FakeNotice>()->actionClose);
    Ads().ShowInterstitial({}, "second");
    EXPECT_THAT(network.shown, ElementsAre("second"));
    EXPECT_EQ(std::pair(Ads().currentToMapCount, Ads().currentDecorCount), std::pair(0, 3));

    // The count is met again, so the spacing decides: 200 seconds are short of TimeCheck, 400 are
    // past it.
    Ads().currentToMapCount = 3;
    MoveClock(200);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    MoveClock(200);
    EXPECT_TRUE(Ads().IsInterstitialReady());
    prefs::SetFloat(pref_key::kRemoveAdsTimeStamp, static_cast<float>(Time().LocalNow()));
    EXPECT_FALSE(Ads().IsInterstitialReady());
}

TEST_F(AdPolicy, VideosGoToTheFirstReadyNetworkAndTheBannerToTheFirst) {
    FakeNetwork& first = AddNetwork();
    const FakeNetwork& second = AddNetwork();
    first.isReady = false;
    Ads().ShowVideoReward({}, {}, "A");
    EXPECT_THAT(second.shown, ElementsAre("A"));

    // The fake keeps its last state, so a false that follows a true proves that the controller hid
    // the banner.
    const auto bannerAt = [&first](int level) {
        Data().SetLevel(level);
        Ads().ShowBannerAds();
        return first.hasBanner;
    };
    EXPECT_FALSE(bannerAt(8));
    Ads().activeBanner = true;
    EXPECT_FALSE(bannerAt(7));
    EXPECT_TRUE(bannerAt(8));
    prefs::SetFloat(pref_key::kRemoveAdsTimeStamp, static_cast<float>(Time().LocalNow()));
    EXPECT_FALSE(bannerAt(8)) << "a video has bought time without it";
    prefs::SetFloat(pref_key::kRemoveAdsTimeStamp, 0);
    EXPECT_TRUE(bannerAt(8));
    prefs::SetFloat(pref_key::kTotalSpent, 1);
    EXPECT_FALSE(bannerAt(8));
}

}  // namespace
}  // namespace plume
