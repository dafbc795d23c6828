#pragma once

#include <cstdint>

namespace plume {

/// The one source of time. Real and game time are sums of frame times; the wall clock is the device's, or a virtual
/// one that moves with the frames.
class Clock {
public:
    /// Seconds from 1970-01-01 to 2000-01-01.
    static constexpr double kUnixTimeOf2000 = 946684800;

    /// Seconds since the app started, slowed or stopped by the time scale.
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    /// The game time, and the real time, that this frame took.
    float Delta() const { return delta_; }
    float RealDelta() const { return realDelta_; }
    int64_t Frame() const { return frame_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// The local wall clock, in seconds since 2000-01-01 00:00.
    double LocalNow() const;
    /// Seconds since 1970-01-01 00:00 UTC.
    double UnixNow() const { return LocalNow() - UtcOffset() + kUnixTimeOf2000; }
    /// Seconds by which the local time zone is ahead of UTC; a virtual clock runs on UTC.
    int UtcOffset() const;

    /// From now on the wall clock reads `localNow` plus the real time that passes.
    void SetVirtualNow(double localNow);
    bool IsVirtual() const { return isVirtual_; }
    /// Starts the next frame, `seconds` of real time after the last.
    void Advance(double seconds);

private:
    double gameTime_ = 0;
    double realTime_ = 0;
    double virtualNow_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float timeScale_ = 1;
    int64_t frame_ = 0;
    bool isVirtual_ = false;
};

/// The running app's clock.
Clock& Time();

}  // namespace plume
