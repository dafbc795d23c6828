#pragma once

#include <optional>

#include "engine/core/node.h"

namespace plume {

class Skeleton;

/// The hand that shows a player who hesitates what to do next: at first the fridge, later whatever brings an order
/// closer. Any touch hides it.
class HintHand : public Component {
public:
    /// Its origin is the finger tip.
    Ref<Skeleton> hand;

    /// The hint of the first three levels.
    void TutorialLoop();
    void Hide() const;

    /// The chain whose items make those of that chain.
    static int ReturnToItemTypeIDMachine(int itemTypeIDMin);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTouch();

    /// Shows the hand over whatever `findTarget` answers, rests as long, and asks again.
    Routine Blink(float delay, std::function<std::optional<Vec2>()> findTarget) const;

    /// Seconds since the last touch.
    float timeShowHandTut = 0;
    bool isAcceptShowHand = true;
    RoutineHandle idleLoop_;
};

}  // namespace plume
