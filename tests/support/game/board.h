#pragma once

#include "foundation/data/game_data.h"

/// Planting a board, and reading one. Cells are named as their nodes are: "4_3".
namespace plume {

class ItemController;

struct Planted {
    std::string cell;
    std::string id;
    ITEM_STATUS status = ITEM_STATUS::NONE;
};

/// Leaves only these items on the board, and no scripted drops. Bubbles are fresh.
void SetBoard(GameData& data, const std::vector<Planted>& items);
/// Fills the empty cells with a dish, which never merges, but for the last `leaveEmpty`.
void FillBoard(GameData& data, int leaveEmpty = 0, const std::string& id = "36_1_5");

// These read the running game.

/// The record on a cell, or null; and its id, or the empty text.
ItemPtr ItemAt(std::string_view cell);
std::string IdAt(std::string_view cell);
/// Throws for an empty cell.
ItemController& ViewAt(std::string_view cell);
/// Flies a new item onto the open board.
ItemPtr SpawnAt(std::string_view cell, const std::string& id, ITEM_STATUS status = ITEM_STATUS::NONE);
/// Empty when every record has a cell of its own, and a view at rest in it; otherwise what is amiss.
std::string BoardFaults();

}  // namespace plume
