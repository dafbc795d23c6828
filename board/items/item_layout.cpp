/*
 * Builds the node tree of one board item and stores its parts in the fields of `ItemController`
 * and `EffectItemController`, which drive them from then on. What marks the cell hangs on the
 * ground, while the picture and its marks hang on the effects node inside the figure. The icon
 * sits on a body node of its own, so its wobble does not shake the marks beside it.
 */
#include "board/items/item_layout.h"

#include <cmath>

#include "board/items/effect_item_controller.h"
#include "board/items/item_controller.h"
#include "engine/animation/skeleton.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kIconSize = 124;
constexpr Vec2 kTopLeftMark{-44, 44};
constexpr Vec2 kBottomLeftMark{-44, -44};
constexpr Vec2 kBottomRightMark{43, -43};

/// One swing to each side as `t` goes from 0 to 1.
float Wave(float t) {
    // 0.25 gives 1, 0.75 gives -1, and 0, 0.5 and 1 give 0, so a loop built on it closes without a
    // jump.
    return std::sin(t * 360 * kRadiansPerDegree);
}

Animator& AddBodyAnimator(Node& body) {
    // Sets both the scale and the height each time, so a state that takes over halfway through
    // another inherits nothing from it. The states hold copies of this lambda, as they outlive the
    // call, and just the body is held by reference.
    const auto pose = [&body](Vec2 scale, float lift = 0) {
        body.scale = scale;
        body.position.y = lift;
    };
    const auto rest = [pose](float) { pose({1, 1}); };
    // The stretch swings twice in each loop and the height once. At `t` = 0.125 the body is 1.025
    // wide and 0.975 high, so it seems to keep its volume.
    const auto drift = [pose](float t) { pose(Uniform(1) + Vec2{0.025f, -0.025f} * Wave(2 * t), 4 * Wave(t)); };
    // Swings between 1.03 and 1.17, so the item stays larger than at rest for the whole loop.
    const auto swell = [pose](float t) { pose(Uniform(1.1f + 0.07f * Wave(t))); };
    const auto breathe = [pose](float t) { pose(Uniform(1) + Vec2{-0.025f, 0.04f} * Wave(t), 2 * Wave(t)); };
    return body.Add<Animator>()
        .AddState("Default", {.pose = rest})
        .AddState("ItemBubble", {.length = 3, .pose = drift, .loops = true})
        .AddState("ItemMergeOn", {.length = 0.6f, .pose = swell, .loops = true})
        .AddState("ItemTouchIdle", {.length = 1.5f, .pose = breathe, .loops = true});
}

void AddBody(ItemController& item, Node& body) {
    item.Icon = ui::AddImage(body, "").Named("Icon").Sized(kIconSize);
    item.skeIconItem = body.AddChild("CookingIcon").SetActive(false).Scaled(kIconSize / 128).Add<Skeleton>();
    item.ImgEffect = ui::AddImage(body, "").Named("Status").Hidden();
    item.ImgToUnlock = ui::AddImage(body, "status_lock").Hidden();
    // Hangs on the lock and not on the body, so its place, 14 below the centre, is counted from
    // the lock and follows it.
    item.txtUnlockLevel = ui::AddLabel(*item.ImgToUnlock, "", ui::kOutlined.Size(34).OneLine(), {64, 44}).At(0, -14);
}

void AddMarks(EffectItemController& effects) {
    Node& top = effects.node();
    effects.goMax = ui::AddImage(top, "mark_max").Sized(48).At(kBottomLeftMark).Hidden();
    // This mark, the tick, the key and the charges share one corner, so of these four no two can
    // be shown together without covering each other.
    effects.goDailyTaskComplete = ui::AddImage(top, "mark_daily").Sized(54).At(kBottomRightMark).Hidden();
    effects.goTaskComplete = ui::AddImage(top, "tick").Sized(54).At(kBottomRightMark).Hidden();
    effects.CanOpenChest = ui::AddImage(top, "mark_key").At(kBottomRightMark).Hidden();
    effects.CountItemType9 = ui::AddImage(top, "mark_charges").At(kBottomRightMark).Hidden();
    effects.txtCountItemType9 = ui::AddLabel(*effects.CountItemType9, "", ui::kOutlined.Size(32).OneLine(), {42, 42});

    effects.CookItem = ui::AddImage(top, "cook_spinner").Sized(46).At(kTopLeftMark).Hidden();
    // The first picture is the one that `CookItemOrder` starts with; the second is for a dish that
    // is done.
    effects.sprCookOrder = {"cook_bubble", "cook_bubble_done"};
    effects.CookItemOrder = ui::AddImage(top, "cook_bubble").Scaled(0.8f).At(38, 40).Hidden();
    effects.orderedDish = ui::AddImage(effects.CookItemOrder->node(), "").Sized(62).At(0, 6);
    const auto process = ui::AddProgressBar(top, {112, 24}).At(0, -54).Hidden();
    effects.Process = process;
    // The bar and its fill are kept apart, so that the amount can be set without a search through
    // the bar's nodes.
    effects.ProcessMask = process->fill;

    effects.Clock = ui::AddImage(top, "clock_face").At(EffectItemController::kClockRest).Hidden();
    effects.ClockMask = ui::AddImage(*effects.Clock, "clock_fill");
    // Radial, so that the amount shows as a sector: 0.25 fills a quarter of the face.
    effects.ClockMask->fill = Image::Fill::Radial;
    ui::AddImage(*effects.Clock, "clock_hands");
}

Node& AddSelectionFrame(Node& parent) {
    Node& frame = ui::AddImage(parent, "cell_selected").Hidden();
    // Swings between 0.955 and 1.005 of the frame's size. As the default state, it needs no call
    // to start it.
    const auto throb = [&frame](float t) { frame.Scaled(0.98f + 0.025f * Wave(t)); };
    frame.Add<Animator>().AddState("Throb", {.length = 1.2f, .pose = throb, .loops = true}).defaultState = "Throb";
    return frame;
}

}  // namespace

Node& BuildItem(Node& parent) {
    Node& view = parent.AddChild("Item").Sized(kCellSize, kCellSize);
    view.catchesTouch = true;
    auto& item = view.Add<ItemController>();
    item.ground = view.AddChild("Ground");
    item.figure = view.AddChild("Figure");

    // Both controllers have to exist before the helpers below run, since these write into their
    // fields.
    auto& effects = item.figure->AddChild("Effects").Add<EffectItemController>();
    item.EffectItemController = effects;
    // These fields belong to the effects controller, but their nodes hang on the ground: they stay
    // in the cell when the figure is moved.
    effects.CookBg = ui::AddImage(*item.ground, "cell_cooking").Hidden();
    effects.doneBG = ui::AddImage(*item.ground, "cell_done").Hidden();
    effects.Selecting = AddSelectionFrame(*item.ground);
    effects.backdrop = effects.node().AddChild("Backdrop");
    Node& body = effects.node().AddChild("Body");
    effects.animator = AddBodyAnimator(body);
    AddBody(item, body);
    AddMarks(effects);
    return view;
}

}  // namespace plume
