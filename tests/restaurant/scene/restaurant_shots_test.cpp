#include "engine/input/input.h"
#include "foundation/data/data_controller.h"
#include "tests/support/game/restaurant_test.h"

namespace plume {
namespace {

class RestaurantShots : public RestaurantTest {
protected:
    void ShootLevel(int level, const std::string& name) {
        if (IsRunning()) Quit();
        PlayRestaurant(level);
        Wait(1);
        Shoot("restaurant_" + name);
    }
};

TEST_F(RestaurantShots, BareHalfDoneAndFinished) {
    for (const auto& [level, name] : {std::pair{1, "1_bare"},
                                      {11, "1_half"},
                                      {20, "1_finished"},
                                      {21, "2_bare"},
                                      {32, "2_half"},
                                      {43, "2_finished"}}) {
        ShootLevel(level, name);
    }
}

TEST_F(RestaurantShots, OtherScreens) {
    options.screenSize = {540, 1170};
    ShootLevel(12, "tall");
    options.screenSize = {768, 1024};
    ShootLevel(12, "tablet");
}

TEST_F(RestaurantShots, Christmas) {
    PlantRemoteValue("Christmas_data", R"({"Open": true, "timeStart": "2026/03/01", "timeEnd": "2026/04/01"})");
    ShootLevel(16, "christmas");
    EXPECT_TRUE(Sees("Snow") && Sees("ChristmasScenery") && !Sees("Scenery"));
}

TEST_F(RestaurantShots, ARenovation) {
    PlayRestaurant(8, &FinishOrders);
    Wait(0.7);
    Shoot("restaurant_renovation_dust");
    Wait(0.7);
    Shoot("restaurant_renovation_sparkle");
    Wait(2);
    Data().SetGold(400);
    Tap("Skin2");
    Wait(1);
    Shoot("restaurant_skin_chooser");
}

TEST_F(RestaurantShots, Decorating) {
    PlayRestaurant(16);
    Wait(0.5);
    Tap("OnClickDecorationBtn");
    Wait(1);
    TheInput().Press(0, {0, -200});
    Wait(1.2);
    Shoot("restaurant_decorating");
}

}  // namespace
}  // namespace plume
