#pragma once

#include "foundation/data/game_data.h"

/// The save as it lies on the disk: its JSON, scrambled with the save key.
namespace plume::save_file {

inline constexpr std::string_view kName = "data.dat";
inline constexpr std::string_view kBackUpName = "dataBackUp.dat";
/// Added to the name of a file that could not be used.
inline constexpr std::string_view kRejectedSuffix = ".rejected";

std::string Encode(const GameData& data, std::string_view key);
/// Throws `json::Error` for anything but a save written with that key. What no game could have written (a point off
/// the board, an absurd number, a count that is no number) is put right and logged.
GameData Decode(std::string_view content, std::string_view key);

}  // namespace plume::save_file
