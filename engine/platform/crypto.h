#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, secure chance and encryption. Everything is raw bytes (see `ToHex`) and safe on any thread.
namespace plume::crypto {

inline constexpr size_t kKeyBytes = 32;

std::string Sha256(std::string_view bytes);
/// For peers that ask for it; it protects nothing.
std::string Md5(std::string_view bytes);
std::string RandomBytes(size_t count);

/// Encrypts and authenticates with AES-256-GCM under a key of `kKeyBytes`.
std::string Seal(std::string_view key, std::string_view plain);
/// Nothing when the key is another or the bytes were changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

}  // namespace plume::crypto
