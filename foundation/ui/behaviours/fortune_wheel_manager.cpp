/*
 * Draws a prize by cumulative chance, then eases the wheel to its sector over four seconds and
 * announces the result.
 */
#include "foundation/ui/behaviours/fortune_wheel_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace plume {
namespace {

constexpr float kFullTurn = 360;
constexpr float kExtraTurns = 5;
constexpr float kSpinSeconds = 4;

}  // namespace

void FortuneWheelManager::TurnWheel() {
    if (RewardChance.empty()) return;
    const int draw = random::Between(1, 100);
    // The first chance not below the draw wins, so the list must ascend. With {10, 40, 100}, a
    // draw of 10 gives sector 0, 11 gives 1 and 41 gives 2.
    const auto won = std::ranges::find_if(RewardChance, [draw](int chance) { return chance >= draw; });
    if (won != RewardChance.end()) Result = static_cast<int>(won - RewardChance.begin());
    const float sectorAngle = kFullTurn / static_cast<float>(NumberOfReward()) * static_cast<float>(Result + 1);
    // For sector 1 of 3 this is 240 + 1800 = 2040 degrees, and the next spin starts from 240.
    _finalAngle = sectorAngle + kExtraTurns * kFullTurn;
    _currentLerpRotationTime = 0;
    _isStarted = true;
}

void FortuneWheelManager::OnUpdate() {
    if (!_isStarted) return;
    _currentLerpRotationTime += Time().Delta();
    const float u = Clamp01(_currentLerpRotationTime / kSpinSeconds);
    // This curve has no speed at either end, so the wheel starts and stops gently.
    Circle->rotation = Lerp(_startAngle, _finalAngle, u * u * u * (u * (6 * u - 15) + 10));
    if (_currentLerpRotationTime <= kSpinSeconds) return;
    // The state is settled before the signal, so a listener may call `TurnWheel` at once.
    _isStarted = false;
    _startAngle = std::fmod(_finalAngle, kFullTurn);
    Complete.Emit(Result);
}

}  // namespace plume
