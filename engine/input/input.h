#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace plume {

struct Placed;

/// One finger on the screen, in canvas coordinates.
struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 startPosition;
    /// Where it was when the last frame ran.
    Vec2 lastPosition;
    /// 2 for the second of two quick taps in one place, and so on.
    int tapCount = 1;
    /// What caught its touch when it went down, if anything.
    Ref<Node> startedOver;
};

enum class Key { Backspace, Enter, Escape };

/// Turns touches into pointer events for the interface, and tells anyone who asks about every finger.
class Input {
public:
    // For game code.

    Signal<const Finger&> onFingerDown;
    Signal<const Finger&> onFingerMove;
    Signal<const Finger&> onFingerUp;
    /// A finger lifted soon after it went down, and near the same place.
    Signal<const Finger&> onFingerTap;
    Signal<std::string_view> onTextTyped;
    Signal<Key> onKey;
    /// Set while a text field has the focus, so that a phone shows its keyboard.
    bool wantsText = false;

    const std::vector<Finger>& Fingers() const { return fingers_; }
    /// The spread of two fingers in the last frame over their spread now: below 1 while they move apart.
    static float PinchRatio(const Finger& first, const Finger& second);
    /// The topmost node that catches a touch at that canvas point, or null.
    static Node* NodeAt(Vec2 point);
    /// The same in a draw order taken before, for whoever asks about many points of one frame.
    static Node* NodeAt(Vec2 point, const std::vector<Placed>& order);

    // For whoever runs the app.

    void Press(int finger, Vec2 point);
    /// Puts down a finger that only takes part in a pinch: it presses nothing, and nobody hears it go down.
    void PressToPinch(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Release(int finger, Vec2 point);
    /// Lifts every finger without a click or a drop.
    void Cancel();
    void EndFrame();

private:
    Finger* Find(int finger);
    void MovePointer(Vec2 point);
    void Hover(Node* target);
    void BeginDrag();
    void ReleasePointer(bool isCancelled);

    std::vector<Finger> fingers_;
    double lastPressTime_ = -1;
    Finger lastPress_;

    std::optional<int> pointerFinger_;
    Pointer pointer_;
    Ref<IPressHandler> pressed_;
    Ref<IClickHandler> clicked_;
    Ref<IDragHandler> dragHandler_;
    Ref<IHoverHandler> hovered_;
    bool isDragging_ = false;
};

Input& TheInput();

}  // namespace plume
