/*
 * Assembles the chef under the room: the walking agent, the drawn figure with its animation
 * states, the wandering state machine, the tap ring and the gift bubble. The parts meet in a loop:
 * the wandering states give the agent a destination, the agent's velocity becomes the animator's
 * speed and angle, and the transitions here choose the animation from those two numbers. Triggers
 * add the wave, the hammering and the cheer.
 */
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/world/path_agent.h"
#include "foundation/ui/effects/skeleton_character_animator.h"
#include "foundation/ui/screen/mesh_visible_handle.h"
#include "restaurant/character/character_ai.h"
#include "restaurant/character/character_gift.h"
#include "restaurant/character/wandering_states.h"
#include "restaurant/world/world_layout.h"
#include "restaurant/world/world_scene.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kWalkingSpeed = 220;
constexpr float kGiftHeight = 236;
/// Front and back show through each other while the chef turns round.
constexpr float kTurnSeconds = 0.05f;
constexpr int kKnocks = 2;
constexpr float kRippleSeconds = 0.5f;

class CheerSound : public StateHook {
    void OnStateEnter(Animator& /*animator*/) override { ui::PlaySound("sfx_happy"); }
};

bool IsWalking(const Animator& animator) {
    return animator.GetFloat(CharacterAI::SPEED) > 0;
}

/// A negative angle leads up the screen, away from the player.
bool IsTurnedAway(const Animator& animator) {
    return animator.GetFloat(CharacterAI::ANGLE) < 0;
}

void AddStates(Animator& animator, Skeleton& figure) {
    // Gives a state that plays through once and then hands over to `next`.
    const auto once = [&figure](std::string_view animation, std::string next) {
        AnimatorState state = figure.AsState(animation, false);
        state.next = std::move(next);
        return state;
    };
    const auto hammering = [&once](std::string next) {
        AnimatorState state = once("act", std::move(next));
        state.length *= kKnocks;
        // The clip's own pose is copied into the closure that replaces it, and runs twice over the
        // doubled length. At t = 0.75 the product is 1.5, whose remainder 0.5 is the middle of the
        // second knock.
        state.pose = [knock = state.pose](float t) { knock(std::fmod(t * kKnocks, 1.0f)); };
        return state;
    };
    AnimatorState cheer = once("happy", "Idle");
    cheer.hooks = {std::make_shared<CheerSound>()};

    animator.defaultState = "Idle";
    animator.AddState("Idle", figure.AsState("idle", true))
        .AddState("Walk", figure.AsState("walk", true))
        .AddState("WalkAway", figure.AsState("walk_back", true))
        .AddState("Hello", once("hello", "Idle"))
        .AddState("Act", hammering("Idle"))
        .AddState("Renovate", hammering("Cheer"))
        .AddState("Cheer", std::move(cheer));

    // An empty source stands for whatever state is playing, which is also how Walk and WalkAway
    // turn into each other. A speed above zero therefore breaks off a wave or a hammering too, so
    // the chef has to stand still for a cheer to play out. HELLO and ACT are taken up from Idle
    // alone. An angle of exactly 0 counts as facing the player.
    animator.AddTransition("", "Renovate", [](Animator& a) { return a.TakeTrigger(CharacterAI::HAPPY); })
        .AddTransition("", "Walk", [](Animator& a) { return IsWalking(a) && !IsTurnedAway(a); })
        .AddTransition("", "WalkAway", [](Animator& a) { return IsWalking(a) && IsTurnedAway(a); })
        .AddTransition("Walk", "Idle", [](Animator& a) { return !IsWalking(a); })
        .AddTransition("WalkAway", "Idle", [](Animator& a) { return !IsWalking(a); })
        .AddTransition("Idle", "Hello", [](Animator& a) { return a.TakeTrigger(CharacterAI::HELLO); })
        .AddTransition("Idle", "Act", [](Animator& a) { return a.TakeTrigger(CharacterAI::ACT); });
}

