#include "tests/support/game/tutorials.h"

#include "engine/core/state_machine.h"
#include "tests/support/driver.h"
#include "tutorials/overlay/drag_hand.h"
#include "tutorials/overlay/target_frame.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

/// Time for an item to land, and for the basket to report a drop.
constexpr double kSecondsAfterDrag = 0.6;

const Node* ShowingStep() {
    const Tutorial* tutorial = Tutorial::Current();
    return tutorial != nullptr && tutorial->IsShowing() ? tutorial->steps->CurrentState() : nullptr;
}

const DragHand* DragOf(const Node& step) {
    const DragHand* drag = step.GetInChildren<DragHand>();
    return drag != nullptr && drag->IsShown() ? drag : nullptr;
}

bool AwaitsTap(const Node& step) {
    const TutorialTapArea* area = step.GetInChildren<TutorialTapArea>();
    return area != nullptr && area->interactable;
}

}  // namespace

bool FollowTutorial(Driver& driver) {
    // One that has just been started, or whose pop-up has just closed, shows in the next frames.
    if (Tutorial::Current() != nullptr) driver.Frames(2);
    const Node* step = ShowingStep();
    if (step == nullptr) return false;
    if (const DragHand* drag = DragOf(*step)) {
        driver.DragThrough({drag->Start(), drag->Finish()});
        driver.Wait(kSecondsAfterDrag);
    } else if (AwaitsTap(*step)) {
        const TargetFrame* frame = step->GetInChildren<TargetFrame>();
        driver.TapAt(frame != nullptr && frame->hand ? frame->hand->CanvasPosition() : Vec2{});
    }
    return true;
}

std::string WaitingTutorialStep() {
    const Node* step = ShowingStep();
    return step != nullptr && (DragOf(*step) != nullptr || AwaitsTap(*step)) ? step->name : "";
}

}  // namespace plume
