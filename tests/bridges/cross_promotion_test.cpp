/*
 * Plays the game's own ad campaigns from a local server: fetching and caching the creatives,
 * showing them, and reporting views and clicks. A campaign carries a version and a list of
 * creatives, where type 4 serves as an interstitial picture and type 6 as a reward video. The
 * fixture publishes a campaign, relaunches and counts the creatives requested, so a test can tell
 * a cached file from a fetched one. Other tests look at the screen, the sound and the reports
 * while a campaign is up.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bridges/ads_controller.h"
#include "bridges/cross_promotion/rumo_ads_controller.h"
#include "engine/audio/audio.h"
#include "engine/net/reachability.h"
#include "engine/platform/files.h"
#include "engine/video/video_player.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/settings_test.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

using namespace testing;

class CrossPromotion : public SettingsTest {
protected:
    CrossPromotion() { options.settingsPatch = server.SettingsPatch(); }

    static RumoAdsController& Rumo() { return RumoAdsController::Instance(); }

    /// Serves one campaign of those creatives, each a type, the file on the server, and a name.
    void Offer(int64_t version, const std::vector<std::array<std::string, 3>>& creatives) {
        // The version travels as the campaign's time. Publishing under a new number is what makes
        // the game fetch again, even for a file name it already holds.
        AdsCampaign campaign{.id = "donuts", .time = version};
        for (const auto& [type, file, name] : creatives) {
            campaign.arrImages.push_back(
                {.type = type, .url = server.Address() + GameServer::kCreatives + file, .name = name});
        }
        server.On("/api/camp/get", {ToJson(AdsCampaignCollection{.result = {{campaign}}})});
    }

    /// How many creatives a new launch asks for.
    size_t DownloadsOfALaunch() {
        // Earlier requests are forgotten first, so the count covers this launch alone. The wait
        // gives the downloads time to finish.
        server.Forget();
        IsRunning() ? Restart() : Launch();
        Wait(4.5);
        return server.Count(GameServer::kCreatives);
    }

    /// "act type" of each report.
    std::vector<std::string> Reports() {
        Wait(0.1);
        std::vector<std::string> reports;
        for (const Received& request : server.Requests("/api/camp/update")) {
            const auto status = FromJson<AdsCampaignStatus>(request.body);
            EXPECT_EQ(status.campId, "donuts");
            reports.push_back(fmt::format("{} {}", static_cast<int>(status.act), status.type));
        }
        return reports;
    }

    GameServer server;
};
using CrossPromotionShots = CrossPromotion;

TEST_F(CrossPromotionShots, ACampaignIsCachedShownClickedAndReported) {
    PlayRestaurant();
    EXPECT_THAT(server.Last("/api/camp/get").target, MatchesRegex("/api/camp/get\\?appId=[0-9a-f]{24}&os=2"));
    std::vector<std::string> heard;
    const auto hear = [&heard](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };

    Rumo().ShowInterstitial(hear("went on"), "");
    Wait(2.5);
    EXPECT_EQ(Time().TimeScale(), 0);
    EXPECT_TRUE(audio::IsPaused()) << "the game falls silent behind the campaign";
    EXPECT_FALSE(Sees("OnClickClose"));
    Press("OnClickAds");
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.com/donuts"));
    // The view has been reported as act 1 for type 4. The click's report, "2 4", is not here yet
    // and turns up in the last check of this test.
    EXPECT_THAT(Reports(), ElementsAre("1 4"));
    // Leaving and returning twice must not switch the sound back on while the campaign still
    // covers the game.
    Away(5);
    Away(5);
    Shoot("campaign_picture");
    EXPECT_TRUE(audio::IsPaused()) << "coming back to the campaign keeps the game silent";
    Press("OnClickClose");
    EXPECT_EQ(Time().TimeScale(), 1);
    EXPECT_FALSE(audio::IsPaused());

    // The campaigns stand in when the bought ads run out.
    AdNetwork().hasFill = false;
    Ads().ShowVideoReward(hear("rewarded"), hear("closed"), "Ad_Bubble");
    Wait(3.5);
    EXPECT_EQ(TextOf("CountDown"), "7");
    EXPECT_NE(FindByType<VideoPlayer>()->CurrentFrame(), nullptr);
    EXPECT_FALSE(Sees("OnClickClose"));
    // At 3.5 seconds the countdown showed 7; seven more take it past its end, and the close button
    // can be pressed.
    Wait(7);
    Shoot("campaign_video");
    Press("OnClickClose");
    // The reward is heard but "closed" is not, so a video watched to the end runs just one of its
    // two actions.
    EXPECT_THAT(heard, ElementsAre("went on", "rewarded"));
    EXPECT_THAT(Reports(), ElementsAre("1 4", "2 4", "1 6"));
}

TEST_F(CrossPromotionShots, TheIconShowsAfterTenSecondsOnlineAndAboveLevelSix) {
    PlayRestaurant();
    // Level 6 fails although online, level 7 fails offline, and level 7 online passes. Each round
    // reloads the scene, which starts the ten seconds anew.
    for (const auto& [level, isOnline, shows] : {std::tuple{6, true, false}, {7, false, false}, {7, true, true}}) {
        ReachLevel(Data().GetGameData(), level);
        Shared<Reachability>().isReachable = isOnline;
        SceneController::Instance().LoadScene("Decoration", true, true);
        WaitForScene();
        Wait(7);
        EXPECT_FALSE(Sees("OnClickAds"));
        Wait(3);
        EXPECT_EQ(Sees("OnClickAds"), shows) << level;
    }
    EXPECT_THAT(Reports(), ElementsAre("1 1"));
    Shoot("campaign_icon");
}

TEST_F(CrossPromotion, OnlyWhatIsNewOrMissingIsDownloadedAndABadReplyKeepsTheStoredCampaigns) {
    Offer(1, {{"4", "creative_4.png", "a.png"}, {"6", "creative_6.mp4", "a.mp4"}});
    EXPECT_EQ(DownloadsOfALaunch(), 2);
    EXPECT_EQ(DownloadsOfALaunch(), 0);
    files::Remove(DataFile("a.png"));
    // One missing file brings both creatives down again, not just the lost one.
    EXPECT_EQ(DownloadsOfALaunch(), 2);
    Offer(2, {{"6", "creative_6.mp4", "a.mp4"}});
    // The video is still on disk, but version 2 fetches it again.
    EXPECT_EQ(DownloadsOfALaunch(), 1);

    for (const Answer& answer : {Answer::Rubbish(), Answer{"{}"}, Answer::Status(500)}) {
        server.On("/api/camp/get", answer);
        EXPECT_EQ(DownloadsOfALaunch(), 0);
        EXPECT_TRUE(Rumo().IsVideoRewardAdsReady());
        // Version 2 listed no picture, so the stored campaign offers a video and no interstitial,
        // whatever the bad reply was.
        EXPECT_FALSE(Rumo().IsInterstitialAdsReady());
    }

    Shared<Reachability>().isReachable = false;
    Rumo().ShowVideoAds({}, {}, "");
    EXPECT_TRUE(Sees("RumoVideoAds"));
    EXPECT_FALSE(Rumo().IsVideoRewardAdsReady()) << "one video in a run without a connection";
}

TEST_F(CrossPromotion, CreativesThatNoCampaignNamesAreDeletedAndOneReplyNamesAFewDozenAtMost) {
    const auto creatives = [](int launch, int count) {
        std::vector<std::array<std::string, 3>> list;
        for (int i = 0; i < count; ++i) list.push_back({"4", "creative_4.png", fmt::format("c{}_{}.png", launch, i)});
        return list;
    };
    // Counts the files whose names start with "c", as the creatives of this test do. The pause
    // leaves time for late downloads and deletions.
    const auto cached = [this] {
        Wait(1);
        size_t count = 0;
        for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
            if (file.path().filename().string().starts_with("c")) ++count;
        }
        return count;
    };
    for (int launch = 1; launch <= 4; ++launch) {
        Offer(launch, creatives(launch, 5));
        EXPECT_EQ(DownloadsOfALaunch(), 5);
        // Names differ from launch to launch, so creatives left behind would raise this to 10 at
        // the second.
        EXPECT_EQ(cached(), 5) << "launch " << launch;
    }
    EXPECT_TRUE(Rumo().IsInterstitialAdsReady());

    Offer(5, creatives(5, 100));
    DownloadsOfALaunch();
    // Waiting for 36 and then a second longer in cached() would let a 37th download show itself.
    WaitUntil([this] { return server.Count(GameServer::kCreatives) >= 36; });
    EXPECT_EQ(cached(), 36);
    EXPECT_EQ(server.Count(GameServer::kCreatives), 36);
}

TEST_F(CrossPromotion, AServerCannotNameAFileOfTheGamesNorPassRubbishOffAsACreative) {
    Offer(1, {});
    // Playing once fills the data folder, so that the names of the game's real files can be
    // offered as creatives below.
    PlayRestaurant();
    Quit();
    std::vector<std::array<std::string, 3>> creatives;
    for (const char* name :
         {"", ".", "..", "../a.png", "a/b.png", "a\\b.png", "DATA.DAT", "data.dat.rejected", "profile_pic.png"}) {
        creatives.push_back({"4", "creative_4.png", name});
    }
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        creatives.push_back({"4", "creative_4.png", file.path().filename()});
    }
    server.On("/creatives/junk", Answer::Rubbish());
    creatives.insert(creatives.end(),
                     {{"4", "junk", "junk.png"}, {"6", "junk", "junk.mp4"}, {"4", "absent", "absent.png"}});
    Offer(2, creatives);

    // Just the two junk files and the absent one are requested; the names before them are turned
    // down without a download.
    EXPECT_EQ(DownloadsOfALaunch(), 3);
    EXPECT_THAT(Logged("Fail to cache ads"), SizeIs(2));
    EXPECT_FALSE(Rumo().IsInterstitialAdsReady() || Rumo().IsVideoRewardAdsReady());
    EXPECT_EQ(Data().Level(), 3);
}

}  // namespace
}  // namespace plume
