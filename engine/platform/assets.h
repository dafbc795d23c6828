#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game: "resources/…" as they are written, and "assets/…" as they are baked.
namespace plume::assets {

/// The path to hand to SDL, which reads a phone's package through the same call as a folder.
std::string Path(std::string_view name);
std::optional<std::string> Read(std::string_view name);

/// Reads the files from another folder, laid out as the one beside the program, until it is given the empty text: a
/// test hands the game a damaged copy there without touching the files that other tests read. Only while no app runs.
void UseFolder(std::string folder);

}  // namespace plume::assets
