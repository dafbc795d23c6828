/*
 * Runs the in-house ads against a local server and checks loading, storing, showing and reporting
 * them, then the choice between them and an outside network. StartAds() adds the controller, logs
 * in and lets the requests settle, so server answers that differ from the usual ones must be set
 * before it. Callbacks leave notes that Heard() returns in order and clears. The server's request
 * counts show what was fetched or reported, and Forget() resets them where only later requests
 * matter.
 */
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/platform/files.h"
#include "game_services/ads/ad_inhouse_controller.h"
#include "game_services/ads/views/full_screen_ads.h"
#include "game_services/ads/views/zuno_ads_icon.h"
#include "game_services/ads/zuno_ad_manager.h"
#include "game_services/ads/zuno_ads_event_controller.h"
#include "stand_ins/local_links.h"
#include "tests/game_services/services_test.h"
#include "tests/support/sample_creatives.h"

namespace plume::zuno {
namespace {

// An outside network whose readiness the test sets. It counts the ads it is asked to show and
// calls neither callback, so notes heard while it serves come from the manager.
class OutsideNetwork : public Component, public IAdsInterface {
public:
    bool isReady = false;
    int shown = 0;

    bool IsVideoRewardAdsReady() const override { return isReady; }
    bool IsInterstitialAdsReady() const override { return isReady; }
    void ShowVideoAds(Action /*onUserEarnedReward*/, Action /*onAdClosed*/) override { ++shown; }
    void ShowInterstitial(Action /*onAdClosed*/) override { ++shown; }
};

class ZunoAdsTest : public ServicesTest {
protected:
    // The picture is upright, 18 by 32, so that it suits a tall screen.
    ZunoAdsTest() { server.On("/creatives/creative_4", {SamplePicture(18, 32)}); }

