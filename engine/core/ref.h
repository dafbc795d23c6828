#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace plume {

class Object;

/// Tells whether an `Object` still exists, without keeping it alive. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Object& object);  // NOLINT(google-explicit-constructor): any object can stand as an owner
    Lifetime(const Lifetime& other);
    Lifetime(Lifetime&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return state_ != nullptr && state_->alive; }
    bool Is(const Object& object) const;

private:
    friend class Object;
    struct State {
        int watchers = 1;
        bool alive = true;
    };
    State* state_ = nullptr;
};

/// Anything that a `Ref` can point to, and that can own subscriptions, tweens and callbacks.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Wraps `function` so that calling it does nothing once this object is gone.
    template <class Function>
    auto WhileAlive(Function function) const {
        return [owner = Lifetime(*this), function = std::move(function)](auto&&... arguments) mutable {
            if (owner.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// From here on every `Ref` to this object reads empty.
    void EndLifetime() { lifetime_.state_->alive = false; }

private:
    friend class Lifetime;
    Lifetime lifetime_;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A pointer that reads empty once its target is gone: the only way to keep hold of something in a scene across
/// frames. Following an empty one throws. `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Ref {
public:
    // NOLINTBEGIN(google-explicit-constructor): it stands in for a plain pointer
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            lifetime_ = Lifetime(*target);
        } else {
            lifetime_ = Lifetime(dynamic_cast<const Object&>(*target));
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}
    // NOLINTEND(google-explicit-constructor)

    T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return lifetime_.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime_.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace plume
