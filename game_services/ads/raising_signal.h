#pragma once

#include <exception>

#include "engine/core/signal.h"

namespace plume::zuno {

/// A `Signal` whose listener's error reaches whoever raised it, once the listener has failed; the listeners after it
/// do not hear this one. For an event whose listeners may refuse it.
template <class... Args>
class RaisingSignal {
public:
    using Listener = std::function<void(Args...)>;

    RaisingSignal() = default;
    /// Its listeners know where it is.
    RaisingSignal(const RaisingSignal&) = delete;
    RaisingSignal& operator=(const RaisingSignal&) = delete;

    void Connect(const Object& owner, Listener listener) {
        signal_.Connect(owner, [this, listener = std::move(listener)](Args... args) {
            if (error_) return;
            try {
                listener(args...);
            } catch (...) {
                error_ = std::current_exception();
            }
        });
    }

    void Disconnect(const Object& owner) { signal_.Disconnect(owner); }

    void Emit(Args... args) {
        const std::exception_ptr outer = std::exchange(error_, nullptr);
        signal_.Emit(args...);
        if (const std::exception_ptr error = std::exchange(error_, outer)) std::rethrow_exception(error);
    }

private:
    Signal<Args...> signal_;
    std::exception_ptr error_;
};

}  // namespace plume::zuno
