/*
 * Moves and animates the chef: idle acts, walking, tap targets, and cheering beside furniture.
 * OnUpdate feeds the agent's velocity to the animator unless isMovementLocked is set. SnapTo sets
 * that lock and stops the agent, and Unlock undoes both, after a short delay in Focus or at the
 * end of Cheer. Focus on a point sends the chef walking there instead, through the wandering state
 * machine.
 */
#include "restaurant/character/character_ai.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/state_machine.h"
#include "engine/platform/preferences.h"
#include "engine/world/path_agent.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/effects/skeleton_character_animator.h"
#include "foundation/ui/sound/audio_controller.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "restaurant/state/decoration_data_controller.h"

namespace plume {
namespace {

constexpr float kSlowestWalk = 0.01f;
/// Within this many degrees of straight up or down, the chef does not turn round.
constexpr float kUprightMargin = 1;
constexpr float kFacingFront = 0.1f;
constexpr float kLeastSecondsBetweenActs = 6;
constexpr float kMostSecondsBetweenActs = 8;
constexpr double kFocusLockSeconds = 0.1;
constexpr double kRestAfterCheerSeconds = 2;
constexpr double kActAfterTapSeconds = 0.5;

}  // namespace

void CharacterAI::ShowMovement(SkeletonCharacterAnimator& animator, Vec2 velocity, bool& targetFlip) {
    const float speed = velocity.Length();
    animator.SetFloat(SPEED, speed);
    // At rest the chef turns to the front; a crawl of up to kSlowestWalk updates the speed but
    // keeps the last angle and flip.
    if (speed == 0) animator.SetFloat(ANGLE, kFacingFront);
    if (speed <= kSlowestWalk) return;

    // Subtracting from 0 avoids a negative zero, with which atan2 would give -180 instead of 180
    // degrees for a walk straight to the left.
    const float degrees = std::atan2(0 - velocity.y, velocity.x) / kRadiansPerDegree;
    // Positive when heading left: velocity (-1, 1) gives -135 degrees and 45 here, while (1, 1)
    // gives -45 degrees and -45 here. Near 0 the walk is upright, and the old facing stays.
    const float leftward = std::abs(degrees) - 90;
    // Straight to the left keeps the facing too.
    const bool isStraightLeft = velocity.y == 0 && velocity.x < 0;
    if (std::abs(leftward) > kUprightMargin && !isStraightLeft) targetFlip = leftward > 0;
    if (animator.isFlip != targetFlip) animator.SetFlip(targetFlip);
    animator.SetFloat(ANGLE, degrees / 180);
}

void CharacterAI::OnEnable() {
    timeStamp = Time().GameTime();
    Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, *this);
}

void CharacterAI::OnDisable() {
    // The bus may be gone before this component at shutdown, so its absence is accepted here.
    if (auto* bus = MessageManager::TryInstance()) bus->RemoveSubcriber(LarkMessageType::OnLoadingCompleted, *this);
}

Routine CharacterAI::Arrive() {
    if (Data().IsDoneTutorial(restaurant_tutorial::kWelcome)) {
        co_await EndOfFrame();
        OnDisplayCharacterOnTaskPos();
    }
    co_await NextFrame();
    agent->canMove = true;
}

void CharacterAI::Handle(const Message& /*message*/) {
    if (prefs::GetInt(SHOULD_PLAY_HELLO) != 1) return;
    // Cleared before the wave, so that one request plays it once.
    prefs::SetInt(SHOULD_PLAY_HELLO, 0);
    // A stroll that began behind the loading screen would cut the wave short.
    agent->destination = target->At(node().position);
    Restart("IdleState");
    characterAnimator->SetTrigger(HELLO);
}

void CharacterAI::OnUpdate() {
    // The clock for acts runs on during a lock, so an act may follow right after Unlock.
    if (isMovementLocked) return;
    if (Time().GameTime() - timeStamp > randomActThreshold) {
        randomActThreshold = random::Range(kLeastSecondsBetweenActs, kMostSecondsBetweenActs);
        timeStamp = Time().GameTime();
        characterAnimator->SetTrigger(ACT);
    }
    ShowMovement(*characterAnimator, agent->Velocity() / kWorldUnit, targetFlip);
}

