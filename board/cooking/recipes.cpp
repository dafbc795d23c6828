/*
 * Goes through the whole recipe list without stopping at a match, so a later duplicate for an
 * ingredient replaces an earlier one.
 */
#include "board/cooking/recipes.h"

namespace plume {

CookingTime RecipeFor(const ItemDataBase& appliance, std::string_view ingredient) {
    if (appliance.CookingTime.empty()) return {};
    const CookingTime* chosen = &appliance.CookingTime.front();
    for (const CookingTime& recipe : appliance.CookingTime) {
        if (recipe.FoodId == ingredient) chosen = &recipe;
    }
    return *chosen;
}

}  // namespace plume
