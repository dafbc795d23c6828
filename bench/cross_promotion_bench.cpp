#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "bench/support/figures.h"
#include "bridges/cross_promotion/rumo_ads_controller.h"
#include "bridges/ui/rumo_ad_views.h"
#include "engine/graphics/image.h"
#include "engine/video/video_player.h"
#include "tests/support/game_server.h"
#include "tests/support/sample_creatives.h"

namespace plume::bench {
namespace {

/// Pictures and videos from real campaigns are photographs, and compress far worse than our samples.
constexpr size_t kPadding = size_t{8} << 20U;

/// The worst frame from the fetch of a campaign until its picture and its video are on show.
double WorstFrame(const GameServer& server) {
    const TemporaryFolder folder;
    Driver driver(Options(folder), [] {
        ProvideServices();
        RegisterTemplates();
        AddStateManagers();
        scenes::Persistent().AddChild("RumoAdsController").Add<RumoAdsController>();
    });
    driver.options.settingsPatch = server.SettingsPatch();
    driver.Launch();
    driver.Wait(3.9);

    // The processor's time, since on a virtual clock a frame waits for background work that a real one passes by.
    double worst = 0;
    const auto runUntil = [&](const std::function<bool()>& isDone) {
        for (int frame = 0; !isDone(); ++frame) {
            if (frame > 1000) throw std::runtime_error("the campaign never showed");
            worst = std::max(worst, WorkMilliseconds([&] { driver.GetApp().Step(Driver::kFrameSeconds); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    };
    RumoAdsController& rumo = RumoAdsController::Instance();
    runUntil([&] { return rumo.IsInterstitialAdsReady() && rumo.IsVideoRewardAdsReady(); });
    rumo.ShowInterstitial({}, "");
    runUntil([] { return FindByType<RumoInterstitialAds>()->adsImage->GetSprite() != nullptr; });
    rumo.ShowVideoAds({}, {}, "");
    int framesShown = 0;
    runUntil([&] { return FindByType<VideoPlayer>()->CurrentFrame() != nullptr && ++framesShown > 30; });
    return worst;
}

void CrossPromotion() {
    GameServer server;
    server.On("/creatives/creative_4.", {SamplePicture(1080, 1920) + std::string(kPadding, '\0')});
    server.On("/creatives/creative_6.", {SampleVideo(720, 1280, 1) + std::string(kPadding, '\0')});
    AtMost("cross-promotion: the worst frame while two 8 MB creatives are downloaded, decoded and shown",
           Median(3, [&] { return WorstFrame(server); }), 17, "ms");
}

const bool kRegistered = Register("CrossPromotion", &CrossPromotion);

}  // namespace
}  // namespace plume::bench
