#include <malloc.h>

#include <algorithm>

#include "app/game.h"
#include "bench/support/figures.h"
#include "engine/platform/window.h"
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

struct SwitchFrames {
    double coveredMilliseconds = 0;
    double shownMilliseconds = 0;
    /// The overlay's own frame: the median of those it covers.
    double overlayMilliseconds = 0;

    double WorstBeyondOverlay() const { return std::max(coveredMilliseconds, shownMilliseconds) - overlayMilliseconds; }
};

/// A switch that is drawn frame by frame, as a player sees it: under its loading overlay, and for a second after.
SwitchFrames DrawnSwitch(Driver& driver, const char* scene) {
    Renderer& renderer = driver.GetWindow().GetRenderer();
    SceneController::Instance().LoadScene(scene, true, true);
    SwitchFrames worst;
    std::vector<double> covered;
    for (int shownFrames = 0; shownFrames < 60;) {
        const bool isCovered = SceneController::Instance().isLoading;
        const double cost = WorkMilliseconds([&] {
            driver.GetApp().Step(Driver::kFrameSeconds);
            renderer.Prepare();
        });
        double& slowest = isCovered ? worst.coveredMilliseconds : worst.shownMilliseconds;
        slowest = std::max(slowest, cost);
        if (isCovered) covered.push_back(cost);
        if (!isCovered) ++shownFrames;
    }
    std::ranges::nth_element(covered, covered.begin() + static_cast<std::ptrdiff_t>(covered.size() / 2));
    worst.overlayMilliseconds = covered.empty() ? 0 : covered[covered.size() / 2];
    return worst;
}

double TextureMegabytes(Driver& driver) {
    return static_cast<double>(driver.GetWindow().GetRenderer().TextureBytes()) / (1 << 20);
}

struct AfterSwitches {
    double textureMegabytes = 0;
    /// Of any of them.
    double slowestShownMilliseconds = 0;
    double worstBeyondOverlayMilliseconds = 0;
};

/// What the card holds after that many switches between the board and the restaurant, drawn; and their slowest frames.
AfterSwitches AfterDrawnSwitches(Driver& driver, int switches) {
    AfterSwitches after;
    for (int done = 0; done < switches; ++done) {
        const SwitchFrames frames = DrawnSwitch(driver, done % 2 == 0 ? "Merge" : "Decoration");
        after.slowestShownMilliseconds = std::max(after.slowestShownMilliseconds, frames.shownMilliseconds);
        after.worstBeyondOverlayMilliseconds =
            std::max(after.worstBeyondOverlayMilliseconds, frames.WorstBeyondOverlay());
    }
    after.textureMegabytes = TextureMegabytes(driver);
    return after;
}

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
    BecomePlayerAt(kLastLevel);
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
    // Ten seconds at the last restaurant let the first one's pages go: gliding back, they come in the background.
    const float glide = FindByType<CameraFurnitureFocus>()->FocusPosition(TheWorld().restaurants.front().centre);
    const FrameCost back = MeasureFrames(driver, static_cast<int>(glide / Driver::kFrameSeconds) + 60);
    AtMost("restaurant: the worst frame of gliding back to the first restaurant", back.worstMilliseconds, 17, "ms");

    const double before = KilobytesAfterSwitching(driver, kWarmUpSwitches);
    AtMost("restaurant: gain over 200 switches, less unsent analytics",
           KilobytesAfterSwitching(driver, kSwitches) - before, 64, "kB");

    // The first switches that are drawn also pay, once, for what the graphics driver makes when first asked.
    const AfterSwitches first = AfterDrawnSwitches(driver, 2);
    const AfterSwitches many = AfterDrawnSwitches(driver, kSwitches);
    const double afterTwo = first.textureMegabytes;
    const double afterMany = many.textureMegabytes;
    AtMost("restaurant: texture memory after 200 drawn switches with the board, above after 2", afterMany - afterTwo, 0,
           "MB");
    AtMost("restaurant: the slowest frame of a switch once its loading overlay has lifted",
           std::max(first.slowestShownMilliseconds, many.slowestShownMilliseconds), 17, "ms");
    AtMost("restaurant: the worst frame of a switch beyond its loading overlay's own, the covered frames included",
           many.worstBeyondOverlayMilliseconds, 17, "ms");
}

const bool kRegistered = Register("Restaurant", &Restaurant);

}  // namespace
}  // namespace plume::bench
