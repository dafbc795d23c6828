/*
 * Puts a test straight into the restaurant: it plants an edited save, launches the game on it and
 * loads the scene.
 */
#include "tests/support/game/restaurant_test.h"

#include "foundation/scenes/scene_controller.h"
#include "tests/support/game/restaurant.h"

namespace plume {

void RestaurantTest::PlayRestaurant(int level, const std::function<void(GameData&)>& edit) {
    PlantSave([&](GameData& data) {
        ReachLevel(data, level);
        RenovateBelow(level);
        if (edit) edit(data);
    });
    Launch();
    // Works only after `Launch`, and must precede `LoadScene`, since loading the restaurant is
    // what opens the offers.
    KeepOffersQuiet();
    ASSERT_TRUE(WaitUntil([] { return SceneController::TryInstance() != nullptr; }));
    SceneController::Instance().LoadScene("Decoration", false, true);
    WaitForScene();
    Frames(3);
}

void FinishOrders(GameData& data) {
    data.DoneTasks.insert(data.DoneTasks.end(), data.CurrentTasks.begin(), data.CurrentTasks.end());
    data.CurrentTasks.clear();
}

}  // namespace plume
