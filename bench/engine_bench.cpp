/*
 * Measures the engine on a synthetic scene, without the game's managers or data. BuildBusyScene
 * lays out the load, and Engine checks draw calls, allocations, frame time against bare SDL, and
 * speed without drawing.
 */
#include "bench/support/figures.h"
#include "engine/animation/tween.h"
#include "engine/platform/window.h"
#include "widgets/kit.h"

namespace plume::bench {
namespace {

Vec2 CellOf(int index, int columns, Vec2 pitch, Vec2 first) {
    const int row = index / columns;
    // With 4 columns, index 5 is row 1, column 1: from (-393, 880) at a pitch of (262, 140) it
    // lands at (-131, 740).
    return first + Vec2{static_cast<float>(index % columns), static_cast<float>(-row)} * pitch;
}

/// 63 animated icons, 20 panels and 40 labels.
void BuildBusyScene(Node& scene) {
    for (int i = 0; i < 20; ++i) {
        Node& panel = ui::AddImage(scene, "card").Sized(250, 130).At(CellOf(i, 4, {262, 140}, {-393, 880}));
        ui::AddLabel(panel, fmt::format("Order {}", i + 1), ui::kBody, {210, 50}).At(0, 26);
        ui::AddLabel(panel, 100 * i, ui::kOutlined, {210, 50}).At(0, -22);
    }
    for (int i = 0; i < 63; ++i) {
        Node& icon = ui::AddImage(scene, fmt::format("icon_{}_1_{}", 2 + i % 2, 1 + i % 7))
                         .Sized(120)
                         .At(CellOf(i, 7, {146, 128}, {-438, 160}));
        // The third argument runs from 0.4 to 1.02, so the icons do not pulse in step.
        tween::Scale(icon, 1.15f, 0.4f + 0.01f * static_cast<float>(i)).Yoyo();
    }
}

void Engine() {
    const TemporaryFolder folder;
    Driver driver(Options(folder), [] {
        scenes::Register("Busy", &BuildBusyScene);
        scenes::Load("Busy");
    });
    driver.Launch();
    // These frames are thrown away, to keep first-time work out of the steady figures.
    MeasureFrames(driver, 60);
    const FrameCost cost = MeasureFrames(driver, 300);
    AtMost("engine: draw calls for 63 icons, 20 panels and 40 labels", cost.drawCalls, 30);
    AtMost("engine: allocations in 300 steady frames", static_cast<double>(cost.allocations), 0);

    Window& window = driver.GetWindow();
    const auto untilDrawn = [&](const Action& frame) {
        return WallMilliseconds([&] {
            frame();
            WaitForCard(window);
        });
    };
    // Each ratio pairs a whole frame with a bare one drawn right after it, so a slow spell on the
    // machine weighs on both.
    const double ratio = Median(101, [&] {
        const double whole = untilDrawn([&] {
            driver.GetApp().Step(Driver::kFrameSeconds);
            window.Draw();
        });
        return whole / untilDrawn([&] { SubmitBare(window); });
    });
    AtMost("engine: a whole frame over bare SDL with the same vertices", ratio, 1.25, "x");
    // 60 game seconds are 60,000 ms: run in 300 ms they give 200x, and the limit of 100x allows
    // 600 ms.
    AtLeast("engine: speed without drawing, over real time", 60'000 / WallMilliseconds([&] { driver.Wait(60); }), 100,
            "x");
}

const bool kRegistered = Register("Engine", &Engine);

}  // namespace
}  // namespace plume::bench