SkeletonCharacterAnimator& AddFigure(Node& chef) {
    ui::AddImage(chef, "shadow").Sized(120, 46).At(0, 4);
    Node& body = chef.AddChild("Figure");
    auto& figure = body.Add<Skeleton>("chef");
    figure.crossFadeSeconds = kTurnSeconds;
    auto& animator = body.Add<Animator>();
    AddStates(animator, figure);
    body.Add<MeshVisibleHandle>();
    auto& driver = chef.Add<SkeletonCharacterAnimator>();
    driver.skeletonAnimator = animator;
    return driver;
}

// The chef's agent and animator must be set before this call, since the states take their
// references here. The order of the states matters as well: resting and picking leave through
// Next(), whereas walking returns to IdleState by name.
StateMachine& AddWandering(CharacterAI& chef, Node& spots) {
    auto& machine = chef.node().AddChild("Wandering").Add<StateMachine>();
    machine.AddState("IdleState").Add<IdleState>();

    auto& picking = machine.AddState("RandomDestinationState").Add<RandomDestinationState>();
    picking.destinationSetter = chef.agent;
    // The spots of all restaurants share one list. RandomDestinationState sorts out the distant
    // ones each time it picks, measured from where the chef then stands.
    for (const RestaurantPlan& restaurant : TheWorld().restaurants) {
        for (const FurniturePlan& piece : restaurant.furniture) {
            picking.destinations.emplace_back(spots.AddChild("Spot").At(piece.stand));
        }
    }

    auto& moving = machine.AddState("MovingState").Add<MovingState>();
    moving.characterAnimator = chef.characterAnimator;
    moving.destinationSetter = chef.agent;
    moving.nextState = "IdleState";
    return machine;
}

Node& AddTapMark(Node& spots) {
    Node& mark = ui::AddImage(spots, "ring").Named("TapMark").Hidden();
    // One step below the standing layer, so that whatever stands on the floor covers the ring.
    mark.sortingOrder = WorldPart::kStandingLayer - 1;
    auto& animator = mark.Add<Animator>();
    animator.defaultState = "Ripple";
    // The ring grows from a fifth of its size to the whole, squashed to 0.58 of its height to lie
    // flat on the floor. It fades late: at half time its alpha is still 1 - 0.25 = 0.75.
    animator.AddState("Ripple", {.length = kRippleSeconds, .pose = [&mark](float t) {
                                     mark.scale = Vec2{1, 0.58f} * (0.2f + 0.8f * Eased(Ease::Out, t));
                                     mark.alpha = 1 - t * t;
                                 }});
    return mark;
}

}  // namespace

CharacterAI& CharacterAI::Build(Node& room, Vec2 start) {
    // This node keeps its default place, so that the positions of the spots under it can be
    // compared with the chef's own.
    Node& spots = room.AddChild("Spots");
    Node& body = room.AddChild("Chef").At(start);
    auto& agent = body.Add<PathAgent>();
    agent.grid = TheWorld().ground;
    agent.speed = kWalkingSpeed;
    agent.canMove = false;

    auto& chef = body.Add<CharacterAI>();
    chef.agent = agent;
    chef.characterAnimator = AddFigure(body);
    // The target starts where the chef stands, so heading for it before the first tap means no
    // walk.
    chef.target = room.AddChild("WalkTarget").At(start);
    chef.tapMark = AddTapMark(spots);
    chef.wandering = AddWandering(chef, spots);
    // The knocks of the hammer come first; the shout of joy follows with its own state.
    chef.happyClip = "sfx_renovate";

    // As a child of the chef's node, the gift bubble moves along with him.
    Node& overHead = body.AddChild("OverHead").At(0, kGiftHeight);
    overHead.sortingOrder = world_order::kBubbles - 1;
    BuildCharacterGift(overHead);
    return chef;
}

}  // namespace plume
