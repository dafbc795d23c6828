/*
 * Takes pictures of the restaurant scene at chosen levels, screen sizes and moments, with a few
 * checks on which nodes can be seen. Screen size, remote values and save edits are put in place
 * before the launch they belong to, and ShootLevel makes a fresh launch for its picture. Tests
 * that follow an animation or a held finger drive the running scene with waits between the shots.
 */
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "foundation/data/data_controller.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/world_layout.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {
namespace {

class RestaurantShots : public RestaurantTest {
protected:
    /// As the level opens, or else looking at the middle of one restaurant.
    void ShootLevel(int level, const std::string& name, std::optional<size_t> restaurant = {}) {
        // Several tests call this more than once, so a session left by the previous call is ended
        // before the next launch.
        if (IsRunning()) Quit();
        PlayRestaurant(level);
        if (restaurant)
            FindByType<CameraFurnitureFocus>()->FocusPosition(TheWorld().restaurants.at(*restaurant).centre);
        Wait(2);
        Shoot("restaurant_" + name);
    }
};

TEST_F(RestaurantShots, BareHalfDoneAndFinished) {
    for (const auto& [level, name] : {std::pair{1, "1_bare"}, {11, "1_half"}, {21, "1_finished"}})
        ShootLevel(level, name, 0);
    for (const auto& [level, name] : {std::pair{21, "2_bare"}, {32, "2_half"}, {43, "2_finished"}})
        ShootLevel(level, name, 1);
}

TEST_F(RestaurantShots, OtherScreens) {
    options.screenSize = {540, 1170};
    ShootLevel(12, "tall");
    // Works on the session that the "tall" shot left running, so it must come before the next
    // ShootLevel.
    FindByType<Camera>()->size *= 1.75f;
    FindByType<CameraFurnitureFocus>()->Shift({-2000, -2000});
    Shoot("restaurant_farthest_view");
    options.screenSize = {768, 1024};
    ShootLevel(12, "tablet");
}

TEST_F(RestaurantShots, Christmas) {
    PlantRemoteValue("Christmas_data", R"({"Open": true, "timeStart": "2026/03/01", "timeEnd": "2026/04/01"})");
    ShootLevel(16, "christmas");
    // Both conditions can hold together only if Sees matches whole names, since "Scenery" is also
    // the tail of "ChristmasScenery".
    EXPECT_TRUE(Sees("Snow") && Sees("ChristmasScenery") && !Sees("Scenery"));
}

TEST_F(RestaurantShots, ARenovation) {
    PlayRestaurant(8, [](GameData& data) {
        FinishOrders(data);
        SetAmount(data, Collectible::kGold, 400);
    });
    // The waits add up: dust is pictured 0.7 seconds after the start, sparkle at 1.4, and the skin
    // is tapped at 3.4.
    Wait(0.7);
    Shoot("restaurant_renovation_dust");
    Wait(0.7);
    Shoot("restaurant_renovation_sparkle");
    Wait(2);
    Tap("Skin2");
    Wait(1);
    Shoot("restaurant_skin_chooser");
}

TEST_F(RestaurantShots, TheChooserOfAShabbyPiece) {
    PlayRestaurant(2);
    Wait(1);
    const Vec2 tables = Ref(scenes::Active().Find("Furniture113"))->position + Vec2{0, 60};
    const Vec2 point = FindByType<Camera>()->node().ToCanvas()(tables);
    // The finger stays down for two seconds before the release, so this is a long press and not a
    // tap.
    TheInput().Press(0, point);
    Wait(2);
    TheInput().Release(0, point);
    Wait(1);
    EXPECT_TRUE(Sees("Skin1"));
    Shoot("restaurant_shabby_chooser");
}

TEST_F(RestaurantShots, Decorating) {
    PlayRestaurant(16);
    Wait(0.5);
    Tap("OnClickDecorationBtn");
    Wait(1);
    // There is no release, so the picture shows the screen with the finger still down.
    TheInput().Press(0, {0, -200});
    Wait(1.2);
    Shoot("restaurant_decorating");
}

}  // namespace
}  // namespace plume
