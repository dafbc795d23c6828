#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace plume::Brenmar::Tools {

enum class BRPossibleSwipeDirections { Up = 0, Down = 1, Left = 2, Right = 3 };

/// Lengths and points are in screen pixels, counted from the bottom left.
struct BRSwipeEvent {
    BRPossibleSwipeDirections SwipeDirection = BRPossibleSwipeDirections::Up;
    float SwipeAngle = 0;
    float SwipeLength = 0;
    Vec2 SwipeOrigin;
    Vec2 SwipeDestination;
};

using SwipeEvent = Signal<const BRSwipeEvent&>;

/// An area that reads a long stroke as a swipe and a very short one as a press.
class MMSwipeZone : public Component, public IPressHandler, public IHoverHandler {
public:
    float MinimalSwipeLength = 50;
    float MaximumPressLength = 10;
    SwipeEvent ZoneSwiped;
    Signal<> ZonePressed;
    /// Unless set, a stroke also begins where it enters the zone and ends where it leaves.
    bool MouseMode = false;

    virtual void Swipe();
    virtual void Press() { ZonePressed.Emit(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    virtual BRPossibleSwipeDirections AngleToSwipeDirection(float angle) const;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

private:
    void OnCreate() override { node().catchesTouch = true; }

    BRSwipeEvent stroke_;
    /// A finger that lifts is both up and gone from the zone, and must count once.
    bool isStroking_ = false;
};

}  // namespace plume::Brenmar::Tools
