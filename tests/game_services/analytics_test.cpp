/*
 * Checks what reaches the server when the game logs events, changes scene, pauses or quits, and
 * how play time is counted. Records wait in one of two queues, SendBatch or SendNow, until a login
 * allows tracking; tests read them there with Waiting, or as they arrived with Batches. Scene
 * reports and session times are requests of their own, sent in a fixed order. A test scripts the
 * server's replies first, then logs or pauses, and then lets time or the network run on.
 */
#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "game_services/analytics/zuno_analytics.h"
#include "game_services/durations/play_time.h"
#include "game_services/durations/trackers.h"
#include "tests/game_services/services_test.h"

namespace plume::zuno {
namespace {

using enum EventType;
using Analytics = ZunoAnalytics;

class ZunoAnalyticsTest : public ServicesTest {
protected:
    static void LogRecords(int count) {
        for (int i = 0; i < count; ++i) Analytics::LogEvent("step", {{"n", i}});
    }

    Lines SceneReports() const {
        Lines scenes;
        for (const Received& request : server.Requests(kUserSet)) scenes.push_back(request.body);
        return scenes;
    }

    /// As in the background, where no frames run.
    static bool WithoutFrames(const std::function<bool()>& condition) {
        // Real time, as no Step is called here to move anything on. The ten seconds only bound a
        // failure; the loop ends as soon as the condition holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    /// Frames that take that long in all, without waiting for the network.
    void Pass(double seconds) {
        // Steps of 0.25 add up without rounding in binary, so Pass(29) is exactly 116 steps and
        // Pass(1.5) is six. A length between two steps is rounded up.
        for (double passed = 0; passed < seconds; passed += kStep) GetApp().Step(kStep);
    }

    static constexpr const char* kUserSet = "/api/user/set";
    static constexpr double kStep = 0.25;
};

TEST_F(ZunoAnalyticsTest, ABatchIsTheseBytes) {
    LogIn({.utcTime = kStartTicks, .logBatchSize = 2});
    Analytics::LogEvent("a", {{"n", 300}, {"", "dropped"}});
    Analytics::LogEvent("   ");
    Analytics::LogEvent("b");
    Settle();

    // MessagePack marks a short string with one byte, 0xA0 plus its length: 0xB2 announces the 18
    // digits of the time, 0xA7 the seven letters of utcTime. The literals are split because a hex
    // escape also swallows the hex digits that follow it.
    const std::string stamps =
        "\x92\xA7utcTime\xB2"
        "639087300000000000"
        "\x92\xAAsdkVersion\xA7"
        "1.2.1.1";
    const Received batch = server.Last(kBatch);
    // The first 0x92 opens an array of two events, each a pair of name and parameters. "a" has
    // three parameters, the two stamps before its own, and "b" only the stamps. The number 300
    // travels as text, and the blank event takes no place in the batch.
    EXPECT_EQ(batch.body,
              "\x92"
              "\x92\xA1"
              "a\x93" +
                  stamps +
                  "\x92\xA1n\xA3"
                  "300"
                  "\x92\xA1"
                  "b\x92" +
                  stamps);
    EXPECT_EQ(batch.headers.at("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(batch.headers.at("Authorization"), "Bearer services-token");
    EXPECT_THAT(Logged("is null or empty!!"), SizeIs(2));
    EXPECT_EQ(ToMessagePack(std::vector<EventItem>{{"c"}}),
              "\x91\x92\xA1"
              "c\xC0");
}

TEST_F(ZunoAnalyticsTest, EachRecordHasItsParametersInTheServersOrder) {
    const Cohort cohort{"g", "s", "u"};
    Analytics::LevelLog("12", LevelTrackingStatus::win, cohort);
    Analytics::LevelLogForMiniGame("draw", "2", LevelTrackingStatus::quit, 9, cohort, "7");
    Analytics::TaskQuestLog("3", "t", 1, TaskQuestStatus::candone, 40, cohort);
    Analytics::TaskQuestLog("3", "  ", 1, TaskQuestStatus::start, cohort);
    Analytics::AdImpressionLog("3", AdPlatform::Applovin, "net", "video", 0.018829, cohort);
    Analytics::AdsLog("3", AdType::videoReward, "shop", AdActionType::view, cohort);
    Analytics::ResourceLog("3", FlowType::spend, "gem", "map", "slot", 1500, cohort);
    // Seconds are cut to whole ones, not rounded: 59.99 is recorded as 59, while 0.9 would be 0
    // and leaves no record.
    Analytics::TimePlayRealTimeLog(0.9f);
    Analytics::TimePlayRealTimeLog(59.99f);
    Analytics::FunnelLog("f", 2, "go", cohort);
    // Counters of the same name are added up in the place of the first: a becomes 1 + 3 = 4 and
    // still stands before b.
    Analytics::CounterLog({{"a", 1}, {"b", 2}, {"a", 3}}, "c", cohort, "7");
    Analytics::NotificationLocalClickLog("ch", "1", "d", "t", std::nullopt);

    const std::string tail = " group=g subGroup=s userType=u";
    // Nine calls leave seven records, as the blank task name and the 0.9 seconds are dropped.
    // Positions count too: ads_log has actionType behind the cohort. It and resource_log write
    // their enums as numbers, the others as names.
    EXPECT_THAT(
        Waiting(SendBatch),
        ElementsAre(
            "level_log currentLevel=12 levelStatus=win duration=0" + tail,
            "level_log_for_mini_game gameName=draw mainLevel=7 levelName=2 levelStatus=quit duration=9" + tail,
            "task_quest_log targetLevel=3 taskName=t taskPriority=1 status=candone duration=40" + tail,
            "ad_impression_log targetLevel=3 adPlatform=Applovin adSource=net adType=video value=0.018829" + tail,
            "ads_log targetLevel=3 adType=2 adWhere=shop" + tail + " actionType=3",
            "resource_log targetLevel=3 flowType=2 currency=gem source=map sourceDetail=slot amount=1500" + tail,
            "time_play_realtime_log duration=59"));
    EXPECT_THAT(Waiting(SendNow),
                ElementsAre("funnel_log funnelName=f actionName=go priority=2" + tail,
                            "counter_log counterType=c" + tail + " mainLevel=7 a=4 b=2",
                            StartsWith("notification_local_click channelId=ch notificationId=1 data=d title=t "
                                       "pushTime= clickTime=6390873000")));
}

TEST_F(ZunoAnalyticsTest, RecordsWaitForALoginThatAllowsTrackingAndForAFullBatch) {
    LogRecords(25);
    scenes::Load("Empty", scenes::Mode::Additive);
    LogIn({.allowTracking = false});
    Away(1);
    Settle();
    EXPECT_THAT(Batches(), IsEmpty());

    LogIn();
    // The scene counter leaves alone, without waiting for a full batch. Of the 25 steps two
    // batches of ten leave and five stay; four more make nine, and only the tenth sends them.
    EXPECT_THAT(Batches(), ElementsAre(ElementsAre(HasSubstr("counterType=scene_active")), SizeIs(10), SizeIs(10)));
    LogRecords(4);
    EXPECT_THAT(Waiting(SendBatch), SizeIs(9));
    LogRecords(1);
    EXPECT_THAT(Waiting(SendBatch), IsEmpty());
}

TEST_F(ZunoAnalyticsTest, AFailedBatchGoesBackWholeOnEitherRoadAndLeavesAgainAfterAWhile) {
    for (const bool isWebBuild : {false, true}) {
        Core().isWebBuild = isWebBuild;
        for (const Answer& failure : {Answer::Status(500), Answer::Status(600), Answer::Truncated()}) {
            LogIn({.logBatchSize = 2});
            server.Force(kBatch, failure, 1);
            LogRecords(2);
            Settle();
            EXPECT_THAT(Waiting(SendBatch), ElementsAre("step n=0", "step n=1"));
            // A status of 600 ends the login, so a new one is needed before anything can leave. It
            // must not shorten the wait: the records are still there after 4.9 seconds and gone
            // after 5.1.
            LogIn({.logBatchSize = 2});
            Wait(4.9);
            EXPECT_THAT(Waiting(SendBatch), SizeIs(2));
            Wait(0.2);
            Settle();
            EXPECT_THAT(Waiting(SendBatch), IsEmpty());
        }
    }
}

TEST_F(ZunoAnalyticsTest, AFlushEndsEvenWhenEverySendFailsAtOnce) {
    LogIn({.allowTracking = false});
    LogRecords(30);
    // With the login failing and tracking switched on by hand, the queue may send, but each
    // request is refused on the spot. A refused batch goes back into the queue being flushed, so
    // without a stop at the first failure the 30 records would go round forever.
    server.Force(kLogin, Answer::Status(500));
    Core().Init();
    Core().IsAllowTracking = true;
    ZunoCore::OnApiError().Connect(owner, Note("error"));
    Core().Events().SendEventQueue();
    // The first failure holds the queue back.
    EXPECT_THAT(Heard(), testing::Contains(HasSubstr("401 Not Logged")).Times(1));
    EXPECT_THAT(Waiting(SendBatch), SizeIs(30));
}

TEST_F(ZunoAnalyticsTest, RefusedBatchesLogInAgainAtMostOnceInFiveSeconds) {
    Core().loginRetry = 1;
    LogIn();
    server.Force(kBatch, Answer::Status(401));
    LogRecords(10);
    // The waits add up to two seconds, inside the five that separate two such logins, so just one
    // login follows the first although the batch is refused throughout.
    for (int i = 0; i < 10; ++i) {
        Settle();
        Wait(0.2);
    }
    EXPECT_EQ(server.Count(kLogin), 2);
    EXPECT_THAT(Waiting(SendBatch), SizeIs(10));
}

TEST_F(ZunoAnalyticsTest, NoRecordIsLostOrDoubledWhileTheServerStumbles) {
    std::atomic<size_t> accepted = 0;
    // Every third batch is refused, by turns with 500 (turn 3) and 401 (turn 6). It is not
    // counted, so its records must turn up again later.
    server.Handle(kBatch, [&accepted, turn = 0](const Received& request) mutable {
        if (++turn % 3 == 0) return Answer::Status(turn % 2 == 0 ? 401 : 500);
        accepted += FromMessagePack<std::vector<EventItem>>(request.body)->size();
        return Answer{};
    });
    LogIn();
    for (int round = 0; round < 100; ++round) {
        LogRecords(6);
        Analytics::FunnelLog("f", round, "go", {});
        GetApp().Step(0.1);
    }
    Settle();
    EXPECT_GT(accepted, 0);
    // 100 rounds of six batched records and one urgent one make 700. A smaller sum means a loss, a
    // larger one a record kept or sent twice.
    EXPECT_EQ(accepted + Waiting(SendBatch).size() + Waiting(SendNow).size(), 700);
}

TEST_F(ZunoAnalyticsTest, APauseSendsEverythingWithoutAFrameAndQuittingReportsTheSession) {
    LogIn();
    Wait(3.5);
    LogRecords(7);
    GetApp().SetPaused(true);
    while (server.Count(kBatch) + server.Count("/api/user/set") < 2) ASSERT_TRUE(Core().IsSendingInBackground());
    EXPECT_THAT(Batches(), ElementsAre(SizeIs(7)));
    EXPECT_EQ(server.Last("/api/analytic/log/session").target,
              "/api/analytic/log/sessiontime?duration=3&isFirstSessionTime=True");

    GetApp().SetPaused(false);
    Wait(2);
    Settle();
    EXPECT_EQ(server.Last("/api/user/set").body, R"({"scene":"Empty"})");
    GetApp().Quit();
    Settle();
    EXPECT_THAT(server.Last("/api/analytic/log/session").target, HasSubstr("=2&isFirstSessionTime=False"));
    EXPECT_EQ(server.Last("/api/user/set").body, R"({"scene":""})");
}

TEST_F(ZunoAnalyticsTest, AfterAShortPauseTheSceneComesBackAfterItWasCleared) {
    LogIn();
    Wait(2);
    Settle();
    // The session report holds up the line of requests that the pause made.
    server.Force("/api/analytic/log/session", Answer::Nothing(), 1);
    GetApp().SetPaused(true);
    // The resume adds its report while the clearing one still waits in line. If they changed
    // places, the server would be left without a scene although the game is running.
    GetApp().SetPaused(false);
    Wait(1);
    server.Heal();
    Settle();
    Scene().name = "Board";
    Core().SendActiveScene();
    Core().SendActiveScene();
    Settle();
    EXPECT_THAT(SceneReports(),
                ElementsAre(R"({"scene":""})", R"({"scene":"Empty"})", R"({"scene":"Board"})", R"({"scene":"Board"})"));
}

TEST_F(ZunoAnalyticsTest, AQuickPauseClearsTheSceneBehindTheResumesUnansweredReportWithoutAFrame) {
    LogIn();
    GetApp().SetPaused(true);
    Settle();
    server.Force(kUserSet, Answer::Nothing(), 1);
    GetApp().SetPaused(false);
    Await([&] { return server.Count(kUserSet) == 2; });
    GetApp().SetPaused(true);
    // Long enough for a clearing report that is sent too early to arrive. Once the server answers,
    // it has to follow without a frame, as the app stays paused.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Count(kUserSet), 2);
    server.Heal();
    EXPECT_TRUE(WithoutFrames([&] { return server.Count(kUserSet) == 3; }));
    EXPECT_THAT(SceneReports(), ElementsAre(R"({"scene":""})", R"({"scene":"Empty"})", R"({"scene":""})"));
}

TEST_F(ZunoAnalyticsTest, QuittingClearsTheSceneOnlyAfterTheEarlierReportsWereAnswered) {
    LogIn();
    server.Force(kUserSet, Answer::Nothing(), 1);
    Core().SendActiveScene();
    Await([&] { return server.Count(kUserSet) == 1; });
    Scene().name = "Board";
    Core().SendActiveScene();
    size_t arrivedBeforeTheAnswer = 0;
    // Quit holds the test's own thread until the open report is answered, so the answer must come
    // from another one. The count is taken before Heal and read after the join, so the plain
    // variable is not raced on.
    std::thread answer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        arrivedBeforeTheAnswer = server.Count(kUserSet);
        server.Heal();
    });
    Quit();
    answer.join();
    EXPECT_EQ(arrivedBeforeTheAnswer, 1);
    EXPECT_THAT(SceneReports(), ElementsAre(R"({"scene":"Empty"})", R"({"scene":"Board"})", R"({"scene":""})"));
}

TEST_F(ZunoAnalyticsTest, WithoutATimeOutASilentServerHoldsTheNextRequestsToItForHalfAMinuteOnly) {
    Core().requestTimeOut = 0;
    LogIn();
    server.Force(kUserSet, Answer::Nothing(), 2);
    Core().SendActiveScene();
    Core().SendActiveScene();
    Await([&] { return server.Count(kUserSet) == 1; });
    // Without a time-out the wait ends after 30 seconds: at 29 the second report is still held
    // back, at 30.5 it has left.
    Pass(29);
    EXPECT_EQ(server.Count(kUserSet), 1);
    Pass(1.5);
    Await([&] { return server.Count(kUserSet) == 2; });

    // The second gets no answer either, and the app goes to the background shortly before its half minute is up.
    Pass(29);
    GetApp().SetPaused(true);
    // About one second of the half minute is left, and it runs on in real time: after 0.3 seconds
    // the clearing report is still held, and then it comes without a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.Count(kUserSet), 2);
    EXPECT_TRUE(WithoutFrames([&] { return server.Count(kUserSet) == 3; }));
    EXPECT_THAT(SceneReports(), ElementsAre(R"({"scene":"Empty"})", R"({"scene":"Empty"})", R"({"scene":""})"));
}

TEST_F(ZunoAnalyticsTest, QuittingDoesNotWaitForASilentServer) {
    LogIn();
    server.Force("", Answer::Nothing());
    LogRecords(50);
    Await([&] { return server.Count(kBatch) > 0; });
    Quit();
    EXPECT_FALSE(http::IsBusy());
}

TEST_F(ZunoAnalyticsTest, PlayTimeIsReportedOnlyWhenTheServerAsks) {
    Wait(10);
    LogIn({.delaySendTimePlay = 4});
    // Reports fall at 4 and 8 seconds, each with the 4 since the last one. The ninth second is
    // still open, and the ten before the login bring no record.
    Wait(9);
    EXPECT_THAT(Waiting(SendBatch), testing::AllOf(SizeIs(2), testing::Each("time_play_realtime_log duration=4")));
}

TEST_F(ZunoAnalyticsTest, DurationsCountTheForegroundOnlyAndSurviveARestart) {
    ZunoLevelDuration::StartLevel("4");
    ZunoLevelDuration::StartLevel("5");
    ZunoTaskQuestDuration::StartTask("a");
    Time().SetTimeScale(0);
    Wait(10.5);
    ZunoTaskQuestDuration::StartTask("b");
    Away(600);
    Wait(5);
    Restart(3600);
    Wait(2.5);
    EXPECT_EQ(ZunoLevelDuration::EndLevel("4"), 0);
    // 10.5 + 5 + 2.5 seconds make 18, but fractions are dropped on the way and 17 remain. The time
    // away and the hour closed add nothing, while the time scale of 0 does not stop the count.
    // Level "4" gave 0 because starting "5" replaced it.
    EXPECT_EQ(ZunoLevelDuration::EndLevel("5"), 17);
    EXPECT_EQ(ZunoCore::GetTotalTimePlay(), 17);
    // candone reads the duration and lets the task run on; done reads it and ends the task, so the
    // second done finds 0. Task "b" began after the first 10.5 seconds, hence 7.
    for (const TaskQuestStatus status : {TaskQuestStatus::candone, TaskQuestStatus::done, TaskQuestStatus::done}) {
        Analytics::TaskQuestLog("1", "b", 0, status, {});
    }
    EXPECT_THAT(Waiting(SendBatch),
                ElementsAre(HasSubstr("duration=7"), HasSubstr("duration=7"), HasSubstr("duration=0")));

    prefs::SetString("DurationWatcher", R"({"a": "soon"})");
    DurationWatcher::GetInstance().OnLoadGame();
    EXPECT_THAT(Logged("ZunoDuration From Cache: "), SizeIs(1));
}

TEST_F(ZunoAnalyticsTest, TimeInsideAnAdCountsAsPlay) {
    Away(100);
    // From here until the resume, time away counts: 30 of the 230 seconds. Reading the session
    // time also sets it back, so the second read gives 0.
    ZunoCore::OnExplicitPause();
    Away(30);
    ZunoCore::OnApplicationResume();
    Away(100);
    EXPECT_EQ(ZunoCore::GetTotalTimePlay(), 30);
    EXPECT_EQ(ZunoSessionTime::GetDuration(), 30);
    EXPECT_EQ(ZunoSessionTime::GetDuration(), 0);
}

}  // namespace
}  // namespace plume::zuno
