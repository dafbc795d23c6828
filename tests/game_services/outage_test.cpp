#include <chrono>
#include <set>

#include "game_services/analytics/zuno_analytics.h"
#include "tests/game_services/services_test.h"

namespace plume::zuno {
namespace {

using enum EventType;

/// A device that plays on while the servers fail: what it costs them, and what it loses.
class ZunoOutageTest : public ServicesTest {
protected:
    static constexpr double kStretch = 300;
    /// Long enough for the longest wait between two tries, and for a login after it.
    static constexpr double kRecovery = 150;
    static constexpr double kStep = 0.5;
    /// A record every half second, and one that leaves at once every ten seconds.
    static constexpr int kStepsPerRecord = 1;
    static constexpr int kStepsPerUrgentRecord = 20;

    /// Frames of that much time in all, each answered at once by the server; stops early past `most` requests.
    void Play(double seconds, size_t most) {
        for (double played = 0; played < seconds && server.Count() <= most; played += kStep) {
            ++steps_;
            if (steps_ % kStepsPerRecord == 0) ZunoAnalytics::LogEvent("step", {{"n", logged_++}});
            if (steps_ % kStepsPerUrgentRecord == 0) ZunoAnalytics::LogEvent("funnel_log", {{"n", logged_++}});
            GetApp().Step(kStep);
            Settle();
        }
    }

    static bool IsPlayed(const EventItem& record) {
        return record.eventName == "step" || record.eventName == "funnel_log";
    }
    static int64_t Number(const EventItem& record) { return ParseInt64(record.parameters.at(2).value).value(); }

    /// Each record that the server took, by its number, once for every time it took it.
    std::multiset<int64_t> Taken() const {
        std::multiset<int64_t> taken;
        for (const Received& request : server.Requests(kBatch)) {
            const auto batch = FromMessagePack<std::vector<EventItem>>(request.body).value();
            for (const EventItem& record : batch) {
                if (IsPlayed(record)) taken.insert(Number(record));
            }
        }
        return taken;
    }

    /// Every record so far is either taken, once, or still waiting.
    void ExpectNothingLostNorDoubled(std::multiset<int64_t> arrived) const {
        for (const EventType type : {SendBatch, SendNow}) {
            for (const EventItem& record : Core().Events().Waiting(type)) {
                if (IsPlayed(record)) arrived.insert(Number(record));
            }
        }
        std::multiset<int64_t> logged;
        for (int64_t n = 0; n < logged_; ++n) logged.insert(n);
        EXPECT_EQ(arrived, logged);
    }

    int64_t logged_ = 0;

private:
    int steps_ = 0;
};

TEST_F(ZunoOutageTest, AFailingServerHearsFewerTriesThanAHealthyOneAndLosesNothing) {
    struct Outage {
        const char* name;
        /// Which addresses fail: the start of their path.
        const char* where;
        Answer answer;
        bool isWebBuild = false;
    };
    LogIn();
    server.Forget();
    Play(kStretch, SIZE_MAX);
    const size_t healthy = server.Count();
    EXPECT_EQ(healthy, server.Count(kBatch));
    EXPECT_GE(healthy, kStretch / kStep / kStepsPerRecord / Constants::Current().LogBatchSize);
    std::multiset<int64_t> arrived = Taken();

    for (const Outage& outage : {Outage{"500", kBatch, Answer::Status(500)},
                                 {"401", kBatch, Answer::Status(401)},
                                 {"403", kBatch, Answer::Status(403)},
                                 {"429", kBatch, Answer::Status(429)},
                                 {"a cut connection", kBatch, Answer::Truncated()},
                                 {"500 in a browser", kBatch, Answer::Status(500), true},
                                 {"401 everywhere", "", Answer::Status(401)},
                                 {"a cut connection everywhere", "", Answer::Truncated()}}) {
        SCOPED_TRACE(outage.name);
        Core().isWebBuild = outage.isWebBuild;
        server.Forget();
        server.Force(outage.where, outage.answer);
        Play(kStretch, healthy);
        EXPECT_LE(server.Count(), healthy);
        EXPECT_LE(server.Count(kLogin), healthy / 2);

        server.Heal();
        server.Forget();
        Play(kRecovery, SIZE_MAX);
        ASSERT_TRUE(Core().IsLoggedIn());
        EXPECT_LT(Waiting(SendBatch).size(), Constants::Current().LogBatchSize);
        EXPECT_THAT(Waiting(SendNow), IsEmpty());
        arrived.merge(Taken());
        ExpectNothingLostNorDoubled(arrived);
    }
}

TEST_F(ZunoOutageTest, WaitingForTheBackgroundAnswersEndsOnceTheyAreInHandOrAtTheDeadline) {
    using std::chrono::steady_clock;
    constexpr auto kLongEnough = std::chrono::seconds(5);
    constexpr auto kShort = std::chrono::milliseconds(200);
    LogIn();
    Settle();
    server.Forget();
    ZunoAnalytics::LogEvent("step", {{"n", 0}});
    Core().Events().SendAll();
    EXPECT_TRUE(Core().WaitForBackgroundAnswers(steady_clock::now() + kLongEnough));
    EXPECT_EQ(server.Count(kBatch), 1);
    // The answer is in hand, and its callback waits for a frame.
    EXPECT_TRUE(Core().IsSendingInBackground());
    GetApp().Step(0);
    EXPECT_FALSE(Core().IsSendingInBackground());

    server.Force(kBatch, Answer::Nothing());
    ZunoAnalytics::LogEvent("step", {{"n", 1}});
    Core().Events().SendAll();
    const auto start = steady_clock::now();
    EXPECT_FALSE(Core().WaitForBackgroundAnswers(start + kShort));
    EXPECT_GE(steady_clock::now() - start, kShort);
    EXPECT_LT(steady_clock::now() - start, kLongEnough);
}

}  // namespace
}  // namespace plume::zuno
