#pragma once

#include <cstddef>
#include <memory>

namespace plume {

namespace detail {
size_t NewSharedSlot();
void* FindShared(size_t slot);
void* KeepShared(size_t slot, void* value, void (*destroy)(void*));
/// Destroys every shared value, the youngest first.
void ClearShared();
[[noreturn]] void ThrowNoService(const char* where);
}  // namespace detail

/// The running app's one `T`, made when first asked for and destroyed with the app. What would otherwise be a global
/// or a class-wide flag lives here, so that nothing leaks from one run into the next. Main thread only.
template <class T>
T& Shared() {
    static const size_t slot = detail::NewSharedSlot();
    void* value = detail::FindShared(slot);
    if (value == nullptr) value = detail::KeepShared(slot, new T(), [](void* kept) { delete static_cast<T*>(kept); });
    return *static_cast<T*>(value);
}

/// Sets the implementation of an outside service for this run.
template <class Interface>
Interface& Provide(std::unique_ptr<Interface> implementation) {
    return *(Shared<std::unique_ptr<Interface>>() = std::move(implementation));
}

template <class Interface>
bool HasService() {
    return Shared<std::unique_ptr<Interface>>() != nullptr;
}

/// The implementation that `Provide` set; throws when there is none.
template <class Interface>
Interface& Service() {
    if (!HasService<Interface>()) detail::ThrowNoService(__PRETTY_FUNCTION__);
    return *Shared<std::unique_ptr<Interface>>();
}

}  // namespace plume