void CharacterAI::Focus(const Node& focused) {
    // In the middle of a cheer too: it goes on, and so does the walking once the chef has been put in place.
    SnapTo(focused);
    Face(focused);
    // SnapTo has stopped any earlier timer, so a new focus gets its full 0.1 s.
    unlocking_ = After(RealSeconds(kFocusLockSeconds), [this] { Unlock(); });
}

void CharacterAI::Focus(Vec2 point) {
    agent->destination = target->At(point);
    Restart("MovingState");
}

void CharacterAI::OnDecorationCompleted(Node& furniture, float moveTime, bool shouldFocusNextTask) {
    // An older cheer left running would unlock the chef in the middle of the new one.
    cheering_.Stop();
    cheering_ = StartRoutine(Cheer(furniture, moveTime, shouldFocusNextTask));
}

Routine CharacterAI::Cheer(Ref<Node> furniture, float moveTime, bool shouldFocusNextTask) {
    // This also cancels a pending unlock from Focus, which would let the chef walk off during the
    // cheer.
    SnapTo(*furniture);
    co_await Seconds(moveTime);
    Face(*furniture);
    characterAnimator->SetTrigger(HAPPY);
    co_await NextFrame();
    Audio().PlaySfx(happyClip);
    // The length is read a frame after the trigger was set, not in the same step. An animation of
    // 1.5 s holds the chef for 3.5 s, counted from here.
    co_await Seconds(characterAnimator->skeletonAnimator->CurrentLength() + kRestAfterCheerSeconds);
    Unlock();
    cheering_ = {};
    const auto& orders = Data().ListGameCurrentTasks;
    if (shouldFocusNextTask && !orders.empty()) Decorations().FocusTask(*orders.back());
}

void CharacterAI::OnDisplayCharacterOnTaskPos() {
    agent->canMove = false;
    Bus().Send(LarkMessageType::OnFocusFurniture);
    agent->canMove = true;
}

void CharacterAI::OnFingerTap(Vec2 canvasPoint) {
    Focus(node().Parent()->ToLocal(canvasPoint));
    // Switching the mark off and on restarts it when it is still showing from the last tap.
    tapMark->At(target->position).SetActive(false).SetActive(true);
    StartRoutine(ActAfterTap());
}

Routine CharacterAI::ActAfterTap() const {
    characterAnimator->ResetTrigger();
    co_await Seconds(kActAfterTapSeconds);
    characterAnimator->SetTrigger(ACT);
}

void CharacterAI::SnapTo(const Node& focused) {
    const auto* spot = focused.Get<StandingSpot>();
    // A StandingSpot gives its place in the coordinates of the chef's parent; without one, the
    // focused node's own position is converted to them.
    const Vec2 wanted = spot != nullptr ? spot->place : node().Parent()->ToLocal(focused.CanvasPosition());
    unlocking_.Stop();
    agent->canMove = false;
    agent->destination = target->At(agent->grid->NearestWalkable(wanted));
    // Chef and destination end on the same walkable point, so no walk is left over once movement
    // is allowed again.
    node().position = target->position;
    characterAnimator->ResetTrigger();
    characterAnimator->SetFloat(SPEED, 0);
    isMovementLocked = true;
    Restart("IdleState");
}

void CharacterAI::Face(const Node& focused) {
    const Vec2 toward = focused.CanvasPosition() - node().CanvasPosition();
    // A node lower than the chef gives the front angle and a higher one its negative, the same
    // signs that ShowMovement gives for walking down and up.
    characterAnimator->SetFloat(ANGLE, toward.y < 0 ? kFacingFront : -kFacingFront);
    // Kept in the field as well, because ShowMovement compares the animator with it and would
    // otherwise flip the chef back on an upright walk.
    targetFlip = toward.x < 0;
    characterAnimator->SetFlip(targetFlip);
}

void CharacterAI::Unlock() {
    agent->canMove = true;
    isMovementLocked = false;
}

void CharacterAI::Restart(std::string_view wanderingState) const {
    wandering->Exit();
    wandering->ChangeState(wanderingState);
}

}  // namespace plume
