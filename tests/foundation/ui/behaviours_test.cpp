/*
 * Checks small interface behaviours one at a time in a bare engine scene: queued jobs, a locked
 * button, a toast, a close action, a prize wheel, a swipe logger and a message panel. Most tests
 * wait to just before and just after a deadline, so the sum of the waits is what matters.
 */
#include <thread>

#include "engine/core/clock.h"
#include "foundation/ui/behaviours/br_easy_controller.h"
#include "foundation/ui/behaviours/callback_when_close.h"
#include "foundation/ui/behaviours/delay_click_btn.h"
#include "foundation/ui/behaviours/fortune_wheel_manager.h"
#include "foundation/ui/behaviours/in_game_notification.h"
#include "foundation/ui/behaviours/main_thread_jobs.h"
#include "foundation/ui/behaviours/message_panel.h"
#include "tests/support/app_test.h"
#include "widgets/buttons.h"

namespace plume {
namespace {

using BehavioursTest = EngineTest;
using BehavioursShots = EngineTest;

TEST_F(BehavioursTest, JobsFromAnotherThreadRunInOrderInOneFramePastOneThatThrows) {
    auto& jobs = Scene().Add<MainThreadJobs>();
    std::string done;
    std::thread([&] {
        // Queues "c" from inside a job. It runs in the same frame but behind the jobs already
        // waiting, which gives "abc".
        jobs.AddJob([&] { jobs.AddJob([&] { done += "c"; }); });
        jobs.AddJob([&] { done += "a"; });
        jobs.AddJob([] { throw std::runtime_error("burnt"); });
        jobs.AddJob([&] { done += "b"; });
    }).join();
    EXPECT_EQ(done, "");
    Frames();
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(TakeDefects().size(), 1);
}

TEST_F(BehavioursTest, AButtonIsLockedForWholeRealSeconds) {
    Time().SetTimeScale(0);
    // The fraction is dropped: 2.7 locks for two seconds, so the button is still locked at 1.9 and
    // free at 2.1. Game time is stopped, so the lock cannot depend on it.
    ui::AddButton(Scene(), "Skip", {}).node().Add<DelayClickBtn>().delay = 2.7f;
    Wait(1.9);
    EXPECT_FALSE(CanTap("Skip"));
    Wait(0.2);
    EXPECT_TRUE(CanTap("Skip"));
}

TEST_F(BehavioursTest, AToastKeepsItsFirstDeadlineButStartsOverOnceItIsClosing) {
    InGameNotification& toast = AddInGameNotification(Scene());
    toast.OnShow("first");
    Wait(2);
    // Changes the text but not the deadline. At 2.6 seconds the toast is already closing, so
    // "third" gets a full showing of its own.
    toast.OnShow("second");
    Wait(0.4);
    EXPECT_TRUE(SeesText("second"));
    Wait(0.2);
    toast.OnShow("third");
    Wait(2.4);
    EXPECT_TRUE(SeesText("third"));
    Wait(0.5);
    EXPECT_FALSE(toast.node().IsActive());
}

TEST_F(BehavioursTest, TheCloseActionRunsEachTimeItsNodeGoes) {
    int closes = 0;
    Node& panel = Scene().AddChild("Panel");
    panel.Add<CallbackWhenClose>().SetActionAfterClose([&] { ++closes; });
    Frames();
    // Switching off is the first close, and destroying the node while it is active is the second.
    panel.SetActive(false).SetActive(true).Destroy();
    Frames();
    EXPECT_EQ(closes, 2);
}

TEST_F(BehavioursTest, TheWheelStopsOnTheDrawnSectorAfterFourSeconds) {
    auto& wheel = Scene().Add<FortuneWheelManager>();
    wheel.Circle = Scene().AddChild("Wheel");
    std::vector<int> results;
    wheel.Complete.Connect(wheel, [&](int result) { results.push_back(result); });
    // The second table gives nothing, so the result stands.
    for (const std::vector<int>& chances : {std::vector{0, 100, 100}, {0, 0, 0}}) {
        wheel.RewardChance = chances;
        wheel.TurnWheel();
        Wait(3.9);
        EXPECT_TRUE(results.empty());
        Wait(0.2);
        EXPECT_EQ(std::exchange(results, {}), std::vector{1});
        // Five whole turns make 1800, and with three sectors of 120 degrees sector 1 lies at 360 -
        // 120 = 240. The second spin ends on the same value instead of adding to it.
        EXPECT_FLOAT_EQ(wheel.Circle->rotation, 240 + 1800);
    }
}

TEST_F(BehavioursTest, TheTouchTesterNamesEachSwipeOnce) {
    Scene().Add<BREasyController>().player = Scene().AddChild("Player");
    Frames();
    // The last stroke, 30 long, is too short to be named.
    for (const char* end : {"300,200", "200,300", "100,200", "200,100", "230,200"}) Drag({"200,200", end});
    EXPECT_EQ(Logged("swipe..."),
              (std::vector<std::string>{"right swipe...", "down  swipe...", "left  swipe...", "up  swipe..."}));
}

TEST_F(BehavioursShots, AMessageShowsUntilItIsClosed) {
    ui::AddFill(Scene(), ui::kCream);
    MessagePanel::Spawn("The kitchen is closed for the night.");
    Wait(0.5);
    Shoot("message_panel");
    Tap("OnClickClose");
    Wait(0.6);
    EXPECT_EQ(FindByType<MessagePanel>(), nullptr);
}

}  // namespace
}  // namespace plume
