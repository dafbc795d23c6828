/*
 * Turns asset names into paths under one folder, the program's own unless `UseFolder` replaces it,
 * and reads whole files through SDL.
 */
#include "engine/platform/assets.h"

#include <SDL.h>

#include <memory>
#include <utility>

namespace plume::assets {
namespace {

std::string FindProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
    return folder ? folder.get() : "";
}

std::string& Folder() {
    // Looked up at the first use and then kept.
    static std::string folder = FindProgramFolder();
    return folder;
}

}  // namespace

std::string Path(std::string_view name) {
    return Folder() + std::string(name);
}

std::optional<std::string> Read(std::string_view name) {
    size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(Path(name).c_str(), &size), &SDL_free);
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes.get()), size);
}

void UseFolder(std::string folder) {
    // `Path` simply joins the folder and the name, so the folder must end in a slash.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    Folder() = folder.empty() ? FindProgramFolder() : std::move(folder);
}

}  // namespace plume::assets
