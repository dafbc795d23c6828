/*
 * Adds up frame times into real and game time, and reads the wall clock from the device or from a
 * virtual start that moves with the frames.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>

#include "engine/core/shared.h"
#include "engine/platform/device.h"

namespace plume {
namespace {

/// After a hitch, things go on from where they were instead of jumping.
constexpr double kLongestGameStep = 1.0 / 3;

}  // namespace

double Clock::LocalNow() const {
    if (isVirtual_) return virtualNow_;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return sinceEpoch.count() + UtcOffset() - kUnixTimeOf2000;
}

int Clock::UtcOffset() const {
    return isVirtual_ ? 0 : device::UtcOffset();
}

void Clock::SetVirtualNow(double localNow) {
    isVirtual_ = true;
    virtualNow_ = localNow;
}

void Clock::Advance(double seconds) {
    // The cap comes before the scale: a hitch of 1 second at scale 0.5 moves the game by about
    // 0.167, while real time and the virtual clock move by the full second.
    const double gameStep = std::min(seconds, kLongestGameStep) * timeScale_;
    ++frame_;
    realDelta_ = static_cast<float>(seconds);
    delta_ = static_cast<float>(gameStep);
    realTime_ += seconds;
    gameTime_ += gameStep;
    virtualNow_ += seconds;
}

Clock& Time() {
    return Shared<Clock>();
}

}  // namespace plume
