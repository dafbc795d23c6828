/*
 * Searches the chain's comma-separated list for the row's whole id; a chain without an entry gives
 * false.
 */
#include "board/items/chain_ladder.h"

#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "foundation/data/data_controller.h"

namespace plume {

bool IsOnItsLadder(const ItemDataBase& row) {
    const KeyValueMaxLevel* chain = Data().GetInfoMaxLevel(row.ItemTypeID);
    return chain != nullptr && Contains(Split(chain->Value, ','), row.ID);
}

}  // namespace plume
