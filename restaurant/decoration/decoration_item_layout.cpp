/*
 * Builds the nodes and motions behind DecorationItem. Build makes the item with its two bubbles,
 * both switched off; the look comes later through AddLook, on each change of skin. The names of
 * the animator states defined here are the ones that the item plays, so they must be changed in
 * both places. Bubbles hang on the item itself, whereas dust and sparkles go to the room's parent
 * and outlive the look they cover.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/particle_effect.h"
#include "engine/animation/tween.h"
#include "engine/core/scenes.h"
#include "foundation/ui/effects/animator_hooks.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/state/furniture_reference.h"
#include "restaurant/world/look.h"
#include "restaurant/world/world_scene.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kDropHeight = 130;
constexpr float kHoverHeight = 12;
constexpr float kEffectSeconds = 2.5f;
constexpr Vec2 kLargestEffect{900, 520};
constexpr float kTaskBubbleSize = 136;
constexpr float kSkinBubbleSize = 104;
/// Counted from the chef's feet.
constexpr Rect kHidesChef{{-125, 0}, {125, 290}};
constexpr float kStepAside = 160;
constexpr float kHoldRingRise = 0.25f * kWorldUnit;

/// From 0 up to 1 and back.
float Swell(float t) {
    // Gives 0 at t = 0, 0.5 at a quarter, 1 at half and 0 again at 1, so a looping pose joins
    // without a jump.
    return 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * t);
}

void Animate(Look& look) {
    const bool isSurface = look.IsSurface();
    const auto appear = [&look, isSurface](float t) {
        // A standing piece reaches the full first value at t = 0.2, 0.14 seconds into the 0.7,
        // while a surface takes the whole time. The height falls from 130 to 0 with a bounce.
        look.Pose(Clamp01(isSurface ? t : 5 * t), kDropHeight * (1 - Eased(Ease::OutBounce, t)));
    };
    // A surface keeps its full value, as it has to stay until the new one covers it. Other pieces
    // go down slowly at first, 0.75 being left at half time, and bob four times by 8 units.
    const auto disappear = [&look, isSurface](float t) { look.Pose(isSurface ? 1 : 1 - t * t, 8 * Swell(4 * t)); };
    const auto isFocused = [](Animator& animator) { return animator.GetBool(DecorationItem::IS_FOCUS); };

    auto& animator = look.node().Add<Animator>();
    animator.defaultState = "Idle";
    // Idle and Focus follow the IS_FOCUS flag. Appear ends in Idle, from where a raised flag leads
    // on to Focus. Disappear names no next state because its look is about to be destroyed.
    animator.AddState("Idle", {.pose = [&look](float /*t*/) { look.Pose(1, 0); }})
        .AddState("Focus",
                  {.length = 1.4f, .pose = [&look](float t) { look.Pose(1, kHoverHeight * Swell(t)); }, .loops = true})
        .AddState("Appear", {.length = 0.7f, .pose = appear, .next = "Idle"})
        .AddState("Disappear", {.length = 0.6f, .pose = disappear})
        .AddTransition("Idle", "Focus", isFocused)
        .AddTransition("Focus", "Idle", [isFocused](Animator& a) { return !isFocused(a); });
}

/// A burst all over a look; `options.burst` is the number of particles for a small piece.
void Burst(Node& world, const Rect& bounds, ParticleOptions options) {
    // A look 400 wide gives an area 260 wide, and a burst of 8 becomes 8 * (1 + 260 / 350), cut to
    // 13. The cap on the size keeps a wall or floor at 585 wide and 21 particles.
    options.area = {std::min(bounds.Size().x, kLargestEffect.x) * 0.65f,
                    std::min(bounds.Size().y, kLargestEffect.y) * 0.7f};
    options.burst = static_cast<int>(static_cast<float>(options.burst) * (1 + options.area.x / 350));
    Node& effect = world.AddChild("Renovation").At(bounds.Centre());
    effect.sortingOrder = world_order::kEffects;
    effect.Add<ParticleEffect>(std::move(options));
    // Must outlast the last particle: the sparkles are emitted for 0.8 seconds and live up to 1.3,
    // 2.1 in all.
    effect.DestroyAfter(Seconds(kEffectSeconds));
}