    void StartAds() {
        Scene().AddChild("Ads").Add<AdInhouseController>();
        LogIn();
        Settle();
    }
    static AdInhouseController& Ads() { return AdInhouseController::Instance(); }
    static std::string Creative(const std::string& name) { return files::InData("adinhouse/" + name); }
    static const Lines& OpenedLinks() { return dynamic_cast<LocalLinks&>(Service<ILinks>()).Opened(); }
    /// Notes each close event, and whether the view was still on the screen then.
    void NoteCloses() {
        // Destroyed nodes can still be found until the frame ends, so a doomed view is counted as
        // gone.
        AdInhouseController::AdEvents().OnAdCloseEvent.Connect(owner, [note = Note("event")](const auto&) {
            const FullScreenAd* view = FindByType<FullScreenAd>();
            note(std::string(view != nullptr && !view->node().IsDoomed() ? "on screen" : "gone"));
        });
    }
};

TEST_F(ZunoAdsTest, CreativesAreKeptBetweenRunsUntilTheFolderIsFull) {
    StartAds();
    EXPECT_TRUE(Ads().IsInterstitialAdsReady() && Ads().IsVideoRewardAdsReady());
    screen::SetSize({800, 800});
    // The stored upright picture does not suit a square screen, so nothing is ready to show.
    EXPECT_FALSE(Ads().IsInterstitialAdsReady());

    Restart();
    server.Forget();
    server.On("/api/ads/config", {R"({"fileLimitCount": 4})"});
    StartAds();
    EXPECT_TRUE(Ads().IsVideoRewardAdsReady());
    // With a limit of 4 the creatives of the first run are kept and serve at once, without a load
    // request.
    EXPECT_EQ(server.Count("/api/ads/load"), 0);

    server.On("/api/ads/config", {R"({"fileLimitCount": 3, "enableFirstRequestAds": false})"});
    LogIn();
    // Lowering the limit to 3 makes the folder count as full, so it is emptied. First requests are
    // turned off, or new creatives would arrive and hide the effect.
    EXPECT_FALSE(Ads().IsVideoRewardAdsReady() || files::Exists(Creative("creative_1.png")));
}

TEST_F(ZunoAdsTest, ACampaignCannotReachOutsideItsFolder) {
    Campaign campaign{"c"};
    // The first two names are cut down to their last part and stored inside the folder. The other
    // three have no usable file name and must not even be fetched.
    for (const char* name : {"../up.png", "..\\back.png", "", ".", "a/.."}) {
        campaign.ads.push_back({ZunoAdsType::Banner, server.Address() + "/creatives/creative_4.png", name});
    }
    campaign.ads.push_back({ZunoAdsType::Square, "file:///etc/hostname", "local.png"});
    campaign.ads.push_back({ZunoAdsType::Icon, server.Address() + "/missing", "missing.png"});
    server.On("/api/ads/config", {R"({"enableFirstRequestAds": false})"});
    server.On("/api/ads/load", {ToJson(campaign)});
    StartAds();
    Ads().LoadBannerAd();
    Settle();

    // Two of the five banner entries are downloaded. The missing icon has a different path and is
    // not part of this count.
    EXPECT_EQ(server.Count("/creatives/"), 2);
    EXPECT_TRUE(files::Exists(Creative("up.png")) && files::Exists(Creative("back.png")) && Ads().IsBannerAdsReady());
    EXPECT_FALSE(files::Exists(files::InData("up.png")));
    EXPECT_FALSE(Ads().GetAdsData(ZunoAdsType::Square) || Ads().GetAdsData(ZunoAdsType::Icon));
}

TEST_F(ZunoAdsTest, AnInterstitialCountsDownReportsItsClickAndCloses) {
    StartAds();
    NoteCloses();
    Time().SetTimeScale(0);
    Ads().ShowInterstitial(Note("closed"));
    Wait(2.5);
    // The ad counts real seconds, as game time stands still: about 2.5 of 5 have passed, and the
    // close button is not there yet.
    EXPECT_EQ(TextOf("CountDown"), "3");
    EXPECT_FALSE(Sees("OnClickClose"));
    // Showing the ad is reported with act 1, and the tap below with act 2.
    EXPECT_EQ(server.Last("/api/ads/interact").body, R"({"campId":"donuts","act":1,"type":4})");

    Tap("OnClickAds");
    Wait(2.6);
    EXPECT_EQ(server.Last("/api/ads/interact").body, R"({"campId":"donuts","act":2,"type":4})");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.com/donuts"));
    Tap("OnClickClose");
    // The close event comes while the view is still there, and the caller's own callback after it.
    // For a video the view is gone before the event.
    EXPECT_THAT(Heard(), ElementsAre("event on screen", "closed"));
    EXPECT_FALSE(Sees("ZunoInterstitialAds"));
}

TEST_F(ZunoAdsTest, AVideoPlaysAndRewardsOnceEvenWhenItsFileIsNoVideo) {
    StartAds();
    NoteCloses();
    for (const bool isVideo : {true, false}) {
        Ads().ShowVideoAds(Note("reward"), Note("closed"));
        const VideoPlayer& player = *FindByType<VideoPlayer>();
        Wait(14.5);
        EXPECT_EQ(player.CurrentFrame() != nullptr && player.IsPlaying(), isVideo);
        EXPECT_THAT(Heard(), IsEmpty());
        Wait(3);
        Tap("OnClickClose");
        // The reward is absent after 14.5 seconds and present exactly once after closing, ahead of
        // both close notes.
        EXPECT_THAT(Heard(), ElementsAre("reward", "event gone", "closed"));
        // Spoils the stored file for the second round, which must keep the same timing and still
        // reward although no picture can be decoded.
        files::Write(Creative("creative_6.mp4"), "no video");
    }
}

TEST_F(ZunoAdsTest, AListenerThatRefusesAnOpeningMakesItAFailureAndTheLoggerOutlivesItsObject) {
    StartAds();
    bool refuses = true;
    AdInhouseController::AdEvents().OnAdOpenedEvent.Connect(owner, [&refuses](const ZunoAdsData& /*ad*/) {
        if (refuses) throw std::runtime_error("no room");
    });
    Node& logger = Scene().AddChild("Logger");
    logger.Add<ZunoAdsEventController>();
    // With two loggers in the scene, and the first destroyed before any ad opens, each line must
    // still be written exactly once.
    Scene().AddChild("Second logger").Add<ZunoAdsEventController>();
    Frames();
    logger.Destroy();
    Frames();

    for (const bool refusing : {true, false}) {
        refuses = refusing;
        Ads().OnShowInterstitialAd([note = Note("open")](const ZunoAdsData& /*ad*/) { note(); });
        Settle();
    }
    // The caller's note is heard in both rounds, and both openings are reported to the server. The
    // listener's exception changes only the log, from an opened ad to a failed one.
    EXPECT_THAT(Heard(), ElementsAre("open", "open"));
    EXPECT_THAT(Logged("Open Ad creative_4.png fail: no room"), SizeIs(1));
    EXPECT_THAT(Logged("Opened Ad: "), SizeIs(1));
    EXPECT_EQ(server.Count("/api/ads/interact"), 2);
}

TEST_F(ZunoAdsTest, TheIconAppearsAfterItsDelay) {
    StartAds();
    AddAdsIcon(Scene());
    // The icon is still absent at 9.9 seconds and has to be there by 10.4.
    Wait(9.9);
    EXPECT_FALSE(Sees("OnClickAds"));
    Wait(0.5);
    Tap("OnClickAds");
    EXPECT_THAT(OpenedLinks(), SizeIs(1));
}

TEST_F(ZunoAdsTest, ThePreferredSourceServesAndTheOtherStandsIn) {
    struct Case {
        const char* preferred;
        bool ownIsReady;
        bool outsideIsReady;
        int own;
        int outside;
        size_t loads;
    };
    StartAds();
    auto& manager = Scene().AddChild("Manager").Add<CustomAdsController>();
    // This one is never ready. The manager has to look past it to the second network on the child
    // node.
    manager.node().Add<OutsideNetwork>();
    auto& outside = manager.node().AddChild("Second").Add<OutsideNetwork>();
    manager.adInhouseController = Ads();

    // An answer of "0" prefers the in-house ads and "1" the outside network. In the third case the
    // outside is preferred but not ready, so the in-house ad is shown and one load follows. In the
    // second the outside serves and nothing is loaded.
    for (const Case& one : {Case{"0", true, true, 1, 0, 1},
                            {"1", true, true, 0, 1, 0},
                            {"1", true, false, 1, 0, 1},
                            {"0", false, true, 0, 1, 1},
                            {"1", false, false, 0, 0, 1}}) {
        for (const bool isVideo : {false, true}) {
            server.On("/api/ads/getAdSource", {one.preferred});
            if (!one.ownIsReady) {
                // Replaces the stored ad with an empty answer, so that the in-house side has
                // nothing to show.
                server.Force("/api/ads/load", {});
                isVideo ? Ads().LoadRewardedVideo() : Ads().LoadInterstitial();
            }
            Settle();
            // Drops the requests made while preparing, so that the count below covers only those
            // caused by showing.
            server.Forget();
            outside.isReady = one.outsideIsReady;
            isVideo ? manager.ShowVideoAds(owner, {}, {}) : manager.ShowInterstitial(owner, Note("shown"), {});

            // Only the interstitial call passes a note, so a video is expected to leave none.
            EXPECT_THAT(Heard(), SizeIs(isVideo ? 0 : one.own + one.outside));
            EXPECT_THAT(FindAllByType<FullScreenAd>(), SizeIs(one.own));
            EXPECT_EQ(std::exchange(outside.shown, 0), one.outside);
            EXPECT_EQ(server.Count("/api/ads/load"), one.loads);
            // Clears the shown views, or they would be counted again in the next round.
            for (FullScreenAd* ad : FindAllByType<FullScreenAd>()) ad->node().Destroy();
        }
    }
}

}  // namespace
}  // namespace plume::zuno
