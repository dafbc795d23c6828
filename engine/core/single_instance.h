#pragma once

#include "engine/core/node.h"
#include "engine/core/shared.h"

namespace plume {

/// The base of a component of which there is one at a time, reached as `T::Instance()`. It registers as soon as it is
/// added, so all the single instances of a scene can reach each other from `OnCreate` on. A second copy destroys its
/// own node without ever waking. One that should outlive the scenes is added under `scenes::Persistent()`.
template <class T>
class SingleInstance : public Component {
public:
    /// Throws when there is none.
    static T& Instance() { return static_cast<T&>(*Registered()); }
    static T* TryInstance() { return static_cast<T*>(Registered().Get()); }

protected:
    /// Called on the copy that became the instance, before its fields are filled.
    virtual void OnRegistration() {}

private:
    static Ref<SingleInstance>& Registered() { return Shared<Ref<SingleInstance>>(); }

    void OnAttach() final {
        if (Registered() && !Registered()->node().IsDoomedInScene()) {
            node().SetActive(false).Destroy();
            return;
        }
        Registered() = this;
        OnRegistration();
    }
};

}  // namespace plume
