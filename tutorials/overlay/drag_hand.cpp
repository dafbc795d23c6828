/*
 * Plays a drag gesture in a loop between two frames. Show points the frames at their nodes and
 * starts Loop, which waits until both are on target before it turns the hand on.
 */
#include "tutorials/overlay/drag_hand.h"

#include "engine/animation/tween.h"
#include "foundation/ui/effects/skeleton_ui_animator.h"
#include "tutorials/overlay/target_frame.h"

namespace plume {
namespace {

constexpr float kPressSeconds = 0.5f;
constexpr float kMoveSeconds = 1.25f;
// The press and the move take 0.5 + 1.25 = 1.75 seconds, which leaves 0.15 of rest before the next
// round.
constexpr double kRoundSeconds = 1.9;

}  // namespace

void DragHand::Show(Node& from, Node& to, Vec2 landing) {
    fromFrame->Follow(from);
    toFrame->Follow(to);
    landing_ = landing;
    StartRoutine(Loop());
}

bool DragHand::IsShown() const {
    return hand->node().IsActiveInScene();
}

Vec2 DragHand::Start() const {
    return fromFrame->node().CanvasPosition();
}

Vec2 DragHand::Finish() const {
    return toFrame->node().CanvasPosition() + landing_;
}

Routine DragHand::Loop() {
    co_await Until([this] { return fromFrame->IsOnTarget() && toFrame->IsOnTarget(); });
    // Both ends are read anew at each step, so the hand keeps up with targets that move.
    const auto move = [this](float share) { hand->node().SetCanvasPosition(Lerp(Start(), Finish(), share)); };
    hand->node().SetActive(true);
    for (;;) {
        move(0);
        hand->PlayAnimation("press", false);
        hand->AddAnimation("idle", false, 0);
        tween::Value(*this, 0, 1, kMoveSeconds, move).Delay(kPressSeconds).Eased(Ease::InBack).RealTime();
        co_await RealSeconds(kRoundSeconds);
    }
}

}  // namespace plume
