#pragma once

#include "foundation/data/item_data_base.h"

namespace plume {

/// True when the item is one of the levels of its chain. A chest or a treat may carry the number of a chain of dishes
/// without being one of them: it neither counts as reaching a level of that chain nor shows the chain's ladder.
bool IsOnItsLadder(const ItemDataBase& row);

}  // namespace plume
