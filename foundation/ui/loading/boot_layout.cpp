/*
 * Builds the boot scene, a logo on a cream fill, whose whole show is one pose function of time.
 * The Animator calls it with t from 0 to 1, and every part works out its own state from that, so
 * no state is carried from one frame to the next.
 */
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "foundation/scenes/splash_controller.h"
#include "foundation/ui/loading/loading_scenes.h"
#include "widgets/basics.h"

namespace plume {
namespace {

constexpr TextStyle kStudioName{.size = 104, .color = Color::Hex(0x2F8F6B), .weight = FontWeight::Black};

/// How far a movement of `length` seconds that begins at `start` has come.
float Phase(float seconds, float start, float length) {
    // Clamped, so a part holds still before its start and after its end. For a start of 0.65 and a
    // length of 0.5, second 0.9 gives 0.5 and second 2 gives 1.
    return Clamp01((seconds - start) / length);
}

}  // namespace

void BuildBootScene(Node& scene) {
    ui::AddFill(scene, ui::kCream);
    Node& logo = scene.AddChild("Logo").At(0, 60);
    Node& mark = ui::AddImage(logo, "studio_mark").At(0, 90);
    Node& name = ui::AddLabel(logo, "Fernwick", kStudioName, {800, 150});

    const auto pose = [&logo, &mark, &name](float t) {
        const float seconds = t * SplashController::kShowSeconds;
        const float grown = Eased(Ease::OutBack, Phase(seconds, 0.15f, 0.7f));
        // OutBack passes 1 before it settles, so the mark briefly swells beyond its full size.
        mark.Scaled(grown).rotation = Lerp(-40, 0, grown);
        name.alpha = Eased(Ease::Out, Phase(seconds, 0.65f, 0.5f));
        name.At(0, Lerp(-240, -190, name.alpha));
        logo.Scaled(Lerp(1, 1.06f, t)).alpha = 1 - Phase(seconds, 3.05f, 0.4f);
    };
    auto& animator = logo.Add<Animator>();
    animator.AddState("Show", {.length = SplashController::kShowSeconds, .pose = pose});
    animator.defaultState = "Show";

    scene.Add<SplashController>();
}

}  // namespace plume
