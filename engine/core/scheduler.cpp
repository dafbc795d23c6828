/*
 * Keeps coroutines going across frames. `Scheduler` owns one `Task` per started routine, and each
 * pass resumes the tasks that are due. A resumed routine runs until it awaits a `Wait`, whose
 * `await_suspend` reports back to `Task::Suspend` with the handle to resume next and the time it
 * is due. Routines that await routines share the outermost one's task, so a single `innermost_`
 * handle stands for the whole chain. Tasks that are over stay in the list until `RunEndOfFrame`
 * erases them.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace plume {
namespace {

/// Frame times add up with rounding errors; a wait of sixty frames must not take sixty-one.
constexpr double kTolerance = 1e-6;

double Now(Wait::Kind kind) {
    return kind == Wait::Kind::GameSeconds ? Time().GameTime() : Time().RealTime();
}

Routine WaitThenCall(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

void Routine::Pause::await_suspend(Handle waiting) const {
    waiting.promise().task->Suspend(waiting, wait);
}

Routine::Handle Routine::Call::await_suspend(Handle caller) const {
    // The called routine inherits the task, so that a wait deep in the chain suspends the right
    // one. Returning its handle starts it at once, without a trip through the scheduler.
    called.promise().task = caller.promise().task;
    called.promise().caller = caller;
    return called;
}

void Routine::Call::await_resume() const {
    if (called.promise().failure) std::rethrow_exception(called.promise().failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle ended) noexcept {
    // A routine that was awaited passes control straight back to its caller; the outermost has
    // none, and control returns to `Task::Resume`.
    if (ended.promise().caller) return ended.promise().caller;
    return std::noop_coroutine();
}

RoutineHandle::RoutineHandle(Task& task) : task_(task) {}

bool RoutineHandle::IsRunning() const {
    return task_ && !task_->IsOver();
}

void RoutineHandle::Stop() {
    if (task_) task_->Stop();
}

Task::Task(const Object& owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)), innermost_(routine_.handle_) {
    innermost_.promise().task = this;
}

void Task::Resume() {
    innermost_.resume();
    // Only the outermost routine counts: when an inner one ends, its caller has already run on
    // within the same `resume`.
    if (!routine_.handle_.done()) return;
    // Stopped before the failure is reported, since a finished coroutine must not be resumed
    // again.
    Stop();
    if (const std::exception_ptr failure = routine_.handle_.promise().failure) {
        Contained("a routine", [&] { std::rethrow_exception(failure); });
    }
}

void Task::Suspend(Routine::Handle innermost, Wait wait) {
    innermost_ = innermost;
    waitKind_ = wait.kind;
    dueTime_ = Now(wait.kind) + wait.seconds;
    suspendedInFrame_ = Time().Frame();
}

bool Task::IsDue(bool atEndOfFrame) const {
    if (IsOver()) return false;
    if (atEndOfFrame) return waitKind_ == Wait::Kind::EndOfFrame;
    // The frame check makes even a wait of zero seconds last until a later frame. With a due time
    // of 2.0, a clock at 1.9999995 is within the tolerance and counts as due.
    return waitKind_ != Wait::Kind::EndOfFrame && Now(waitKind_) >= dueTime_ - kTolerance &&
           Time().Frame() > suspendedInFrame_;
}

Task& Scheduler::Add(const Object& owner, Routine routine) {
    return *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine)));
}

void Scheduler::Run() {
    ResumeDue(false);
}

void Scheduler::RunEndOfFrame() {
    ResumeDue(true);
    std::erase_if(tasks_, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // By index: a resumed routine may start others.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // The count was taken beforehand, so routines added meanwhile wait for a later pass.
        // Nothing is erased here, which keeps the indices valid.
        if (tasks_[i]->IsDue(atEndOfFrame)) tasks_[i]->Resume();
    }
}

RoutineHandle CallAfter(const Object& owner, Wait wait, std::function<void()> action) {
    Task& task = Shared<Scheduler>().Add(owner, WaitThenCall(wait, std::move(action)));
    // Runs up to the `co_await`, so that the wait is counted from this call and not from the next
    // pass.
    task.Resume();
    return RoutineHandle(task);
}

}  // namespace plume
