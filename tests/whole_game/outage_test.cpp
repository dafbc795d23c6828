#include <chrono>
#include <functional>

#include "engine/core/clock.h"
#include "game_services/core/zuno_core.h"
#include "tests/support/game/game_test.h"
#include "tests/support/game/player.h"
#include "tests/support/game_server.h"

namespace plume {
namespace {

constexpr double kStretch = 300;
/// Long enough for the longest wait between two tries, and a login after it.
constexpr double kRecovery = 180;
/// What a failing server may hear, against a healthy one.
constexpr size_t kFewTimes = 3;
constexpr zuno::EventType kPlayTime = zuno::EventType::SendBatch;
/// How long a frame waits, in real time, for the background sender's answers.
constexpr auto kPatience = std::chrono::seconds(5);

/// The game played at a person's pace while its game-services server fails. The login asks for a record of play time
/// every second, each sent on its own, so that the records come steadily.
class Outages : public GameTest {
protected:
    Outages() {
        server.On(GameServer::kServicesLogin, LoginReply{.logBatchSize = 1, .delaySendTimePlay = 1}.Encoded());
        options.settingsPatch = server.SettingsPatch();
    }

    /// The requests that the servers heard meanwhile.
    size_t PlayFor(double seconds) {
        server.Forget();
        Player player(*this);
        player.atAPersonsPace = true;
        for (const double end = Time().LocalNow() + seconds; Time().LocalNow() < end;) player.Move();
        return server.Count();
    }

    /// Runs frames until the condition holds, within that much frame time. Before each frame the background sender's
    /// answers come in, as they do well within a device's frame: frames on virtual time would otherwise outrun the
    /// sender's thread, and on a loaded machine the records would lose a race against the clock. A server that stays
    /// silent costs one patience, not one a frame.
    bool WaitKeepingPaceWithTheSender(const std::function<bool()>& condition, double seconds) {
        zuno::ZunoCore& core = zuno::ZunoCore::Instance();
        bool patient = true;
        return WaitUntil(
            [&] {
                if (condition()) return true;
                if (!core.IsSendingInBackground()) {
                    patient = true;
                } else if (patient) {
                    patient = core.WaitForBackgroundAnswers(std::chrono::steady_clock::now() + kPatience);
                }
                return false;
            },
            seconds);
    }

    GameServer server;
};

TEST_F(Outages, AFailingServerHearsAtMostAFewTimesWhatAHealthyOneDoesAndGetsEverythingBack) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "too long under the sanitizers";
#endif
    Launch();
    WaitForScene();
    ASSERT_TRUE(WaitUntil([] { return zuno::ZunoCore::Instance().IsLoggedIn(); }));
    const size_t healthy = PlayFor(kStretch);
    ASSERT_GT(server.Count(GameServer::kEventBatch), 0);

    for (const Answer& failure : {Answer::Status(500), Answer::Status(401), Answer::Truncated()}) {
        SCOPED_TRACE(failure.status);
        server.Force("/api/analytic/", failure);
        server.Force(GameServer::kServicesLogin, failure);
        EXPECT_LE(PlayFor(kStretch), kFewTimes * healthy);
        server.Heal();
        // The waits are on the frames' time, which a player's thinking skips.
        EXPECT_TRUE(WaitKeepingPaceWithTheSender(
            [] {
                zuno::ZunoCore& core = zuno::ZunoCore::Instance();
                return core.IsLoggedIn() && core.Events().Waiting(kPlayTime).empty();
            },
            kRecovery));
    }
}

}  // namespace
}  // namespace plume
