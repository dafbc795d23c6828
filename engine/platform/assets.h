#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game: "resources/…" as they are written, and "assets/…" as they are baked.
namespace plume::assets {

/// The path to hand to SDL, which reads a phone's package through the same call as a folder.
std::string Path(std::string_view name);
std::optional<std::string> Read(std::string_view name);

}  // namespace plume::assets
