#include "foundation/time/global_timer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/data/lists.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

double EndOfDay(double stamp) {
    return ToolHelper::ConvertFromUnixTime(stamp).Date().AddDays(1).Stamp() - 1;
}

/// Calls those who are subscribed now and still are when their turn comes.
void CallEach(std::vector<Ref<ITimer>>& timers, const auto& call) {
    std::erase(timers, nullptr);
    for (const Ref<ITimer>& timer : std::vector(timers)) {
        if (timer && Contains(timers, timer)) Contained("a clock subscriber", [&] { call(*timer); });
    }
}

}  // namespace

void GlobalTimer::OnRegistration() {
    Resynchronise();
    UnixTimeStampMidnight = EndOfDay(UnixTimeStampNow);
}

void GlobalTimer::OnStart() {
    Resynchronise();
    StartRoutine(TickEverySecond());
    Bus().AddSubcriber(LarkMessageType::OnBackToMergeScene, *this);
}

void GlobalTimer::Resynchronise() {
    UnixTimeStampNow = ToolHelper::ConvertToUnixTimeNow();
}

Routine GlobalTimer::TickEverySecond() {
    while (true) {
        Contained("the clock's tick", [this] { Tick(); });
        co_await RealSeconds(1);
    }
}

void GlobalTimer::Tick() {
    if (Time().TimeScale() != 0) {
        ++UnixTimeStampNow;
        ++UnixServerTimeStampNow;
        for (auto* timers : {&iTimers, &iImmortalTimers}) CallEach(*timers, [](ITimer& timer) { timer.OnTick(); });
    }
    StartNewDayIfDue();
}

/// The day cannot wait for the next tick: the game is about to save, and a save dated today counts as reset.
void GlobalTimer::CatchUp() {
    Resynchronise();
    StartNewDayIfDue();
}

void GlobalTimer::StartNewDayIfDue() {
    if (UnixTimeStampNow < UnixTimeStampMidnight) return;
    // The device may still be in the last second of the day that has just ended.
    UnixTimeStampMidnight = EndOfDay(std::max(UnixTimeStampNow + 1, ToolHelper::ConvertToUnixTimeNow()));
    DailyTasks().ResetNewDayData();
}

void GlobalTimer::OnAddTime(int value) {
    CallEach(iTimers, [value](ITimer& timer) { timer.OnAddTime(value); });
}

void GlobalTimer::Handle(const Message& message) {
    if (message.type == LarkMessageType::OnBackToMergeScene) ClearTimers();
}

void GlobalTimer::SubcribeITimer(ITimer& timer) {
    AddOnce(iTimers, &timer);
}

void GlobalTimer::UnSubcribeITimer(ITimer& timer) {
    std::erase(iTimers, &timer);
}

void GlobalTimer::SubcribeImmortalTimer(ITimer& timer) {
    AddOnce(iImmortalTimers, &timer);
}

void GlobalTimer::UnSubcribeImmortalTimer(ITimer& timer) {
    std::erase(iImmortalTimers, &timer);
}

}  // namespace plume