/// A round bubble whose tail points at the furniture. It pops up when it is switched on, and then floats.
struct Bubble {
    ui::Built<Button> button;
    Node& body;
    Image& icon;
    Animator& animator;
};

Bubble AddBubble(Node& furniture, std::string name, Vec2 place, float size, std::string_view icon) {
    // The root holds the button and the animator, and the poses move and scale the body inside it,
    // so the root keeps its place and size while the bubble floats.
    Node& root = furniture.AddChild(std::move(name)).At(place).Sized(size, size).SetActive(false);
    root.sortingOrder = world_order::kBubbles;
    Node& body = root.AddChild("Body").Sized(size, size);
    ui::AddImage(body, "speech").Stretch();
    ui::AddImage(body, "speech_tail").Anchor(anchor::kBottom).Pivot(anchor::kTop).At(0, 14);
    Image& picture = *ui::AddImage(body, icon).Sized(size * 0.66f).At(0, 4);

    const auto wait = std::make_shared<RandomDelayAnimatorState>();
    auto& animator = root.Add<Animator>();
    // The body stays at zero size during the delay, so a bubble that is switched on doesn't flash
    // up before its entrance.
    animator.AddState("RandomDelay", {.pose = [&body](float /*t*/) { body.Scaled(0); }, .hooks = {wait}})
        .AddState("Appear",
                  {.length = 0.3f, .pose = [&body](float t) { body.Scaled(Eased(Ease::OutBack, t)); }, .next = "Idle"})
        .AddState("Idle",
                  {.length = 1.8f, .pose = [&body](float t) { body.Scaled(1).At(0, 10 * Swell(t)); }, .loops = true});
    return {ui::MakeButton(root), body, picture, animator};
}

/// Where the chef stands to look at a piece: a step aside, if its bubble would hide the face.
Vec2 StandingSpotOf(const FurniturePlan& plan) {
    // The test box is measured from the feet: a bubble 50 to the right and 200 up lies inside it,
    // one 300 up does not.
    const Vec2 toBubble = plan.bubble - plan.stand;
    if (!kHidesChef.Contains(toBubble)) return plan.stand;
    const auto spotAt = [&plan](float side) {
        return TheWorld().ground->NearestWalkable({plan.bubble.x + side * kStepAside, plan.stand.y});
    };
    const Vec2 left = spotAt(-1);
    const Vec2 right = spotAt(1);
    // Takes the side that ends up farther from the bubble, since NearestWalkable may pull a spot
    // back towards it. If the left one ends 50 away and the right one 160, the right one wins; a
    // tie goes left.
    return plan.bubble.x - left.x >= right.x - plan.bubble.x ? left : right;
}

void AddTaskBubble(DecorationItem& item, const FurniturePlan& plan) {
    // The plan's points share one origin, but the bubble is a child of the item, which stands at
    // plan.place. A place of (300, 100) and a bubble at (320, 260) give (20, 160).
    const Bubble bubble =
        AddBubble(item.node(), "OnClickTaskBubble", plan.bubble - plan.place, kTaskBubbleSize, "ui_hammer");
    item.taskBubble = bubble.button.OnClick(item, &DecorationItem::OnClickTaskBtn);
    item.taskIcon = bubble.icon;
    // Sits on the very node that the item passes to Character().Focus.
    item.taskBubble->Add<StandingSpot>().place = StandingSpotOf(plan);

    Node& tick = ui::AddImage(bubble.body, "tick").Anchor(anchor::kTopRight).At(-14, -14).Hidden();
    const auto hop = [&item, &tick, &body = bubble.body](float t) {
        // Set on each pose because "TaskComplete" also plays for a piece that has just changed
        // while orders are open, and then there is nothing to tick off.
        tick.SetActive(item.taskIconState == DecorationItem::TaskIcon::Done);
        body.Scaled(1 + 0.14f * Swell(t)).At(0, 26 * Swell(t));
    };
    bubble.animator.AddState("TaskComplete", {.length = 0.5f, .pose = hop, .loops = true});
}

