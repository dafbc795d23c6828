#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "foundation/data/game_data.h"

/// The save as it lies on the disk: its JSON, scrambled with the save key.
namespace plume::save_file {

inline constexpr std::string_view kName = "data.dat";
inline constexpr std::string_view kBackUpName = "dataBackUp.dat";
/// Ends the name of a file that could not be used: "data.dat.20260310-090000.rejected".
inline constexpr std::string_view kRejectedSuffix = ".rejected";
/// How many of them are kept for each file.
inline constexpr size_t kRejectedKept = 5;
/// Far larger than a player's save, and than one whose reward queue was flooded before the queue had its bound: a
/// larger file is damaged.
inline constexpr size_t kMostBytes = files::kMostBytes;
/// How much of a file's text a report of it carries.
inline constexpr size_t kReportedBytes = 4096;

std::string Encode(const GameData& data, std::string_view key);
/// Throws `json::Error` for anything but a save written with that key. What no game could have written (a point off
/// the board, an absurd number, a count that is no number) is put right and logged.
GameData Decode(std::string_view content, std::string_view key);

/// Throws `std::runtime_error`, naming the file, when it is there but cannot be read. Such a file is not damaged and
/// must not be replaced: it may belong to another user, or something else may have taken its name.
void ExpectReadable(const std::string& path);
/// Nothing when the file is missing; throws as `ExpectReadable` does, and `json::Error` for a file of more than
/// `kMostBytes`, which is then damaged and is not read.
std::optional<std::string> Read(const std::string& path);
/// The start of a file's text, as a report carries it.
std::string_view Excerpt(std::string_view content);

/// Keeps a file that could not be used from being overwritten, so that it can still be recovered by hand: it takes a
/// name of its own, stamped with the local time. The oldest beyond the last few are removed.
void SetAside(const std::string& path);
/// The whole paths of what was set aside of that file, the oldest first.
std::vector<std::string> SetAsideFiles(const std::string& path);

}  // namespace plume::save_file
