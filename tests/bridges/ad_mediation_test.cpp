/*
 * Runs the game against a local ad network and consent form and checks when ads pay, how they hold
 * the game, and what the network is told. ShowVideo notes its callbacks in calls, so both their
 * number and their order can be compared. Events and the attribution file show what was reported.
 * A test that has to act before the first ad loads calls Launch alone and waits later; the others
 * use LaunchAndSettle.
 */
#include "bridges/ads_controller.h"
#include "bridges/mediation/iron_source_ads_controller.h"
#include "bridges/mediation/native_prefs.h"
#include "bridges/mediation/ump_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "stand_ins/ads/local_consent.h"
#include "stand_ins/local_attribution.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

// With this patch the consent form comes up at launch; without it the first test sees none.
constexpr const char* kInEurope = R"({"consent": {"isDebug": true}})";

// Keeps each banner message in the order it came. It hears nothing sent before it was made, so the
// tests create it between Launch and the first wait.
struct BannerListener : Object, IMessageHandle {
    BannerListener() { Bus().AddSubcriber(LarkMessageType::OnBannerStateChange, *this); }
    void Handle(const Message& message) override { heard.push_back(message.Get<bool>()); }
    std::vector<bool> heard;
};

class AdMediationTest : public GameTest {
protected:
    static IronSourceAdsController& Adapter() { return IronSourceAdsController::Instance(); }

    void LaunchAndSettle() {
        Launch();
        Wait(0.5);
    }
    void ShowVideo() {
        // The words are appended and never cleared, so a second video adds to the text of the
        // first.
        Ads().ShowVideoReward([this] { calls += "reward "; }, [this] { calls += "closed "; }, "energy");
    }
    bool WasAttributed(const std::string& text) const {
        // A file that does not exist yet reads as empty, which means not attributed.
        return files::Read(DataFile(LocalAttribution::kFileName)).value_or("").find(text) != std::string::npos;
    }

    std::string calls;
};

TEST_F(AdMediationTest, AVideoPaysWhenItClosesAndOnlyIfItWasWatched) {
    LaunchAndSettle();
    EXPECT_FALSE(Sees("ConsentForm"));
    EXPECT_FALSE(AdNetwork().Consents()) << "nobody was asked";

    // The video has to run to its end even though game time stands still. Its reward is held back
    // until the player closes it, so calls is still empty after the full length.
    Time().SetTimeScale(0);
    ShowVideo();
    Wait(LocalAdMediation::kVideoSeconds + 1);
    EXPECT_EQ(calls, "");
    WatchVideo(*this);
    EXPECT_EQ(calls, "reward closed ");

    ShowVideo();
    AbandonVideo(*this);
    EXPECT_EQ(calls, "reward closed closed ");

    // Two videos were shown and one was watched to the end: both count as impressions, only one as
    // a reward.
    EXPECT_EQ(Events("level_adreward").size(), 1u);
    ASSERT_EQ(Events("ad_impression").size(), 2u);
    EXPECT_EQ(Events("ad_impression")[0], R"({"ad_platform":"IronSource","ad_source":"local",)"
                                          R"("ad_unit_name":"neighbourhood","ad_format":"rewarded_video",)"
                                          R"("value":0.012,"currency":"USD"})");
    EXPECT_TRUE(WasAttributed("af_rewarded_ad_displayed"));
    EXPECT_TRUE(WasAttributed("ironsource_sdk"));
}

TEST_F(AdMediationTest, AnInterstitialGoesOnWhenClosedAndTheNextLoadsAtTheCheck) {
    LaunchAndSettle();
    Adapter().ShowInterstitial([this] { calls += "closed"; }, "to_map");
    CloseInterstitial(*this);
    EXPECT_EQ(calls, "closed");
    ASSERT_EQ(Events("level_inter").size(), 1u);
    EXPECT_NE(Events("level_inter")[0].find("to_map"), std::string::npos);

    // The next interstitial is not fetched on closing but at a check that falls between 20 and 31
    // seconds later.
    Wait(20);
    EXPECT_FALSE(Adapter().IsInterstitialAdsReady());
    Wait(11);
    EXPECT_TRUE(Adapter().IsInterstitialAdsReady());
}

TEST_F(AdMediationTest, AnAdHoldsTheGameAndItsSoundUntilItCloses) {
    LaunchAndSettle();
    // The second turn starts with the game already paused. Closing the ad must put back the scale
    // found before it and not simply 1.
    for (const float scaleBefore : {1.0f, 0.0f}) {
        Time().SetTimeScale(scaleBefore);
        ShowVideo();
        const double gameTime = Time().GameTime();
        Wait(1);
        EXPECT_EQ(Time().GameTime(), gameTime);
        // Leaving the app and returning must not start the sound while the ad is still open.
        Away(30);
        EXPECT_TRUE(audio::IsPaused()) << "coming back to the ad keeps the game silent";
        WatchVideo(*this);
        EXPECT_EQ(Time().TimeScale(), scaleBefore) << "a pause that was there before stays";
        EXPECT_FALSE(audio::IsPaused());
    }
    Time().SetTimeScale(1);
    Adapter().ShowInterstitial([] {}, "to_map");
    EXPECT_EQ(Time().TimeScale(), 0);
    EXPECT_TRUE(audio::IsPaused());
    CloseInterstitial(*this);
    EXPECT_EQ(Time().TimeScale(), 1);
    EXPECT_FALSE(audio::IsPaused());
}

