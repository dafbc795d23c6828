/*
 * Answers questions about the device and the app from the settings, SDL, the C library and Linux
 * system files. Most answers are looked up anew at each call, with a fallback where a source may
 * be missing; the device id is instead held in a shared `Identity`.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <ctime>
#include <memory>
#include <random>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/shared.h"
#include "engine/platform/files.h"

namespace plume::device {
namespace {

constexpr size_t kIdLength = 32;

// The setting comes first, then the kept file, then a new id. A kept id counts only if it is
// exactly 32 lower-case hexadecimal digits; other readable content is replaced.
std::string FindUniqueId() {
    if (std::string set = settings::Text("deviceId"); !set.empty()) return set;
    const std::string path = files::InData(kIdFileName);
    std::string id = files::Read(path).value_or("");
    if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    // Not from the game's generator: two devices that are given the same seed must still differ.
    std::random_device entropy;
    // Four values of eight digits each give the 32 that the check above expects.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    if (const auto why = files::WhyUnreadable(path)) {
        log::Error("Cannot read the device id {}: {}; it is left as it is", path, *why);
    } else {
        files::Write(path, id);
    }
    return id;
}

struct Identity {
    std::string id = FindUniqueId();
};

utsname SystemNames() {
    // Zeroed first, so the names are empty texts if the call fails.
    utsname names{};
    uname(&names);
    return names;
}

/// What follows `label` on its line of a system file.
std::string LineAfter(const std::string& path, std::string_view label) {
    const std::string text = files::Read(path).value_or("");
    const size_t found = text.find(label);
    if (found == std::string::npos) return "";
    // Skips the separator but not a line break: "model name : X" gives "X", and a label with
    // nothing after it gives an empty text.
    const size_t start = text.find_first_not_of(" \t:", found + label.size());
    return start == std::string::npos ? "" : text.substr(start, text.find('\n', start) - start);
}

}  // namespace

const std::string& UniqueId() {
    return Shared<Identity>().id;
}

std::string Name() {
    return SystemNames().nodename;
}

std::string Model() {
    // An empty label matches at the very start, so this is the file's first line.
    const std::string model = LineAfter("/sys/class/dmi/id/product_name", "");
    return model.empty() ? "PC" : model;
}

std::string Type() {
    return OperatingSystemFamily() == "Android" ? "Handheld" : "Desktop";
}

std::string OperatingSystemFamily() {
    return SDL_GetPlatform();
}

std::string OperatingSystem() {
    return OperatingSystemFamily() + " " + SystemNames().release;
}

std::string ProcessorType() {
    const std::string name = LineAfter("/proc/cpuinfo", "model name");
    // Where the file has no such line, the machine's architecture stands in.
    return name.empty() ? SystemNames().machine : name;
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Language() {
    if (std::string set = settings::Text("systemLanguage"); !set.empty()) return set;
    // SDL returns the list as one block, freed in one call, with the preferred language first.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language != nullptr ? locales->language : "en";
}

int UtcOffset() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // Includes daylight saving time: a zone one hour ahead gives 3600, and 7200 while its summer
    // time applies.
    return static_cast<int>(local.tm_gmtoff);
}

std::string ProductName() {
    return settings::Text("productName");
}

std::string PackageId() {
    return settings::Text("packageId");
}

std::string AppVersion() {
    return settings::Text("version");
}

std::string SigningCertificate() {
    return "";
}

}  // namespace plume::device
