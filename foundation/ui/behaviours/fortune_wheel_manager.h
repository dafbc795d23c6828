#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace plume {

/// A prize wheel of equal sectors, each with its own chance.
class FortuneWheelManager : public Component {
public:
    /// In percent, each counting those before it: {10, 40, 100}.
    std::vector<int> RewardChance;
    Ref<Node> Circle;
    /// The sector that was drawn last.
    int Result = 0;
    /// A spin has ended, on that sector.
    Signal<int> Complete;

    int NumberOfReward() const { return static_cast<int>(RewardChance.size()); }
    /// Draws the result and spins to it. A draw above the last chance repeats the result before.
    void TurnWheel();

private:
    void OnUpdate() override;

    bool _isStarted = false;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
};

}  // namespace plume
