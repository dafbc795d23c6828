#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace plume {

class Task;

/// What a routine can `co_await`. It always gives way for at least the rest of this pass, even for zero seconds.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, EndOfFrame };
    Kind kind = Kind::RealSeconds;
    double seconds = 0;
};

constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
/// Seconds that pass even while the time scale is 0.
constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
constexpr Wait NextFrame() {
    return RealSeconds(0);
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// The return type of a resumable routine. It does nothing until `Component::StartRoutine` runs it or another routine
/// awaits it. Take parameters by value, and never write one as a capturing lambda: both would be gone when it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Suspends the whole task until a `Wait` is over.
    struct Pause {
        Wait wait;
        static bool await_ready() { return false; }
        void await_suspend(Handle waiting) const;
        static void await_resume() {}
    };

    /// Runs another routine to its end as a part of this one.
    struct Call {
        Handle called;
        static bool await_ready() { return false; }
        Handle await_suspend(Handle caller) const;
        void await_resume() const;
    };

    /// Hands control back to whoever awaited the routine that has ended.
    struct Return {
        static bool await_ready() noexcept { return false; }
        static std::coroutine_handle<> await_suspend(Handle ended) noexcept;
        static void await_resume() noexcept {}
    };

    struct promise_type {
        Task* task = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static Return final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        static Pause await_transform(Wait wait) { return {wait}; }
        static Call await_transform(const Routine& called) { return {called.handle_}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Task;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Waits until `condition` holds, testing it now and then once a frame.
template <class Condition>
Routine Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys such captures twice inside co_await: capture `this`, or locals by reference");
    while (!condition()) co_await NextFrame();
}

/// A started routine or delayed call. Dropping the handle lets it run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    bool IsRunning() const;
    void Stop();

private:
    Ref<Task> task_;
};

}  // namespace plume
