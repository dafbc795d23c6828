#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's files. Paths are whole paths; `InData` makes one for a name in the data folder.
namespace plume::files {

/// The per-user folder for a program of that name.
std::string DefaultDataFolder(std::string_view programName);
/// Creates the folder if need be; throws when it cannot be written to. Removes what unfinished writes left in it.
void UseDataFolder(const std::string& folder);
std::string InData(std::string_view name);

/// Larger than any file that the game writes in its data folder, with room to spare. Reading a larger one whole
/// could take more memory than a phone has, as parsing costs many times its size.
inline constexpr size_t kMostBytes = size_t{16} << 20U;

bool Exists(const std::string& path);
/// The size of a regular file; nothing when it is missing or no regular file.
std::optional<uintmax_t> SizeOf(const std::string& path);
/// Nothing when the file is missing, cannot be read, or holds more than `most` bytes: such a file is not read at all,
/// and one that grows past them while it is read is given up. Only a regular file is read: a pipe would keep it
/// waiting.
std::optional<std::string> Read(const std::string& path, size_t most = kMostBytes);
/// Why a file that is there cannot be read, such as "it is a folder"; nothing when it is missing or can be read.
std::optional<std::string> WhyUnreadable(const std::string& path);

/// Replaces the file, readable by its owner only, so that a kill or a full disk leaves the old content or the new.
/// The new content is written beside it under a name of its own first. Creates missing folders. A failure is logged.
/// Safe on any thread.
bool Write(const std::string& path, std::string_view content);
/// Adds to the end of a regular file, made when missing, without waiting for the disk.
bool Append(const std::string& path, std::string_view content);
bool Rename(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all that is in it.
bool Remove(const std::string& path);

/// Keeps a file that could not be used from being overwritten, so that it can still be recovered by hand: it takes a
/// name of its own, stamped with the local time, such as "data.dat.20260310-090000.rejected" for the ending
/// ".rejected". Of those, only the last `kept` stay; the oldest go first, and nothing but regular files is removed.
void SetAside(const std::string& path, std::string_view ending, size_t kept);
/// The whole paths of the regular files set aside of that file with that ending, the oldest first.
std::vector<std::string> SetAsideFiles(const std::string& path, std::string_view ending);

/// The steps of `Write`, in order, and the opening of a file to read it.
enum class Step { Open, Write, Sync, Rename, Read };
/// For tests: is asked before each step of every `Write`, which fails when it answers true, and before a file is
/// opened to read it, which then fails as if it were not the user's to read. Empty removes it.
void InjectFaults(std::function<bool(Step step, const std::string& path)> shouldFail);

}  // namespace plume::files
