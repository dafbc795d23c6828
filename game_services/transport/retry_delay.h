#pragma once

#include <algorithm>

namespace plume::zuno {

/// How long something that keeps failing waits before it tries again: a few seconds after the first failure, twice
/// as long after each further one, never more than a minute; a success starts it afresh. So a server that is down
/// hears a handful of tries a minute from each device, however many things wait for it.
class RetryDelay {
public:
    static constexpr double kFirstSeconds = 5;
    static constexpr double kLongestSeconds = 60;

    /// Notes a failure; the seconds to wait before the next try.
    double Failed() {
        seconds_ = seconds_ == 0 ? kFirstSeconds : std::min(seconds_ * 2, kLongestSeconds);
        return seconds_;
    }
    void Succeeded() { seconds_ = 0; }

private:
    double seconds_ = 0;
};

}  // namespace plume::zuno
