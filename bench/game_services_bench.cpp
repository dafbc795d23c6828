/*
 * Measures what the game services library costs the main thread, against a local server. Play logs
 * in, then logs records and asks for mail over 120 frames; GameServicesLibrary runs it repeatedly
 * and takes medians of the record cost and of the hanging-to-healthy ratio.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "bench/support/figures.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/core/zuno_core.h"
#include "game_services/player/zuno_mail_box.h"
#include "tests/support/game_server.h"

namespace plume::bench {
namespace {

constexpr int kFrames = 120;
constexpr int kRecordsPerFrame = 10;

void LogRecords() {
    for (int i = 0; i < kRecordsPerFrame; ++i) {
        zuno::ZunoAnalytics::ResourceLog("12", zuno::FlowType::spend, "energy", "", "energy_spend_producer", 1,
                                         {.userType = "Type 0"});
    }
}

struct Cost {
    double microsecondsPerRecord = 0;
    double worstFrameMilliseconds = 0;
};

/// Two busy seconds after a login: a full batch in every frame, and a request in every tenth.
Cost Play(bool serverHangs) {
    const TemporaryFolder folder;
    GameServer server;
    Driver driver(Options(folder), [] { zuno::ZunoCore::Create().Init(); });
    driver.options.settingsPatch = server.SettingsPatch();
    driver.Launch();
    if (!driver.WaitUntil([] { return zuno::ZunoCore::Instance().IsLoggedIn(); })) throw std::runtime_error("no login");
    // The answers stop only after the login, which the play needs in order to start.
    if (serverHangs) server.Force("", Answer::Nothing());

    Cost cost;
    for (int frame = 0; frame < kFrames; ++frame) {
        // By the wall clock, since what this looks for is a wait.
        const double milliseconds = WallMilliseconds([&] {
            // Each frame adds its share of the mean over 120 × 10 = 1200 records: 12 ms of work in
            // all comes to 10 us a record.
            cost.microsecondsPerRecord += WorkMilliseconds(&LogRecords) * 1000 / (kFrames * kRecordsPerFrame);
            if (frame % 10 == 0) zuno::ZunoMailBox::GetMailCount(zuno::ZunoCore::Instance(), {});
            driver.GetApp().Step(Driver::kFrameSeconds);
        });
        cost.worstFrameMilliseconds = std::max(cost.worstFrameMilliseconds, milliseconds);
        // The pause is outside the measured time; it gives background threads real time to run.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cost;
}

void GameServicesLibrary() {
    AtMost("game services: the main thread's time for one record, its share of the batch included",
           Median(3, [] { return Play(false).microsecondsPerRecord; }), 10, "us");
    // Each ratio sets a fresh hanging play against a fresh healthy one, so the limit does not hang
    // on the machine's speed.
    AtMost("game services: the worst frame with the server hanging, over the worst with it healthy",
           Median(7, [] { return Play(true).worstFrameMilliseconds / Play(false).worstFrameMilliseconds; }), 1.5, "x");
}

const bool kRegistered = Register("GameServices", &GameServicesLibrary);

}  // namespace
}  // namespace plume::bench
