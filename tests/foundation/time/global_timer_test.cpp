/*
 * Checks the one-second timer through what its subscribers count, then the change of date that
 * resets daily values. Tests move the clock by waiting, by stopping game time, or by going away,
 * and compare ticks, time stamps and saved counters afterwards.
 */
#include "foundation/time/global_timer.h"

#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

struct Subscriber : Object, ITimer {
    void OnTick() override {
        ++ticks;
        // Leaves from inside its own tick, so the timer must bear a change to its subscribers
        // while it is calling them.
        if (leavesAtOnce) Timer().UnSubcribeITimer(*this);
    }
    void OnAddTime(int sec) override { skipped += sec; }
    int ticks = 0;
    int skipped = 0;
    bool leavesAtOnce = false;
};

using OneSecondClock = StateTest;

TEST_F(OneSecondClock, TicksItsSubscribersUntilTheBoardIsLeft) {
    Launch();
    Wait(0.5);
    Subscriber leaver;
    Subscriber scene;
    Subscriber wholeRun;
    leaver.leavesAtOnce = true;
    // `scene` joins twice but must count once: three ticks in three seconds, not six.
    for (Subscriber* subscriber : {&leaver, &scene, &scene}) Timer().SubcribeITimer(*subscriber);
    Timer().SubcribeImmortalTimer(wholeRun);
    Wait(3);
    Timer().OnAddTime(600);
    // Drops the ordinary subscribers. `scene` stays at 3 while `wholeRun` goes on to 3 + 2 = 5;
    // skipped time never reached the latter.
    Bus().Send(LarkMessageType::OnBackToMergeScene);
    Wait(2);
    EXPECT_EQ(leaver.ticks, 1);
    EXPECT_EQ(std::pair(scene.ticks, scene.skipped), std::pair(3, 600));
    EXPECT_EQ(std::pair(wholeRun.ticks, wholeRun.skipped), std::pair(5, 0));
}

TEST_F(OneSecondClock, StandsStillWithTheGameAndCatchesUpAfterAPause) {
    Launch();
    Frames();
    const double before = Timer().GetUnixTimeStampNow();
    Time().SetTimeScale(0);
    Wait(10);
    EXPECT_EQ(Timer().GetUnixTimeStampNow(), before);
    Away(3600);
    EXPECT_NEAR(Timer().GetUnixTimeStampNow(), Time().LocalNow(), 0.1);
}

TEST_F(OneSecondClock, ResetsTheDayOnceForEachChangeOfDate) {
    // Ten seconds before midnight: the first wait ends at 23:59:55, the second at 00:00:15.
    options.now = DateTime::Parse("2026-03-10T23:59:50")->Stamp();
    Launch();
    int resets = 0;
    DailyTasks().tasksDrawn.Connect(Timer(), [&resets] { ++resets; });
    Data().GetGameData().BuyEnergyByGem = 3;
    Wait(5);
    EXPECT_EQ(resets, 0);
    Wait(20);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Data().GetGameData().BuyEnergyByGem, 0);
    // Three dates pass at once, yet one reset follows.
    Away(3 * DateTime::kSecondsPerDay);
    Wait(5);
    EXPECT_EQ(resets, 2);
}

using DayChange = GameTest;

TEST_F(DayChange, IsNotLostWhenTheGameIsClosedAfterANightInTheBackground) {
    Play("Merge");
    Data().GetGameData().BuyEnergyByGem = 3;
    GetApp().SetPaused(true);
    Time().SetVirtualNow(Time().LocalNow() + DateTime::kSecondsPerDay);
    // Restarts while still paused, so the new day is first noticed without a resume.
    Restart();
    EXPECT_EQ(Data().GetGameData().BuyEnergyByGem, 0);
}

}  // namespace
}  // namespace plume
