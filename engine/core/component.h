#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace plume {

class Node;
using Action = std::function<void()>;

/// One behaviour of a node. It wakes (`OnCreate`, then `OnEnable`) once its node is active and whoever added it has
/// had the chance to fill its fields: when its template or scene is built, or else before the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    /// Not available in the constructor.
    Node& node() const { return *node_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Awake, enabled, and on a node that is active in its scene.
    bool IsRunning() const { return isRunning_; }

    /// Runs `routine` up to its first wait. It ends when the node is switched off or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` when `wait` is over, even if the node was switched off meanwhile, but not after its destruction.
    RoutineHandle After(Wait wait, Action action);

    /// Takes this component off its node at the end of the frame.
    void Remove();

protected:
    /// Right after it was added, before its fields are filled. For base classes that must register themselves.
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only a component that was created hears this.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Stage;

    // A component that overrides neither of these is visited once and never again.
    /// Once a frame while running.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    /// Once a frame after routines and tweens, children before their parents.
    virtual void OnLateUpdate() { wantsLateUpdate_ = false; }

    void Create();
    /// Calls `OnEnable` or `OnDisable` if the component's state calls for one.
    void SyncRunning();
    void Shutdown();

    Node* node_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isRunning_ = false;
    bool isShutDown_ = false;
    bool isListed_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

}  // namespace plume
