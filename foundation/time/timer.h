#pragma once

namespace plume {

/// A subscriber of the one-second clock. Whoever implements it is also an `Object`, and its subscription ends with it.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void OnTick() = 0;
    /// A time skip: move your own timers on by `sec` seconds.
    virtual void OnAddTime(int /*sec*/) {}
};

}  // namespace plume
