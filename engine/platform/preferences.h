#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The preference store: integers, floats and texts by key. A key that holds another type reads as the fallback.
/// Changes reach the disk at `Save`, and when the app is paused or quits.
namespace plume::prefs {

inline constexpr std::string_view kFileName = "preferences.json";
/// Ends the names of damaged files, set aside with a stamp: "preferences.json.20260310-090000.damaged".
inline constexpr std::string_view kDamagedEnding = ".damaged";
/// How many of them are kept.
inline constexpr size_t kDamagedKept = 5;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the store if it has changed. False when that failed; it is then tried again the next time.
bool Save();
/// Reads the store. A damaged file is set aside under a stamped name and the store starts empty. Throws for
/// a file that is there but cannot be read, which is left as it is.
void Load();

}  // namespace plume::prefs
