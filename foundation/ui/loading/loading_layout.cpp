/*
 * Builds the overlay that hides a change of scene: curtains, snow and a chef's medallion, each in
 * a plain or a Christmas form. Both forms are built here, and LoadingSceneController gets
 * references to them and chooses by season which are active. The figures, the snow and its fades
 * run on real time, so they do not depend on the speed of the game's clock.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton.h"
#include "foundation/ui/effects/skeleton_ui_animator.h"
#include "foundation/ui/loading/loading_scene_controller.h"
#include "foundation/ui/loading/loading_scenes.h"
#include "widgets/theme.h"

namespace plume {
namespace {

/// What the drawn curtains cover.
constexpr Vec2 kCoverSize{1656, 2680};
constexpr float kSnowFadeSeconds = 0.3f;

// Starts the opening at once and lets the idle loop follow it. A rig without an "idle" animation
// gets nothing queued. The rig's name also becomes the node's name.
SkeletonUiAnimator& AddFigure(Node& parent, const std::string& rig) {
    Node& figure = parent.AddChild(rig);
    auto& skeleton = figure.Add<Skeleton>(rig);
    skeleton.onRealTime = true;
    skeleton.Play("open", false);
    if (skeleton.HasAnimation("idle")) skeleton.Queue("idle", true);
    return figure.Add<SkeletonUiAnimator>();
}

Animator& AddSnow(Node& parent) {
    Node& snow = parent.AddChild("Snow");
    snow.Add<ParticleEffect>(ParticleOptions{.sprite = "snowflake",
                                             .rate = 40,
                                             .prewarms = true,
                                             .area = kCoverSize,
                                             .direction = -90,
                                             .spread = 40,
                                             .life = {1.5f, 2.5f},
                                             .scale = {0.5f, 1.3f},
                                             .spin = {-90, 90},
                                             .onRealTime = true});
    auto& animator = snow.Add<Animator>();
    animator.onRealTime = true;
    animator.AddState("Open", {.length = kSnowFadeSeconds, .pose = [&snow](float t) { snow.alpha = t; }});
    animator.AddState("Close", {.length = kSnowFadeSeconds, .pose = [&snow](float t) { snow.alpha = 1 - t; }});
    // The snow fades in by itself as its default state; the controller asks only for "Close".
    animator.defaultState = "Open";
    return animator;
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    // One above the order of the splash scene's load canvas, so the curtains cover that as well.
    scene.sortingOrder = ui::order::kLoading + 1;
    scene.catchesTouch = true;
    const Vec2 room = scene.LocalRect().Size();
    // Takes the larger of the two ratios, so that the curtains fill the room in both directions,
    // and never shrinks them below their drawn size. A room of 1656 by 3216 gives 3216 / 2680 =
    // 1.2.
    Node& covers = scene.AddChild("Covers").Scaled(std::max({1.0f, room.x / kCoverSize.x, room.y / kCoverSize.y}));
    Node& medallions = scene.AddChild("Medallions").At(0, 80);

    // All five references must be set before the controller's OnCreate runs, since that dresses
    // the overlay for the season and follows each of them without a check.
    auto& overlay = scene.Add<LoadingSceneController>();
    overlay.loadingAnimation = AddFigure(covers, "loading_cover");
    overlay.loadingAnimationNoel = AddFigure(covers, "loading_cover_christmas");
    overlay.loadingAnimationNoelDecor = AddSnow(covers);
    overlay.loadingAnimationChar = AddFigure(medallions, "loading_chef");
    overlay.loadingAnimationNoelNPC = AddFigure(medallions, "loading_chef_christmas");
}

}  // namespace plume
