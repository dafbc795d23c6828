#pragma once

#include <optional>
#include <string>
#include <string_view>

// The binary form of a record: an array of its fields, in order and without names. Both operations exist for
// `LoginInfo`, `LoginResponse`, and vectors of `EventItem` and of `MailBoxItem`.
namespace plume::zuno {

template <class T>
std::string ToMessagePack(const T& record);

/// Nothing for a nil. A short array leaves the later fields at their defaults, and a long one is cut. Throws when the
/// bytes are truncated, nested too deeply or of another shape.
template <class T>
std::optional<T> FromMessagePack(std::string_view bytes);

}  // namespace plume::zuno
