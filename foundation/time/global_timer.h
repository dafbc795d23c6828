#pragma once

#include "engine/core/single_instance.h"
#include "foundation/messaging/message.h"
#include "foundation/time/timer.h"

namespace plume {

/// The game's one clock. It ticks once a real second unless the game is frozen, keeps its own count of the time (in
/// seconds since 2000-01-01, local), and starts the new day.
class GlobalTimer : public SingleInstance<GlobalTimer>, public IMessageHandle {
public:
    /// Until the board is left. Subscribing twice counts once; leaving during a tick is safe.
    void SubcribeITimer(ITimer& timer);
    void UnSubcribeITimer(ITimer& timer);
    /// For the whole run.
    void SubcribeImmortalTimer(ITimer& timer);
    void UnSubcribeImmortalTimer(ITimer& timer);
    void ClearTimers() { iTimers.clear(); }

    double GetUnixTimeStampNow(bool serverTime = false) const {
        return serverTime ? UnixServerTimeStampNow : UnixTimeStampNow;
    }
    /// Passes a time skip to the scene's subscribers.
    void OnAddTime(int value);

    void Handle(const Message& message) override;

    double UnixTimeStampNow = 0;
    /// 23:59:59 of the current day.
    double UnixTimeStampMidnight = 0;
    /// Counts the ticks.
    double UnixServerTimeStampNow = 0;

private:
    void OnRegistration() override;
    void OnStart() override;
    void OnApplicationPause(bool /*paused*/) override { CatchUp(); }
    void OnApplicationFocus(bool /*focused*/) override { CatchUp(); }
    void OnApplicationQuit() override { CatchUp(); }

    void Resynchronise();
    Routine TickEverySecond();
    void Tick();
    void CatchUp();
    void StartNewDayIfDue();

    std::vector<Ref<ITimer>> iTimers;
    std::vector<Ref<ITimer>> iImmortalTimers;
};

inline GlobalTimer& Timer() {
    return GlobalTimer::Instance();
}

}  // namespace plume
