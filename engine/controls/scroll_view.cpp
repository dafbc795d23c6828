/*
 * Moves the content node along one axis and stores no current scroll offset apart from it: the
 * offset is read back from the content's position. While a finger drags, the offset follows it
 * directly and each update measures the speed. After release, updates carry that speed on, pull
 * the content towards a glide target or the nearest end, and let friction stop it.
 */
#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace plume {
namespace {

// Rates of exponential approach, per second.
constexpr float kFriction = 2.6f;
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

/// The share of the finger's way that the content follows beyond its ends.
constexpr float kStretch = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kCloseEnough = 0.5f;
constexpr float kRevealMargin = 16;

// The exponential makes the result independent of the frame rate: two steps of half the time land
// where one whole step does. At rate 14, a sixtieth of a second closes about a fifth of the gap.
float Approach(float value, float goal, float rate, float seconds) {
    return Lerp(goal, value, std::exp(-rate * seconds));
}

}  // namespace

void ScrollView::OnAttach() {
    node().catchesTouch = true;
    node().clipsChildren = true;
    content_ = node().AddChild("Content");
    if (axis_ == Axis::Vertical) {
        content_->StretchAcross(anchor::kTop, 0);
    } else {
        content_->Pivot(anchor::kLeft);
        content_->anchorMin = anchor::kBottomLeft;
        content_->anchorMax = anchor::kTopLeft;
    }
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content_->LocalRect().Size() - node().LocalRect().Size();
    return std::max(0.0f, axis_ == Axis::Horizontal ? excess.x : excess.y);
}

void ScrollView::ScrollTo(float offset, bool glides) {
    ArrangeNow(*content_);
    velocity_ = 0;
    glideTarget_ = Clamped(offset);
    if (!glides) SetOffset(*std::exchange(glideTarget_, std::nullopt));
}

void ScrollView::Reveal(const Node& inner, bool glides) {
    ArrangeNow(*content_);
    // Counted in the content's own coordinates, which hold even while a pop-up around it is still scaled to nothing.
    Affine toContent;
    // `inner` must be the content or lie below it, because the walk upwards ends only there.
    for (const Node* step = &inner; step != content_.Get(); step = step->Parent()) {
        toContent = step->TransformIn(step->Parent()->LocalRect()) * toContent;
    }
    const Rect wanted = toContent.Bounds(inner.LocalRect()).Grown(kRevealMargin);
    const bool isRow = axis_ == Axis::Horizontal;
    const float start = isRow ? wanted.min.x : -wanted.max.y;
    const float end = isRow ? wanted.max.x : -wanted.min.y;
    const float window = isRow ? node().LocalRect().Size().x : node().LocalRect().Size().y;
    // With a window of 300 and a node from 400 to 500, margins included, offset 0 becomes 200 and
    // offset 450 becomes 400, while anything between those two stays. If the node is longer than
    // the window, its start wins.
    ScrollTo(std::min(start, std::max(Offset(), end - window)), glides);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    isDragged_ = true;
    glideTarget_.reset();
    velocity_ = 0;
    grabbedOffset_ = lastOffset_ = Offset();
    grabbedPoint_ = node().ToLocal(pointer.pressPosition);
    onBeginDrag.Emit();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float wanted = grabbedOffset_ + Dot(node().ToLocal(pointer.position) - grabbedPoint_, Forward());
    // Within the ends both values agree and the content keeps up with the finger. With a maximum
    // of 500, a wanted 600 gives 535.
    SetOffset(Lerp(Clamped(wanted), wanted, kStretch));
}

void ScrollView::OnEndDrag(const Pointer& /*pointer*/) {
    isDragged_ = false;
    onEndDrag.Emit();
}

void ScrollView::OnUpdate() {
    const float seconds = Time().RealDelta();
    float offset = Offset();
    // The drag branch below divides by the seconds.
    if (seconds <= 0) return;
    if (isDragged_) {
        velocity_ =
            Approach(velocity_, (offset - std::exchange(lastOffset_, offset)) / seconds, kVelocitySmoothing, seconds);
        return;
    }
    // Without a glide the goal is the offset itself, or the nearest end if the content lies beyond
    // it. A target is clamped anew each frame, since the content's length may have changed.
    const float goal = Clamped(glideTarget_.value_or(offset));
    const bool isAtGoal = std::abs(goal - offset) < kCloseEnough;
    if (isAtGoal) glideTarget_.reset();
    velocity_ =
        std::abs(velocity_) < kRestingSpeed ? 0 : Approach(velocity_, 0, isAtGoal ? kFriction : kEdgeFriction, seconds);
    offset = isAtGoal ? goal : Approach(offset, goal, kSpring, seconds);
    SetOffset(offset + velocity_ * seconds);
}

void ScrollView::SetOffset(float offset) {
    // Adding only the difference along the axis leaves the content's place across it alone.
    content_->position += Forward() * (offset - Offset());
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.0f, MaxOffset());
}

}  // namespace plume
