/*
 * Sets up a scene, changes the simulated screen or its touches, and checks how layout, camera and
 * animation components react. Apart from the grey switch, which acts at once, the components do
 * their work during Frames() or Wait(), so every setting has to be in place before those calls and
 * results are read after them. Canvas positions count from the middle of the screen, which is why
 * the lower edge is negative.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/canvas_scaler.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "foundation/ui/screen/auto_size_objects.h"
#include "foundation/ui/screen/canvas_behaviours.h"
#include "foundation/ui/screen/gray_all_image.h"
#include "foundation/ui/screen/mesh_visible_handle.h"
#include "foundation/ui/screen/safe_area.h"
#include "foundation/ui/screen/scroll_snap_controller.h"
#include "foundation/ui/screen/virtual_camera_pinch_scale.h"
#include "tests/support/app_test.h"
#include "widgets/buttons.h"

namespace plume {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, ATallScreenGetsMarginsAndAFineOneIsCapped) {
    screen::SetSize({1440, 3120});
    Scene().Add<ResolutionLimiter>();
    Node& panel = Scene().AddChild("Panel").Stretch();
    Node& footed = Scene().AddChild("Footed").Stretch();
    panel.Add<SafeArea>();
    footed.Add<SafeArea>().shouldMoveBottom = false;
    Frames();
    // Both sides shrink by the same factor: 1440 to 1080 is 0.75, and 3120 * 0.75 = 2340. The
    // canvas then runs from -1170 to 1170, the edges used below.
    EXPECT_EQ(screen::Size(), (Vec2{1080, 2340}));
    EXPECT_NEAR(panel.CanvasRect().min.y, -1170 + 105, 0.1);
    EXPECT_NEAR(panel.CanvasRect().max.y, 1170 - 105, 0.1);
    // With shouldMoveBottom off the lower margin of 105 is left out.
    EXPECT_NEAR(footed.CanvasRect().min.y, -1170, 0.1);

    screen::SetSize({768, 1024});
    Frames();
    EXPECT_EQ(panel.CanvasRect(), screen::Canvas());
}

TEST_F(ScreenTest, OnlyAWideScreenGetsTheLargerLayoutAndItStillFillsTheScreen) {
    for (const auto& [pixels, height] : {std::pair<Vec2, float>{{1080, 1920}, 1920}, {{1536, 2048}, 1950}}) {
        screen::SetSize(pixels);
        Node& canvas = Scene().AddChild("Canvas");
        canvas.Add<CanvasScaler>();
        canvas.Add<ForceCanvasRatio>();
        Frames();
        // At 1080 x 1920 the height stays 1920, while the wider 1536 x 2048 gets 1950. The next
        // check makes sure that the larger layout still ends at the screen's corner.
        EXPECT_NEAR(canvas.size.y, height, 0.1);
        EXPECT_LT(Distance(canvas.CanvasRect().max, screen::Canvas().max), 0.1);
    }
}

TEST_F(ScreenTest, SizesComeFromTheEntryNearTheScreensShape) {
    screen::SetSize({1080, 2400});
    Node& board = Scene().AddChild("Board").Scaled(2);
    Node& hud = Scene().AddChild("Hud");
    auto& sizes = Scene().Add<AutoSizeObjects>();
    // The null entry has to be skipped without stopping the board after it from being sized.
    sizes.ListObjects = {nullptr, board};
    sizes.SizeAlongRaito = {{"1.78", "1.5"}, {"2.17", "0.75"}};
    sizes.ListOverLayObjects = {hud};
    sizes.OverLaySizeAlongRaito = {{"1.78", "1.5"}};
    Frames();
    // 2400 / 1080 is about 2.22, nearest to the 2.17 entry, so the board's own scale of 2 becomes
    // 2 * 0.75 = 1.5. The hud's only entry, 1.78, is too far off and leaves it at 1.
    EXPECT_EQ(board.scale, Uniform(1.5f));
    EXPECT_EQ(hud.scale, Uniform(1));
}

TEST_F(ScreenTest, APinchZoomsPastItsLimitAndSpringsBackButNotFromAButton) {
    Node& world = Scene().AddChild("World");
    const auto& camera = world.Add<Camera>();
    world.Add<VirtualCameraPinchScale>();
    ui::AddButton(Scene(), "Play", {}).At(0, -500);
    const auto spread = [&](Vec2 from) {
        TheInput().Press(1, from);
        TheInput().Press(2, {50, 0});
        for (float x = 50; x < 2000; x += 50, Frames()) TheInput().Move(2, {x, 0});
        // Read before the touches end, because the camera springs back during the wait that
        // follows.
        const float reached = camera.size;
        TheInput().Cancel();
        Wait(1.1);
        return reached;
    };
    // This must come first: it expects the untouched size of 10, and the second pinch changes it.
    EXPECT_EQ(spread({0, -500}), 10);
    EXPECT_NEAR(spread({0, 0}), 5, 0.01);
    EXPECT_NEAR(camera.size, 6, 0.01);
}

TEST_F(ScreenTest, AFigureRestsWhileItIsOffTheScreen) {
    Node& chef = Scene().AddChild("Chef").At(0, -1400);
    const auto& skeleton = chef.Add<Skeleton>("chef");
    const auto& animator = chef.Add<Animator>();
    chef.Add<MeshVisibleHandle>().shouldDisableSkeleton = true;
    Frames();
    EXPECT_FALSE(animator.IsEnabled() || skeleton.IsEnabled());
    chef.At(0, -1100);
    Frames();
    EXPECT_TRUE(animator.IsEnabled() && skeleton.IsEnabled()) << "its hat shows";
}

TEST_F(ScreenTest, ColourComesBackAlsoToAnImageThatWasHiddenWhileGrey) {
    Node& icon = ui::AddImage(Scene(), "tick");
    auto& gray = Scene().Add<GrayAllImage>();
    gray.DoGray();
    // The second call must not take the grey of the first for the colour to return to, since a
    // single UndoGray() has to undo both.
    gray.DoGray();
    EXPECT_TRUE(icon.grey);
    icon.SetActive(false);
    gray.UndoGray();
    EXPECT_FALSE(icon.grey);
}

TEST_F(ScreenTest, AListGlidesToAnElementUnlessADragStopsIt) {
    Node& list = Scene().AddChild("List");
    for (const int i : {0, 1, 2}) list.AddChild(std::to_string(i)).At(500.0f * static_cast<float>(i), 0);
    auto& snap = Scene().Add<ScrollSnapController>();
    snap.panel = snap.content = list;
    snap.center = Scene();
    Frames();
    snap.MoveToObject("2");
    Wait(3);
    EXPECT_NEAR(list.position.x, -750, 20);
    EXPECT_FALSE(snap.ForceToMove);
    snap.MoveToObject("0");
    // The drag begins before any frame has run, so the list must stay where the first glide left
    // it.
    snap.StarDrag();
    Wait(1);
    EXPECT_NEAR(list.position.x, -750, 20);
}

}  // namespace
}  // namespace plume
