/*
 * Keeps a step's frame, hand and tap area on a node that is looked up again in every late update,
 * scrolling its list to it where needed. A target that is inactive, clipped or off the canvas
 * switches the pieces off, and a lasting absence ends the tutorial. The tap area runs its own
 * clock and takes taps only after the step has been on target for a while.
 */
#include "tutorials/overlay/target_frame.h"

#include "board/grid/item_holder.h"
#include "engine/controls/scroll_view.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

/// Around a button. Cells get none, since their neighbours may be framed too.
constexpr float kMargin = 10;
constexpr float kGlow = 20;
/// From the finger's tip to the cuff, to the right and down.
constexpr Vec2 kHandReach{120, -150};
/// The finger rests a little off the middle, so that it hides no label. In shares of the target's size.
constexpr Vec2 kTipOffset{0.2f, -0.22f};

bool IsInView(const Node* node) {
    if (node == nullptr || !node->IsActiveInScene() || node->IsDoomedInScene()) return false;
    const Rect bounds = node->CanvasRect();
    for (const Node* above = node->Parent(); above != nullptr; above = above->Parent()) {
        // Only the centre is tested, so a target half cut off by a list still counts as in view.
        if (above->clipsChildren && !above->CanvasRect().Contains(bounds.Centre())) return false;
    }
    return bounds.Size().x > 0 && screen::Canvas().Contains(bounds.Centre());
}

void ScrollIntoView(const Node& target) {
    ScrollView* list = target.GetInParents<ScrollView>();
    if (list == nullptr || !list->IsRunning() || !target.IsInside(list->Content())) return;
    const Rect bounds = target.CanvasRect();
    if (bounds.Intersection(list->node().CanvasRect()) != bounds) list->Reveal(target);
}

}  // namespace

void TutorialTapArea::OnEnable() {
    shownFor_ = 0;
    interactable = false;
}

void TutorialTapArea::OnUpdate() {
    const Tutorial& tutorial = Tutorial::Of(*this);
    // A single update off target or not on show starts the 0.4 seconds again from zero.
    shownFor_ = tutorial.IsShowing() && tutorial.IsOnTarget() ? shownFor_ + Time().RealDelta() : 0;
    interactable = shownFor_ >= kReadingSeconds;
}

void TargetFrame::Follow(Node& followed) {
    target = [kept = Ref(followed)] { return kept.Get(); };
}

void TargetFrame::Hide() {
    isHidden_ = true;
    target = {};
    pieces->SetActive(false);
}

void TargetFrame::OnLateUpdate() {
    if (isHidden_) return;
    const Node* found = target ? target() : nullptr;
    if (found != nullptr) ScrollIntoView(*found);
    const bool isFound = IsInView(found);
    // Only the pieces are switched off, so this component goes on looking for the target.
    pieces->SetActive(isFound);
    if (isFound) Cover(*found);

    const Tutorial& tutorial = Tutorial::Of(*this);
    // Time adds up only while the tutorial is on show, so a hidden one does not lose patience, and
    // one frame with the target in view resets it.
    missingFor_ = isFound || !tutorial.IsShowing() ? 0 : missingFor_ + Time().RealDelta();
    if (missingFor_ > kPatienceSeconds) tutorial.End();
}

void TargetFrame::Cover(const Node& found) {
    const Rect bounds = found.CanvasRect().Grown(found.Get<ItemHolder>() != nullptr ? 0 : kMargin);
    node().Sized(bounds.Size()).SetCanvasPosition(bounds.Centre());
    if (!hand) return;
    const Vec2 tip = bounds.Size() * kTipOffset;
    const Vec2 cuff = bounds.Centre() + tip + kHandReach;
    // Tested before turning. On a frame 100 wide the tip sits 20 right of the centre and the cuff
    // 140; if that passes the canvas edge, both turn to 20 and 140 left.
    handSide_ = {cuff.x > screen::Canvas().max.x ? -1.0f : 1.0f, cuff.y < screen::Canvas().min.y ? -1.0f : 1.0f};
    hand->At(tip * handSide_).scale = handSide_;
}

Rect TargetFrame::Reach() const {
    const Rect bounds = node().CanvasRect();
    return bounds.Grown(kGlow).Including(bounds.Centre() + (bounds.Size() * kTipOffset + kHandReach) * handSide_);
}

}  // namespace plume
