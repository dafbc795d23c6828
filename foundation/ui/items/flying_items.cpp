/*
 * Moves reward icons across the screen and destroys them at the end of their flight.
 * ItemDoneTaskController grows, drifts and heads for a target node, ItemProp hops and is then
 * carried to a point, and DropItemFly follows a curve frame by frame. The two that run as routines
 * destroy their node first and then call the callback, if there is one. ItemProp leaves its timing
 * to a tween sequence and a delayed destroy, and reports nothing back.
 */
#include "foundation/ui/items/flying_items.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "foundation/ui/items/display_item.h"
#include "widgets/basics.h"

namespace plume {
namespace {

constexpr float kItemSize = 130;
constexpr float kLegSeconds = 0.75f;
constexpr float kDriftUnits = 1.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kCarrySeconds = 1;
constexpr double kLandingSeconds = 0.05;

}  // namespace

Node& AddFlyingSprite(std::string_view sprite, Vec2 canvasPoint, float size) {
    Node& flyer = ui::AddImage(scenes::Active(), sprite).Named("Flying").Sized(size).At(canvasPoint);
    flyer.sortingOrder = ui::order::kFlying;
    return flyer;
}

Vec2 Scattered(Vec2 canvasPoint) {
    return canvasPoint + Vec2{random::Range(-1, 1), random::Range(-1, 1)} * kWorldUnit;
}

Node& ItemDoneTaskController::Build(Node& parent) {
    Node& icon = AddDisplayItem(parent, {.size = kItemSize, .background = ""}).Named("ItemDoneTaskController");
    icon.sortingOrder = ui::order::kFlying;
    icon.Add<ItemDoneTaskController>();
    return icon;
}

void ItemDoneTaskController::SetUpData(const std::string& ItemID, Ref<Node> FunitureTarget, Action callback,
                                       bool ajustSpawnPos) {
    node().Get<DisplayItem>()->Show(ItemID);
    // Takes the built scale as the resting size and sets the node to zero, so that the icon grows
    // from nothing to 1.2 times that size and settles back. This takes 0.5 seconds and so ends
    // within the first leg of 0.75.
    const Vec2 rest = std::exchange(node().scale, {});
    Sequence().Append(tween::Scale(node(), rest * 1.2f, 0.3f)).Append(tween::Scale(node(), rest, 0.2f));
    const Vec2 drift =
        ajustSpawnPos ? Vec2{random::Range(-kDriftUnits, 0), random::Range(0, kDriftUnits)} * kWorldUnit : Vec2{};
    StartRoutine(Fly(std::move(FunitureTarget), std::move(callback), drift));
}

Routine ItemDoneTaskController::Fly(Ref<Node> target, Action callback, Vec2 drift) {
    tween::Move(node(), node().position + drift, kLegSeconds).Eased(Ease::InOut);
    // The tween runs by itself, so the wait keeps the second move from starting while the first
    // still changes the position.
    co_await Seconds(kLegSeconds);
    // The target can go during the first leg. The icon then stays where it drifted, but the second
    // wait still runs, so the callback comes after 1.5 seconds either way.
    if (target) tween::MoveOnCanvas(node(), target->CanvasPosition(), kLegSeconds).Eased(Ease::InOut);
    co_await Seconds(kLegSeconds);
    node().Destroy();
    if (callback) callback();
}

ItemProp& ItemProp::Spawn(Vec2 spawnPos, const std::string& itemId) {
    Node& flyer = AddFlyingSprite(IconOf(itemId), spawnPos, kItemSize);
    auto& prop = flyer.Add<ItemProp>();
    prop.icon = flyer.Get<Image>();
    prop.itemId = itemId;
    return prop;
}

void ItemProp::FlyTo(Vec2 canvasPoint) {
    Sequence()
        .Append(tween::Move(node(), Scattered(node().position), kHopSeconds).Eased(Ease::InBack))
        .Append(tween::MoveOnCanvas(node(), canvasPoint, kCarrySeconds).Eased(Ease::InBack))
        .Join(tween::Scale(node(), 0.5f, kCarrySeconds).Eased(Ease::OutStrong));
    // The hop and the carry add up to 0.5 + 1 = 1.5 seconds, the length of the sequence, since the
    // shrinking is joined to the carry. Change the two together.
    node().DestroyAfter(Seconds(kHopSeconds + kCarrySeconds));
}

// `speed` must be above zero, or t stays at 0 and the node never leaves its start. At speed 1 a
// frame of 0.02 seconds adds 0.04 to t, so the whole curve takes half a second.
Routine DropItemFly::Fly(Vec2 goal, float speed, Action callback) {
    const Vec2 start = node().CanvasPosition();
    // The control point of a quadratic curve, which pulls the path towards it without touching it.
    // Heights of 300 and 600 put it at 900 / 3 = 300.
    const Vec2 middle{random::Range(-6, 0) * kWorldUnit + (start.x + goal.x) / 2, (start.y + goal.y) / 3};
    // The curve ends at the goal, so a long frame cannot carry the node past it and away for ever.
    for (float t = 0; Distance(node().CanvasPosition(), goal) > kWorldUnit;
         t = Clamp01(t + 2 * speed * Time().Delta())) {
        node().SetCanvasPosition(Lerp(Lerp(start, middle, t), Lerp(middle, goal, t), t));
        co_await NextFrame();
    }
    co_await Seconds(kLandingSeconds);
    node().Destroy();
    if (callback) callback();
}

}  // namespace plume