void AddDecorationBubble(DecorationItem& item, const FurniturePlan& plan) {
    const Bubble bubble =
        AddBubble(item.node(), "OnClickRenovateBtn", plan.bubble - plan.place, kSkinBubbleSize, "ui_brush");
    // Nobody plays a state on this bubble when it is switched on, so its entrance has to be the
    // default. The task bubble gets its states from Init.
    bubble.animator.defaultState = "RandomDelay";
    item.decorationBubble = bubble.button.OnClick(item, &DecorationItem::OnClickRenovateBtn);
    item.skinCount = ui::AddLabel(bubble.body, "", ui::kOutlined.Size(34).OneLine(), {100, 42}).At(0, -36);
    item.affordableBadge = ui::AddBadge(bubble.body).Sized(44);
}

}  // namespace

DecorationItem& DecorationItem::Build(Node& restaurant, Node& room, const FurniturePlan& plan) {
    auto& item = restaurant.AddChild("Furniture" + std::to_string(plan.id)).At(plan.place).Add<DecorationItem>();
    item.id = plan.id;
    item.plan_ = &plan;
    item.room_ = room;
    // The bubbles must be in place before OnStart, where Init uses them without a check.
    AddTaskBubble(item, plan);
    AddDecorationBubble(item, plan);
    return item;
}

// `ofSkin` must be within the plan's looks, which ChangeSkin checks first, or at() throws. The
// states are added before Wake, so the animator wakes with its default state defined.
Look& DecorationItem::AddLook(int ofSkin) const {
    Look& look = Look::AddTo(node(), SkinName(id, ofSkin), *room_, plan_->looks.at(ofSkin));
    Animate(look);
    Wake(look.node());
    return look;
}

void DecorationItem::RaiseDust(const Look& old) const {
    // Reads the bounds of the old look, so it has to be called before that look is destroyed.
    Burst(*room_->Parent(), old.Bounds(),
          {.sprite = "puff",
           .burst = 8,
           .rate = 45,
           .duration = 0.6f,
           .speed = {50, 190},
           .gravity = {0, 70},
           .drag = 2,
           .life = {0.5f, 0.85f},
           .scale = {1.1f, 1.9f},
           .endScale = 1.6f,
           .spin = {-60, 60},
           .colors = {kWhite, ui::kCream, Color::Hex(0xEBDCC3)}});
}

void DecorationItem::Sparkle() const {
    for (const char* sprite : {"sparkle", "star_particle"}) {
        // Needs activeSkin, which ChangeSkin sets before it calls Appear.
        Burst(*room_->Parent(), activeSkin->Bounds(),
              {.sprite = sprite,
               .burst = 8,
               .rate = 10,
               .duration = 0.8f,
               .spread = 200,
               .speed = {120, 460},
               .gravity = {0, -300},
               .drag = 1.5f,
               .life = {0.7f, 1.3f},
               .scale = {0.7f, 1.4f},
               .endScale = 0.4f,
               .spin = {-200, 200},
               .colors = {kWhite, ui::kGold}});
    }
}

Node& DecorationItem::AddFingerHold(Vec2 canvasPoint) const {
    // Turns the canvas point into the item's own space and lifts it a little above the touch.
    Node& effect = node().AddChild("FingerHold").At(node().ToLocal(canvasPoint) + Vec2{0, kHoldRingRise});
    effect.sortingOrder = world_order::kBubbles;
    // Wide enough to show around a finger.
    ui::AddImage(effect, "ring").Sized(240).Tinted(ui::kBrown.WithAlpha(0.45f));
    // Lies over the faint full ring and fills from nothing, so the finger's owner sees how much is
    // left.
    const auto ring = ui::AddImage(effect, "ring").Sized(240).Tinted(ui::kGold);
    ring->fill = Image::Fill::Radial;
    ring->fillAmount = 0;
    ui::AddImage(effect, "ui_brush").At(0, 180);
    // Runs for the rest of the hold, 1.5 - 0.5 = 1 second by default, and at an even pace, so the
    // ring closes as Hold opens the chooser.
    tween::Value(effect, 0, 1, holdDuration - holdTrigger, [ring](float share) {
        ring->fillAmount = share;
    }).Eased(Ease::Linear);
    tween::Scale(effect.Scaled(0.4f), 1, 0.2f).Eased(Ease::OutBack);
    return effect;
}

}  // namespace plume
