#pragma once

#include <string_view>

#include "foundation/data/item_data_base.h"

namespace plume {

/// The appliance's last recipe for the ingredient, or else its first of all; an empty one when it has none.
CookingTime RecipeFor(const ItemDataBase& appliance, std::string_view ingredient);

}  // namespace plume
