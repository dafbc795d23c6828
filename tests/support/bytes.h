#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plume {

/// Writes the `count` lowest bytes of `value` into a file's bytes at `at`, most significant first, as picture headers
/// hold their sizes.
inline void PutBigEndian(std::string& file, size_t at, uint32_t value, size_t count = 4) {
    for (size_t i = 0; i < count; ++i) file[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
}

/// The same, least significant first.
inline void PutLittleEndian(std::string& file, size_t at, uint32_t value, size_t count) {
    for (size_t i = 0; i < count; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace plume
