/*
 * Reads, replaces and sets aside files with POSIX calls and `std::filesystem`. `Write` fills a
 * temporary file beside the target, syncs it and renames it over the target, so a reader finds the
 * old content or the new. Reading goes through `OpenToRead`, which turns away what is no regular
 * file. `UseDataFolder` has to come before `InData` and before the first `Write`, as it stores the
 * folder and deletes the temporary files it finds there. `SetAside` renames a file, then trims the
 * oldest of those that `SetAsideFiles` lists.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/data/date_time.h"

namespace plume::files {
namespace {

namespace fs = std::filesystem;

// Counts only when `open` creates the file; one that exists keeps its mode.
constexpr mode_t kOwnerOnly = 0600;

struct DataFolder {
    fs::path path;
};

// Not in the app's store: writes also come from other threads.
std::function<bool(Step, const std::string&)> injectedFaults;

/// Mark the names of the files that `Write` fills before they take their own, so that one left by a kill is known
/// from anything else that ends like it: "data.dat.writing-Ab12Cd.tmp".
constexpr std::string_view kTemporaryMark = ".writing-";
constexpr std::string_view kTemporaryEnd = ".tmp";
// `mkostemps` wants six X's right before the ending, and `IsTemporaryName` counts as many back.
constexpr size_t kRandomPart = 6;

// Sets `errno` when the test hook refuses a step, so that callers report it like a failure of the
// system.
bool Allowed(Step step, const std::string& path) {
    if (!injectedFaults || !injectedFaults(step, path)) return true;
    errno = step == Step::Read ? EACCES : ENOSPC;
    return false;
}

// Owns one descriptor and closes it once; -1 stands for a failed open and for an object moved
// from.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(OpenFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor_);
    }

    bool IsOpen() const { return descriptor_ >= 0; }
    // Asks the descriptor and not the path, which could name another file by now.
    bool IsRegular() const {
        struct stat status {};
        return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    }
    bool Sync() const { return fsync(descriptor_) == 0; }

    // One `write` may take less than it is offered: if it takes 4 of 10 bytes, the loop offers the
    // other 6. An interrupted call is made again.
    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(descriptor_, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

    std::optional<uintmax_t> Size() const {
        struct stat status {};
        if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return static_cast<uintmax_t>(status.st_size);
    }

    // The size is checked before any memory is reserved, and the limit again before each chunk is
    // added, as the file may grow meanwhile. With `most` at 20000, a file of 18000 bytes passes
    // the first check; if it then grows to 21000, the chunk that would go past 20000 ends the
    // reading.
    std::optional<std::string> ReadAll(size_t most) const {
        const std::optional<uintmax_t> size = Size();
        if (!size || *size > most) return TooLarge();
        std::string content;
        content.reserve(static_cast<size_t>(*size));
        std::array<char, 16384> chunk{};
        while (true) {
            const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
            if (count == 0) return content;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0 && content.size() + static_cast<size_t>(count) > most) return TooLarge();
            if (count > 0) content.append(chunk.data(), static_cast<size_t>(count));
        }
    }

private:
    static std::optional<std::string> TooLarge() {
        errno = EFBIG;
        return std::nullopt;
    }

    int descriptor_;
};

/// Opens a file of a new name beside `path`, readable by its owner only, and gives that name back in `temporary`.
OpenFile OpenTemporary(const std::string& path, std::string& temporary) {
    temporary = fmt::format("{}{}{}{}", path, kTemporaryMark, std::string(kRandomPart, 'X'), kTemporaryEnd);
    // Puts the random characters into `temporary` in place, finding the X's by the length of the
    // ending. The file lies beside its target because `rename` cannot cross file systems.
    return OpenFile(mkostemps(temporary.data(), static_cast<int>(kTemporaryEnd.size()), O_CLOEXEC));
}

// The sync comes before the rename in `Write`: otherwise a power cut could leave the new name on
// content that never reached the disk. `temporary` ends up empty unless a file was made, which
// tells `Write` whether there is one to delete.
bool WriteAndSync(std::string& temporary, const std::string& path, std::string_view content) {
    if (!Allowed(Step::Open, path)) return false;
    const OpenFile file = OpenTemporary(path, temporary);
    if (!file.IsOpen()) temporary.clear();
    return file.IsOpen() && Allowed(Step::Write, path) && file.WriteAll(content) && Allowed(Step::Sync, path) &&
           file.Sync();
}

/// Without waiting for a writer, which a pipe in place of a file would do for ever.
OpenFile OpenToRead(const std::string& path) {
    if (!Allowed(Step::Read, path)) return OpenFile(-1);
    OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (file.IsOpen() && !file.IsRegular()) {
        // No call has failed here, so the reason that `WhyUnreadable` reports has to be set by
        // hand.
        errno = EINVAL;
        return OpenFile(-1);
    }
    return file;
}

/// "data.dat.writing-Ab12Cd.tmp": the name that `OpenTemporary` makes, and no other.
bool IsTemporaryName(std::string_view name) {
    // Works from the back: without ".tmp" the example ends in the six characters "Ab12Cd", and
    // what is left, "data.dat.writing-", has to end with the mark.
    if (!name.ends_with(kTemporaryEnd)) return false;
    name.remove_suffix(kTemporaryEnd.size());
    if (name.size() <= kRandomPart) return false;
    const std::string_view random = name.substr(name.size() - kRandomPart);
    name.remove_suffix(kRandomPart);
    // Longer than the mark, so that a file name must stand before it: ".writing-Ab12Cd.tmp" alone
    // is refused.
    return name.size() > kTemporaryMark.size() && name.ends_with(kTemporaryMark) &&
           std::ranges::all_of(random, [](char unit) { return std::isalnum(static_cast<unsigned char>(unit)) != 0; });
}

/// What a kill left halfway through `Write`. Nothing else runs yet, so none of them is still being written.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // Kept apart from `error`, which ends the loop: one file that cannot be checked or removed
        // does not hold up the rest.
        std::error_code ignored;
        // `is_regular_file` follows links, so a link needs a check of its own to be left alone.
        if (IsTemporaryName(name) && entry->is_regular_file(ignored) && !entry->is_symlink(ignored)) {
            log::Info("Removing {}, which a stopped save left behind", name);
            fs::remove(entry->path(), ignored);
        }
    }
}

/// When it was set aside: the change of its name marks it, whatever the clock says.
std::pair<int64_t, int64_t> WhenChanged(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    // A rename leaves the modification time as it was, but not this one. Seconds come first, so
    // that the pairs sort by time.
    return {status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

}  // namespace

// For "game" and a home of "/home/me" this gives "/home/me/.local/share/game"; with XDG_DATA_HOME
// at "/data" it gives "/data/game". An empty XDG_DATA_HOME counts as unset, and without HOME the
// working directory stands in.
std::string DefaultDataFolder(std::string_view programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const bool hasDataHome = dataHome != nullptr && *dataHome != '\0';
    return (hasDataHome ? fs::path(dataHome) : fs::path(home != nullptr ? home : ".") / ".local/share") / programName;
}

void UseDataFolder(const std::string& folder) {
    std::error_code ignored;
    // A failure here needs no check, as the probe then cannot be created either.
    fs::create_directories(folder, ignored);
    const std::string probe = fs::path(folder) / ".writable";
    // An empty name would put the probe into the working directory, so it is refused first.
    if (folder.empty() || !OpenFile(probe, O_WRONLY | O_CREAT).IsOpen()) {
        throw std::runtime_error("cannot write to the data folder " + folder);
    }
    Remove(probe);
    RemoveStaleTemporaries(folder);
    // Absolute, so that a later change of the working directory does not move the data. Stored
    // last: a folder that is refused does not replace the one before.
    Shared<DataFolder>().path = fs::absolute(folder);
}

std::string InData(std::string_view name) {
    return Shared<DataFolder>().path / name;
}

// An error while looking counts as missing, and so does a link to nothing.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<uintmax_t> SizeOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<uintmax_t>(status.st_size);
}

std::optional<std::string> Read(const std::string& path, size_t most) {
    const OpenFile file = OpenToRead(path);
    return file.IsOpen() ? file.ReadAll(most) : std::nullopt;
}

std::optional<std::string> WhyUnreadable(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::generic_category().message(errno);
    }
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is no regular file";
    // Only an attempt to open it shows whether the rights suffice. When that fails, `errno` still
    // holds the reason for the line below.
    if (OpenToRead(path).IsOpen()) return std::nullopt;
    return std::generic_category().message(errno);
}

// The steps stop at the first that fails. As the rename puts a new file in place, a link at `path`
// is itself replaced, and the file it points to stays as it was.
bool Write(const std::string& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::string temporary;
    if (WriteAndSync(temporary, path, content) && Allowed(Step::Rename, path) && Rename(temporary, path)) return true;
    // Logged before the `unlink`, which could change `errno`.
    log::Error("Could not write {}: {}", path, std::generic_category().message(errno));
    if (!temporary.empty()) unlink(temporary.c_str());
    return false;
}

// Grows the file in place, with no temporary file, so a kill can leave part of the content at its
// end.
bool Append(const std::string& path, std::string_view content) {
    // Nor to anything else: a pipe in place of the file would wait for a reader for ever.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    return file.IsOpen() && file.IsRegular() && file.WriteAll(content);
}

// Replaces a file that already has the name `to`, which is why `SetAside` looks for a free name
// first.
bool Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

// A path that is already missing counts as removed.
bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

void InjectFaults(std::function<bool(Step, const std::string&)> shouldFail) {
    injectedFaults = std::move(shouldFail);
}

}  // namespace plume::files

namespace plume::files {

void SetAside(const std::string& path, std::string_view ending, size_t kept) {
    if (!Exists(path)) return;
    const DateTime now = DateTime::Now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    std::string aside = fmt::format("{}.{}{}", path, stamp, ending);
    // A second file within the same second becomes "data.dat.20260310-090000-2.rejected", the next
    // one "-3".
    for (int again = 2; Exists(aside); ++again) aside = fmt::format("{}.{}-{}{}", path, stamp, again, ending);
    if (!Rename(path, aside)) {
        log::Error("Could not set {} aside", path);
        return;
    }
    log::Warning("{} is kept as {}", path, aside);
    std::vector<std::string> found = SetAsideFiles(path, ending);
    // With 7 found and 5 kept, this removes the first 2. Adding `kept` rather than subtracting it
    // avoids an unsigned wrap when fewer are found.
    for (size_t oldest = 0; oldest + kept < found.size(); ++oldest) unlink(found[oldest].c_str());
}

std::vector<std::string> SetAsideFiles(const std::string& path, std::string_view ending) {
    const fs::path whole(path);
    // The dot keeps out the files of a longer name, such as "data.dat2".
    const std::string start = whole.filename().string() + ".";
    std::vector<std::pair<std::pair<int64_t, int64_t>, std::string>> found;
    std::error_code error;
    for (fs::directory_iterator entry(whole.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        std::error_code ignored;
        if (name.starts_with(start) && name.ends_with(ending) && entry->is_regular_file(ignored) &&
            !entry->is_symlink(ignored)) {
            found.emplace_back(WhenChanged(entry->path()), entry->path());
        }
    }
    // Sorts by time, and by path where the times are equal.
    std::ranges::sort(found);
    std::vector<std::string> paths;
    for (auto& [when, aside] : found) paths.push_back(std::move(aside));
    return paths;
}

}  // namespace plume::files
