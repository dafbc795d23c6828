#pragma once

#include "tests/support/game/game_test.h"

namespace plume {

/// A test in the restaurant.
class RestaurantTest : public GameTest {
protected:
    /// Opens the restaurant at the start of that level, with the earlier levels' furniture renovated, no tutorial to
    /// come and no offer that opens itself. `edit` has the last word on the save.
    void PlayRestaurant(int level, const std::function<void(GameData&)>& edit = {});
};

/// Marks every order of the player's level as done.
void FinishOrders(GameData& data);

}  // namespace plume
