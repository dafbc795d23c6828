#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace plume {

/// One running routine, with the routines it is awaiting. It ends with its owner.
class Task : public Object {
public:
    Task(const Object& owner, Routine routine);

    bool IsOver() const { return isStopped_ || !owner_.IsAlive(); }
    /// A task that stops itself still runs up to its next wait.
    void Stop() { isStopped_ = true; }
    void Resume();
    void Suspend(Routine::Handle innermost, Wait wait);
    bool IsDue(bool atEndOfFrame) const;

private:
    Lifetime owner_;
    Routine routine_;
    Routine::Handle innermost_;
    Wait::Kind waitKind_ = Wait::Kind::RealSeconds;
    double dueTime_ = 0;
    int64_t suspendedInFrame_ = 0;
    bool isStopped_ = false;
};

/// Resumes every routine whose wait is over, in the order they were started.
class Scheduler {
public:
    /// Takes the routine in without running it yet.
    Task& Add(const Object& owner, Routine routine);
    void Run();
    void RunEndOfFrame();

private:
    void ResumeDue(bool atEndOfFrame);

    std::vector<std::unique_ptr<Task>> tasks_;
};

/// Calls `action` when `wait` is over, unless `owner` is gone by then.
RoutineHandle CallAfter(const Object& owner, Wait wait, std::function<void()> action);

}  // namespace plume
