/*
 * Builds the splash and reset scenes, which share one loading picture with a logo and a progress
 * bar. The splash scene puts the picture under the persistent root together with the
 * SceneController that owns the bar, so both outlive the scene itself. The reset scene keeps its
 * picture to itself, saves and reloads the data, and leaves the way onward to AutoLoadScene.
 */
#include <algorithm>

#include "engine/animation/particle_effect.h"
#include "engine/animation/tween.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/auto_load_scene.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/effects/text_animation.h"
#include "foundation/ui/loading/loading_scenes.h"
#include "restaurant/state/christmas_event_config.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr Vec2 kStreetSize{1440, 2400};
constexpr TextStyle kTitle{
    .size = 104, .color = ui::kCream, .outline = Color::Hex(0x8E2A26), .weight = FontWeight::Black};

void AddLogo(Node& parent) {
    Node& plate = ui::AddImage(parent, "logo_plate").At(0, 560);
    ui::AddLabel(plate, device::ProductName(), kTitle.OneLine(), {660, 190}).At(0, -25);
    plate.AddChild("Glints").Add<ParticleEffect>(ParticleOptions{.rate = 3,
                                                                 .area = {820, 340},
                                                                 .speed = {0, 10},
                                                                 .life = {0.7f, 1.1f},
                                                                 .scale = {0.5f, 0.9f},
                                                                 .spin = {40, 90},
                                                                 .onRealTime = true});
}

/// Starts where the text with all its dots would, so that the word stands still while they come and go.
void AddCaption(Label& label) {
    auto& dots = label.node().Add<TextAnimation>();
    dots.isUseLanguage = true;
    dots.Label = "txt_loading";
    // The order matters here. The text must hold all three dots when it is measured, and the
    // margin must be set from that before the label turns to left alignment. With a label 600 wide
    // and a text of 300, the left margin is (600 - 300) / 2 = 150.
    label.SetText(Translate(dots.Label) + "...");
    label.node().Stretch({.left = (label.node().LocalRect().Size().x - label.Layout().Extent().x) / 2});
    label.style.align = Align::Left;
}

/// The restaurant from the street under the game's name. Returns the bar's fill.
Image& AddLoadingScreen(Node& parent) {
    const ui::Built<Image> street = ui::AddImage(parent, IsChristmas() ? "splash_back_christmas" : "splash_back");
    const Vec2 room = parent.LocalRect().Size();
    // Scales by the larger ratio, so no edge of the room is left bare; what is too wide or too
    // high runs over. A room of 1440 by 3000 gives 3000 / 2400 = 1.25.
    street.Scaled(std::max({1.0f, room.x / kStreetSize.x, room.y / kStreetSize.y}));
    AddLogo(parent);

    const ui::Built<ui::ProgressBar> bar = ui::AddProgressBar(parent, {780, 72}).At(0, -830);
    AddCaption(*bar->label);
    return *bar->fill;
}

}  // namespace

void BuildSplashScene(Node& scene) {
    // Everything under this node survives a change of scene, while the veil below belongs to the
    // splash scene and goes with it.
    Node& keeper = scenes::Persistent().AddChild("SceneController").Stretch();
    Node& canvas = keeper.AddChild("LoadCanvas").Stretch();
    canvas.sortingOrder = ui::order::kLoading;
    canvas.catchesTouch = true;

    auto& controller = keeper.Add<SceneController>();
    controller.loadCanvas = canvas;
    controller.progressBar = AddLoadingScreen(canvas);
    controller.progressBars = {"bar_fill_green", "bar_fill_christmas"};
    // Comes after the canvas, the bar and the sprite names are set, so that the controller finds
    // them when it wakes.
    Wake(keeper);

    // The boot scene ends on plain cream, out of which the picture rises.
    Node& veil = ui::AddFill(scene, ui::kCream).Named("Veil");
    // Must lie above the load canvas, or the fade would run unseen behind the picture.
    veil.sortingOrder = ui::order::kLoading + 1;
    tween::Fade(veil, 0, 0.35f);
}

void BuildResetScene(Node& scene) {
    // The returned fill is not used, so nothing in this function moves the bar.
    AddLoadingScreen(scene);
    scene.Add<AutoLoadScene>().sceneName = "Decoration";
    // Saving has to come first, because loading brings back what was last saved and would
    // otherwise lose newer changes.
    Data().SaveData(false);
    Data().LoadData(false);
}

}  // namespace plume
