#pragma once

#include <chrono>
#include <memory>

#include "engine/net/http.h"

namespace plume::zuno {

/// Sends requests one after the other on a thread of its own, which works on while the app is in the background. The
/// thread sees only the bytes it was handed: answers come back to the main thread, at the start of a frame.
class BackgroundSender {
public:
    BackgroundSender();
    /// Abandons what is still on its way, within a few milliseconds and without calling anything back.
    ~BackgroundSender();

    /// The thread first waits for `earlier`, until `patience` at the latest, so that this request reaches its server
    /// after that one.
    void Send(http::Request request, http::Callback done, http::Sent earlier = {},
              std::chrono::steady_clock::time_point patience = {});
    /// Blocks until everything is answered, or until `deadline`; true when it was in time. The callbacks still come at
    /// a frame.
    bool Finish(std::chrono::steady_clock::time_point deadline);
    /// Every request has been answered, and its callback called.
    bool IsIdle() const;

private:
    class Worker;
    /// Made for the first request, so that a game that is offline has no thread.
    std::unique_ptr<Worker> worker_;
};

}  // namespace plume::zuno
