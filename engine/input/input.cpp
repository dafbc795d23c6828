/*
 * Turns finger presses, moves and lifts into events for the handlers on scene nodes, and into
 * signals for each finger. A finger pressed while no other is down becomes the pointer: `Press`
 * picks its handlers, `Move` may turn the press into a drag, and `Release` or `Cancel` settles it.
 * Other fingers are only listed and signalled. Handlers may call back in or change the scene, so
 * state is often copied or cleared before an event goes out.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/shared.h"
#include "engine/graphics/draw_order.h"

namespace plume {
namespace {

/// How far a finger may wander, in canvas pixels, and still be tapping.
constexpr float kDragThreshold = 18;
// In canvas pixels, between one press and the next.
constexpr float kDoubleTapReach = 60;
// Limits both how long a tap may last and the time from one press to the next in a double tap.
constexpr double kTapSeconds = 0.35;

// Handler interfaces are not components themselves, so this casts across to the component that
// implements one; it throws if there is none.
template <class Handler>
Node& NodeOf(Handler& handler) {
    return dynamic_cast<Component&>(handler).node();
}

// One node that is switched off or doomed blocks everything below it. Null, past the root, counts
// as yes and ends the climb.
bool IsInteractable(const Node* node) {
    return node == nullptr || (node->interactable && !node->IsDoomed() && IsInteractable(node->Parent()));
}

/// The nearest running handler on `node` or above it.
template <class Handler>
Handler* HandlerFor(const Node* node) {
    // Checks all ancestors at once, so a blocked node above the handler rules it out too.
    if (!IsInteractable(node)) return nullptr;
    for (; node != nullptr; node = node->Parent()) {
        Handler* handler = node->Get<Handler>();
        if (handler != nullptr && dynamic_cast<Component&>(*handler).IsRunning()) return handler;
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Handler>& handler, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
    if (handler) Contained(NodeOf(*handler).name, [&] { (handler.Get()->*event)(pointer); });
}

}  // namespace

// Below 1 as the fingers part: from 100 to 200 pixels gives 0.5. Fingers on one spot give 1, which
// avoids dividing by zero.
float Input::PinchRatio(const Finger& first, const Finger& second) {
    const float spread = Distance(first.position, second.position);
    const float lastSpread = Distance(first.lastPosition, second.lastPosition);
    return spread > 0 && lastSpread > 0 ? lastSpread / spread : 1;
}

Node* Input::NodeAt(Vec2 point) {
    return NodeAt(point, DrawOrder());
}

Node* Input::NodeAt(Vec2 point, const std::vector<Placed>& order) {
    const auto catches = [point](const Placed& placed) {
        // The clip is tested on the canvas and the box in the node's own space, so the touch
        // margin never reaches past the clip. A node scaled to nothing has no inverse and is
        // skipped first.
        return placed.node->catchesTouch && !placed.letsTouchesThrough && placed.clip.Contains(point) &&
               placed.toCanvas.Determinant() != 0 &&
               placed.box.Grown(placed.node->touchMargin).Contains(placed.toCanvas.Inverse()(point));
    };
    // Searched from the end, since what is drawn last lies on top.
    const auto topmost = std::find_if(order.rbegin(), order.rend(), catches);
    return topmost != order.rend() ? topmost->node : nullptr;
}

void Input::Press(int finger, Vec2 point) {
    if (Find(finger) != nullptr) return;
    Node* target = NodeAt(point);
    const bool followsTap =
        Time().RealTime() - lastPressTime_ < kTapSeconds && Distance(point, lastPress_.position) < kDoubleTapReach;
    // The old tap count is read before the assignment replaces it, so a third quick press nearby
    // counts 3.
    lastPress_ = {finger, point, point, point, followsTap ? lastPress_.tapCount + 1 : 1, target};
    lastPressTime_ = Time().RealTime();
    fingers_.push_back(lastPress_);

    // Tested only at a press: a finger that came second does not take over when the first lifts.
    if (fingers_.size() == 1) {
        pointerFinger_ = finger;
        pointer_ = {.position = point, .pressPosition = point};
        pressed_ = HandlerFor<IPressHandler>(target);
        clicked_ = HandlerFor<IClickHandler>(target);
        dragHandler_ = HandlerFor<IDragHandler>(target);
        Hover(target);
        Send(pressed_, &IPressHandler::OnPointerDown, pointer_);
    } else {
        // Two fingers are a pinch, never a click.
        clicked_ = nullptr;
    }
    onFingerDown.Emit(Finger(lastPress_));
}

// Only lists the finger, without `onFingerDown`, handlers or a tap count; its moves and lift are
// signalled as usual.
void Input::PressToPinch(int finger, Vec2 point) {
    if (Find(finger) == nullptr) fingers_.push_back({finger, point, point, point, 1, NodeAt(point)});
}

void Input::Move(int finger, Vec2 point) {
    Finger* moved = Find(finger);
    if (moved == nullptr || moved->position == point) return;
    moved->position = point;
    // Copied, because handlers run by `MovePointer` may change the list and leave `moved`
    // dangling.
    const Finger now = *moved;
    if (finger == pointerFinger_) MovePointer(point);
    onFingerMove.Emit(now);
}

void Input::Release(int finger, Vec2 point) {
    // Brings drag and hover to the final point first. Handlers may cancel the finger on the way,
    // hence the second lookup.
    Move(finger, point);
    if (Find(finger) == nullptr) return;
    const Finger lifted = *Find(finger);
    std::erase_if(fingers_, [finger](const Finger& down) { return down.id == finger; });
    if (finger == pointerFinger_) ReleasePointer(false);
    onFingerUp.Emit(lifted);
    const bool isQuick = finger == lastPress_.id && Time().RealTime() - lastPressTime_ < kTapSeconds;
    // Only the latest press can be a tap, and only if no finger is left down: lifting 10 pixels
    // from the start counts, 18 does not.
    if (isQuick && fingers_.empty() && Distance(point, lifted.startPosition) < kDragThreshold) onFingerTap.Emit(lifted);
}

void Input::Cancel() {
    if (pointerFinger_) ReleasePointer(true);
    // The list is emptied before the signals, so listeners find no finger down.
    for (const Finger& finger : std::exchange(fingers_, {})) onFingerUp.Emit(finger);
}

// Must run after the frame's pinches are read, as it makes every `PinchRatio` 1 until a finger
// moves.
void Input::EndFrame() {
    for (Finger& finger : fingers_) finger.lastPosition = finger.position;
}

// The pointer is good only until the list changes.
Finger* Input::Find(int finger) {
    const auto found = std::ranges::find(fingers_, finger, &Finger::id);
    return found != fingers_.end() ? &*found : nullptr;
}

void Input::MovePointer(Vec2 point) {
    pointer_.delta = point - pointer_.position;
    pointer_.position = point;
    // Before the hover, so that the first cell which a quick drag reaches already knows of it.
    if (!isDragging_ && dragHandler_ && Distance(point, pointer_.pressPosition) >= kDragThreshold) BeginDrag();
    Hover(NodeAt(point));
    // The move that starts a drag also sends `OnDrag`, right after `OnBeginDrag`.
    if (isDragging_) Send(dragHandler_, &IDragHandler::OnDrag, pointer_);
}

void Input::Hover(Node* target) {
    IHoverHandler* handler = HandlerFor<IHoverHandler>(target);
    if (hovered_ == handler) return;
    // The new handler is stored before the old one is told, so a call back in sees the current
    // state.
    Send(std::exchange(hovered_, handler), &IHoverHandler::OnPointerExit, pointer_);
    Send(hovered_, &IHoverHandler::OnPointerEnter, pointer_);
}

void Input::BeginDrag() {
    Node& dragged = NodeOf(*dragHandler_);
    clicked_ = nullptr;
    // The node may have been switched off since the press; without its handler, this press can no
    // longer drag.
    if (!dragged.IsActiveInScene()) {
        dragHandler_ = nullptr;
        return;
    }
    isDragging_ = true;
    pointer_.dragged = dragged;
    // A press held by another node ends here, while one on the dragged node lasts until the finger
    // lifts.
    if (pressed_ && &NodeOf(*pressed_) != &dragged) {
        Send(std::exchange(pressed_, nullptr), &IPressHandler::OnPointerUp, pointer_);
    }
    Send(dragHandler_, &IDragHandler::OnBeginDrag, pointer_);
}

void Input::ReleasePointer(bool isCancelled) {
    // Cleared first, so a handler that calls `Cancel` does not release the pointer twice.
    pointerFinger_.reset();
    pointer_.isCancelled = isCancelled;
    const Ref<Node> target = isCancelled ? nullptr : NodeAt(pointer_.position);
    Send(std::exchange(pressed_, nullptr), &IPressHandler::OnPointerUp, pointer_);
    const Ref<IClickHandler> clicked = std::exchange(clicked_, nullptr);
    // A button shrinks under the finger, so one that was pressed at its very edge may no longer lie under it.
    const bool hasStayed = !isCancelled && Distance(pointer_.position, pointer_.pressPosition) < kDragThreshold;
    // A finger that moved less than 18 pixels is checked against the pressed node itself, which
    // also drops a click on one disabled since. Otherwise the node under the finger must lead to
    // the same handler.
    if (clicked && clicked == HandlerFor<IClickHandler>(hasStayed ? &NodeOf(*clicked) : target.Get())) {
        Send(clicked, &IClickHandler::OnPointerClick, pointer_);
    }
    if (std::exchange(isDragging_, false)) {
        // The drop comes before the drag's end, and `dragged` stays set for both. A cancelled drag
        // has no target, so it gets only `OnEndDrag`.
        Send(Ref(HandlerFor<IDropHandler>(target.Get())), &IDropHandler::OnDrop, pointer_);
        Send(dragHandler_, &IDragHandler::OnEndDrag, pointer_);
    }
    dragHandler_ = nullptr;
    pointer_.dragged = nullptr;
    Hover(nullptr);
}

Input& TheInput() {
    return Shared<Input>();
}

}  // namespace plume
