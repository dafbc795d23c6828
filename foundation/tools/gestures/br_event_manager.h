#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

namespace plume::Brenmar::Tools {

/// Whoever implements a listener is also an `Object`, and stops listening when it is gone.
class BREventListenerBase {
public:
    virtual ~BREventListenerBase() = default;
};

template <class Event>
class BREventListener : public BREventListenerBase {
public:
    virtual void OnMMEvent(Event event) = 0;
};

/// Hands an event to the listeners of its type, in the order they were added.
class BREventManager {
public:
    /// A listener is on the list once, however often it is added.
    template <class Event>
    static void AddListener(BREventListener<Event>& listener) {
        auto& listeners = Shared<Listeners<Event>>();
        if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end())
            listeners.emplace_back(listener);
    }

    template <class Event>
    static void RemoveListener(BREventListener<Event>& listener) {
        std::erase_if(Shared<Listeners<Event>>(), [&](const auto& each) { return !each || each == &listener; });
    }

    /// A listener's exception ends the dispatch and reaches the caller.
    template <class Event>
    static void TriggerEvent(const Event& event) {
        const Listeners<Event> listening = Shared<Listeners<Event>>();
        for (const auto& listener : listening) {
            if (listener) listener->OnMMEvent(event);
        }
    }

private:
    template <class Event>
    using Listeners = std::vector<Ref<BREventListener<Event>>>;
};

}  // namespace plume::Brenmar::Tools
