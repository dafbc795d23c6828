/*
 * Passes work from other threads to the main one through a locked queue, which `OnUpdate` empties
 * each frame.
 */
#include "foundation/ui/behaviours/main_thread_jobs.h"

#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace plume {

MainThreadJobs& MainThreadJobs::Instance() {
    return *Shared<Ref<MainThreadJobs>>();
}

void MainThreadJobs::AddJob(Action job) {
    const std::scoped_lock lock(mutex_);
    // An empty job is refused because `OnUpdate` takes an empty action to mean that the queue is
    // done.
    if (job) jobs.push_back(std::move(job));
}

void MainThreadJobs::OnCreate() {
    Shared<Ref<MainThreadJobs>>() = this;
}

void MainThreadJobs::OnUpdate() {
    while (const Action job = TakeJob()) Contained("a job", job);
}

Action MainThreadJobs::TakeJob() {
    // The lock ends with this call, before the job runs, so a job may itself call `AddJob` without
    // a deadlock.
    const std::scoped_lock lock(mutex_);
    if (jobs.empty()) return {};
    Action job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace plume
