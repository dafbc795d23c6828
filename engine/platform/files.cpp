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

namespace plume::files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

struct DataFolder {
    fs::path path;
};

// Not in the app's store: writes also come from other threads.
std::function<bool(Step, const std::string&)> injectedFaults;

/// Ends the names of the files that `Write` fills before they take their own, so that one left by a kill is known.
constexpr std::string_view kTemporaryEnd = ".tmp";

bool Allowed(Step step, const std::string& path) {
    if (!injectedFaults || !injectedFaults(step, path)) return true;
    errno = step == Step::Read ? EACCES : ENOSPC;
    return false;
}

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
    bool IsRegular() const {
        struct stat status {};
        return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    }
    bool Sync() const { return fsync(descriptor_) == 0; }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(descriptor_, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string content;
        std::array<char, 16384> chunk{};
        while (true) {
            const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
            if (count == 0) return content;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.append(chunk.data(), static_cast<size_t>(count));
        }
    }

private:
    int descriptor_;
};

/// Opens a file of a new name beside `path`, readable by its owner only, and gives that name back in `temporary`.
OpenFile OpenTemporary(const std::string& path, std::string& temporary) {
    temporary = path + ".XXXXXX" + std::string(kTemporaryEnd);
    return OpenFile(mkostemps(temporary.data(), static_cast<int>(kTemporaryEnd.size()), O_CLOEXEC));
}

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
        errno = EINVAL;
        return OpenFile(-1);
    }
    return file;
}

/// "data.dat.Ab12Cd.tmp": the name that `OpenTemporary` makes.
bool IsTemporaryName(std::string_view name) {
    constexpr size_t kRandomPart = 6;
    if (!name.ends_with(kTemporaryEnd)) return false;
    name.remove_suffix(kTemporaryEnd.size());
    return name.size() > kRandomPart + 1 && name[name.size() - kRandomPart - 1] == '.' &&
           std::all_of(name.end() - kRandomPart, name.end(),
                       [](char unit) { return std::isalnum(static_cast<unsigned char>(unit)) != 0; });
}

/// What a kill left halfway through `Write`. Nothing else runs yet, so none of them is still being written.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (IsTemporaryName(name) && entry->is_regular_file(error)) {
            log::Info("Removing {}, which a stopped save left behind", name);
            fs::remove(entry->path(), error);
        }
    }
}

}  // namespace

std::string DefaultDataFolder(std::string_view programName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const bool hasDataHome = dataHome != nullptr && *dataHome != '\0';
    return (hasDataHome ? fs::path(dataHome) : fs::path(home != nullptr ? home : ".") / ".local/share") / programName;
}

void UseDataFolder(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string probe = fs::path(folder) / ".writable";
    if (folder.empty() || !OpenFile(probe, O_WRONLY | O_CREAT).IsOpen()) {
        throw std::runtime_error("cannot write to the data folder " + folder);
    }
    Remove(probe);
    RemoveStaleTemporaries(folder);
    Shared<DataFolder>().path = fs::absolute(folder);
}

std::string InData(std::string_view name) {
    return Shared<DataFolder>().path / name;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    const OpenFile file = OpenToRead(path);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::optional<std::string> WhyUnreadable(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::generic_category().message(errno);
    }
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is no regular file";
    if (OpenToRead(path).IsOpen()) return std::nullopt;
    return std::generic_category().message(errno);
}

bool Write(const std::string& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::string temporary;
    if (WriteAndSync(temporary, path, content) && Allowed(Step::Rename, path) && Rename(temporary, path)) return true;
    log::Error("Could not write {}: {}", path, std::generic_category().message(errno));
    if (!temporary.empty()) unlink(temporary.c_str());
    return false;
}

bool Append(const std::string& path, std::string_view content) {
    // Nor to anything else: a pipe in place of the file would wait for a reader for ever.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    return file.IsOpen() && file.IsRegular() && file.WriteAll(content);
}

bool Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

void InjectFaults(std::function<bool(Step, const std::string&)> shouldFail) {
    injectedFaults = std::move(shouldFail);
}

}  // namespace plume::files