TEST_F(AdMediationTest, TheFormStopsTimeAndItsAnswerIsWhatTheNetworkIsTold) {
    struct Case {
        const char* button;
        bool starts;
        bool consents;
    };
    options.settingsPatch = kInEurope;
    for (const Case& answer : {Case{"ConsentToPersonalisedAds", true, true}, Case{"ConsentToBasicAds", true, false},
                               Case{"RefuseAds", false, false}}) {
        SCOPED_TRACE(answer.button);
        LaunchAndSettle();
        EXPECT_EQ(Time().TimeScale(), 0);
        // Asked for while the form is open and the network not yet started. The log check at the
        // end makes sure such a request was not passed on too early.
        Adapter().ShowBanner();
        Tap(answer.button);
        Wait(1);
        EXPECT_EQ(Time().TimeScale(), 1);
        EXPECT_EQ(Ads().IsRewardVideoAdsReady(), answer.starts);

        Restart();
        Wait(31);
        // The stored answer is used after a restart: no form appears, and the network starts, or
        // stays off, as the player chose.
        EXPECT_FALSE(Sees("ConsentForm"));
        EXPECT_EQ(AdNetwork().IsStarted(), answer.starts);
        EXPECT_EQ(AdNetwork().Consents(), answer.consents);
        EXPECT_NE(HF::Utils::NativePrefs::GetString(LocalConsent::kAnswerKey, "missing"), "missing");
        // Forgets the answer before quitting, or the next turn would get no form to tap.
        prefs::DeleteKey(LocalConsent::kAnswerKey);
        Quit();
    }
    EXPECT_TRUE(Logged("before the ad mediation was started").empty());
}

TEST_F(AdMediationTest, AFailedConsentUpdateStartsTheNetworkWithoutAForm) {
    struct Unreachable : IConsent {
        // Reports an error at once. The form must then not be asked for, which the failure in the
        // next method guards, and videos must become ready although CanRequestAds says no.
        void Update(const ConsentRequestParameters&, const Object&, Done done) override { done("no network"); }
        void LoadAndShowConsentFormIfRequired(const Object&, Done) override { ADD_FAILURE(); }
        bool CanRequestAds() const override { return false; }
        bool HasConsented() const override { return false; }
    };
    Launch();
    Provide<IConsent>(std::make_unique<Unreachable>());
    // Run again by hand so that the consent just provided is the one consulted.
    UMPManager::Instance().Init();
    Wait(0.5);
    EXPECT_TRUE(Ads().IsRewardVideoAdsReady());
}

TEST_F(AdMediationTest, ABannerThatLoadsWhereItMayNotShowIsHiddenAndShowingItIsAnnouncedOnce) {
    Launch();
    const BannerListener listener;
    Wait(0.5);
    EXPECT_FALSE(Sees("BannerAd"));
    // The banner's loading is announced even though it stays hidden. Two calls to show it add a
    // single message, and hiding it adds none.
    EXPECT_EQ(listener.heard, std::vector{true});

    Adapter().ShowBanner();
    Adapter().ShowBanner();
    EXPECT_TRUE(Sees("BannerAd"));
    Adapter().HideBanner();
    EXPECT_FALSE(Sees("BannerAd"));
    EXPECT_EQ(listener.heard, (std::vector{true, true}));
}

TEST_F(AdMediationTest, ABannerThatFailedIsAskedForAgainButStaysAwayDuringTheGrace) {
    Launch();
    const BannerListener listener;
    // Set before the first load, which therefore fails and is announced as false.
    AdNetwork().hasFill = false;
    Wait(0.5);
    EXPECT_EQ(listener.heard, std::vector{false});

    AdNetwork().hasFill = true;
    // Starts the grace now. The banner is loaded all the same, so its node exists, but it stays
    // out of sight and nothing more is announced.
    prefs::SetFloat(pref_key::kRemoveAdsTimeStamp, static_cast<float>(ToolHelper::ConvertToUnixTimeNow()));
    Adapter().ShowBanner();
    Wait(0.5);
    EXPECT_NE(scenes::Root().Find("BannerAd"), nullptr);
    EXPECT_FALSE(Sees("BannerAd"));
    EXPECT_EQ(listener.heard, std::vector{false});
}

using AdShots = AdMediationTest;

TEST_F(AdShots, FormCardsAndBanner) {
    options.settingsPatch = kInEurope;
    LaunchAndSettle();
    Shoot("ad_consent_form");
    Tap("ConsentToBasicAds");
    Wait(1);
    Adapter().ShowBanner();
    Shoot("ad_banner");
    ShowVideo();
    Wait(2);
    Shoot("ad_video");
    // Two seconds have passed already, so this full length takes the video past its end.
    Wait(LocalAdMediation::kVideoSeconds);
    Shoot("ad_video_finished");
    WatchVideo(*this);
    Adapter().ShowInterstitial({}, "to_map");
    Wait(1);
    Shoot("ad_interstitial");
}

}  // namespace
}  // namespace plume
