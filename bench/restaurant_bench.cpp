#include <malloc.h>

#include <algorithm>

#include "app/game.h"
#include "bench/support/figures.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "game_services/core/zuno_core_base.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/world_layout.h"
#include "tests/support/game/restaurant.h"

namespace plume::bench {
namespace {

constexpr int kLastLevel = 43;
constexpr int kWarmUpSwitches = 20;
constexpr int kSwitches = 200;

void Switch(Driver& driver, const char* scene, bool fromPlayable = true) {
    SceneController::Instance().LoadScene(scene, fromPlayable, true);
    driver.WaitUntil([] { return !SceneController::Instance().isLoading; });
    driver.Wait(0.2);
}

/// Drops the analytics records that wait for a connection: every load adds some, up to their queue's own limit.
double KilobytesAfterSwitching(Driver& driver, int switches) {
    for (int done = 0; done < switches; ++done) Switch(driver, done % 2 == 0 ? "Merge" : "Decoration");
    for (const auto type : {zuno::EventType::SendNow, zuno::EventType::SendBatch}) {
        const_cast<zuno::EventQueues::Queue&>(zuno::ZunoCoreBase::GetInstance()->Events().Waiting(type)) = {};
    }
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

void Restaurant() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), &StartGame);
    driver.Launch();
    KeepOffersQuiet();
    driver.WaitUntil([] { return SceneController::TryInstance() != nullptr; });
    GameData& data = Data().GetGameData();
    data.Level = kLastLevel;
    data.CurrentTasks.clear();
    data.Tutorials = {"10000000", "3_1_3", "11100000", "DailyTutorial"};
    Data().ReSetListGameCurrentTasks();
    RenovateBelow(kLastLevel);
    Switch(driver, "Decoration", false);

    FrameCost worst;
    for (const RestaurantPlan& restaurant : TheWorld().restaurants) {
        FindByType<CameraFurnitureFocus>()->FocusPosition(restaurant.centre);
        driver.Wait(2);
        const FrameCost cost = MeasureFrames(driver, 600);
        worst.drawCalls = std::max(worst.drawCalls, cost.drawCalls);
        worst.medianMilliseconds = std::max(worst.medianMilliseconds, cost.medianMilliseconds);
    }
    AtMost("restaurant: draw calls, finished", worst.drawCalls, 60);
    AtMost("restaurant: a frame, finished", worst.medianMilliseconds, 1, "ms");

    const double before = KilobytesAfterSwitching(driver, kWarmUpSwitches);
    AtMost("restaurant: gain over 200 switches, less unsent analytics",
           KilobytesAfterSwitching(driver, kSwitches) - before, 64, "kB");
}

const bool kRegistered = Register("Restaurant", &Restaurant);

}  // namespace
}  // namespace plume::bench
