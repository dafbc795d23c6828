/*
 * Measures the shop in a running game: it loads the board scene at level 15, then times opening
 * the panel cold, on its gems, repeatedly and after a spell without it, and last scrolls its list.
 * The openings depend on their order, since one counts as first only while nothing earlier in the
 * run has opened that tab. A timed opening destroys its panel afterwards; the one for scrolling
 * stays open.
 */
#include "app/game.h"
#include "bench/support/figures.h"
#include "engine/input/input.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/offers.h"
#include "shop/panel/shop_panel_controller.h"

namespace plume::bench {
namespace {

constexpr int kOpenings = 9;
constexpr int kFramesOfOpening = 30;
constexpr int kFramesOfSwipe = 50;
constexpr int kFramesUntilPagesGo = 240;

double OpeningMilliseconds(Driver& driver, std::string_view tab = kItemsShop) {
    const FrameCost cost = MeasureFrames(driver, kFramesOfOpening, [tab](int frame) {
        // Opened inside the measured part of frame 0, so that the cost of building the panel
        // counts towards the worst frame.
        if (frame == 0) OpenShop(tab);
    });
    driver.Wait(1);
    FindByType<ShopPanelController>()->node().Destroy();
    driver.Frames(2);
    return cost.worstMilliseconds;
}

/// Drags the list up by most of the screen.
FrameCost Swipe(Driver& driver) {
    // Frame 0 is at -760 and frame 49 at 416. The press at -808 and the move to -760 come before
    // measuring, so the drag is already under way in the first measured frame.
    const auto finger = [](int frame) { return Vec2{0, 24.0f * static_cast<float>(frame) - 760}; };
    TheInput().Press(0, finger(-2));
    TheInput().Move(0, finger(0));
    return MeasureFrames(driver, kFramesOfSwipe, [&](int frame) { TheInput().Move(0, finger(frame)); });
}

void Shop() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), &StartGame);
    driver.Launch();
    driver.WaitUntil([] { return SceneController::TryInstance() != nullptr; });
    Data().GetGameData().Level = 15;
    Data().GetGameData().Tutorials = {"3_1_3", "11100000"};
    SceneController::Instance().LoadScene("Merge", false, true);
    driver.Wait(5);
    MeasureFrames(driver, 5);

    AtMost("shop: the worst frame of its first opening", OpeningMilliseconds(driver), 17, "ms");
    AtMost("shop: the worst frame of first opening its gems", OpeningMilliseconds(driver, kGemsShop), 17, "ms");
    AtMost("shop: the worst frame of opening it again", Median(kOpenings, [&] { return OpeningMilliseconds(driver); }),
           17, "ms");
    // Seconds of the board drawn without it, and its pages are let go: they come back in the background.
    MeasureFrames(driver, kFramesUntilPagesGo);
    AtMost("shop: the worst frame of opening it once its pages were let go", OpeningMilliseconds(driver), 17, "ms");

    OpenShop(kItemsShop);
    driver.Wait(1);
    const ScrollView& list = *driver.Find("ItemsShop")->Get<ScrollView>();
    const FrameCost scrolling = Swipe(driver);
    // Without this check, a list that ignored the finger could meet both budgets below by standing
    // still.
    if (list.Offset() < 1000) throw std::runtime_error("the shop did not scroll");
    AtMost("shop: a frame of scrolling", scrolling.medianMilliseconds, 1, "ms");
    AtMost("shop: allocations in a frame of scrolling", static_cast<double>(scrolling.medianAllocations), 0);
}

const bool kRegistered = Register("Shop", &Shop);

}  // namespace
}  // namespace plume::bench
