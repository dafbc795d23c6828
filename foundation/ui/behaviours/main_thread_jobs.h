#pragma once

#include <deque>
#include <mutex>

#include "engine/core/node.h"

namespace plume {

/// Runs, on the main thread and in order, what other threads hand in.
class MainThreadJobs : public Component {
public:
    /// The one created last. Ask on the main thread, and give the answer to a worker that ends before it does.
    static MainThreadJobs& Instance();

    /// From any thread. A job that comes while the queue is being run is run in the same frame.
    void AddJob(Action job);

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Empty when there is none.
    Action TakeJob();

    std::mutex mutex_;
    std::deque<Action> jobs;
};

}  // namespace plume
