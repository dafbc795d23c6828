/*
 * Brings a component through its life. Creation, enabling and shutdown only set flags, and
 * `SyncRunning` derives from them and the node's state whether it should run, calling a hook only
 * when that changes.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/shared.h"
#include "engine/core/stage.h"

namespace plume {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    isEnabled_ = enabled;
    SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Dropping finished handles keeps the list from growing with each start.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    Task& task = Shared<Scheduler>().Add(*this, std::move(routine));
    // Recorded before the first resume, so that `StopAllRoutines` reaches the routine even when
    // called from its first stretch.
    routines_.emplace_back(task);
    task.Resume();
    return RoutineHandle(task);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

RoutineHandle Component::After(Wait wait, Action action) {
    return CallAfter(*this, wait, std::move(action));
}

void Component::Remove() {
    TheStage().Doom(*this);
}

void Component::Create() {
    if (isCreated_ || isShutDown_ || !node_->IsActiveInScene()) return;
    isCreated_ = true;
    Contained(node_->name, [this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = isCreated_ && isEnabled_ && !isShutDown_ && node_->IsActiveInScene();
    if (shouldRun == isRunning_) return;
    // Set before the hook, so that a nested call from within it sees the new state.
    isRunning_ = shouldRun;
    if (shouldRun) TheStage().List(*this);
    Contained(node_->name, [this] { isRunning_ ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(isShutDown_, true)) return;
    // With the shutdown flag set this can only switch off, so a running component hears
    // `OnDisable` before `OnDestroy`.
    SyncRunning();
    if (isCreated_) Contained(node_->name, [this] { OnDestroy(); });
}

}  // namespace plume
