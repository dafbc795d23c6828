#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace plume {

class Skeleton;

/// How screens drive the skeleton on the same node.
class SkeletonUiAnimator : public Component {
public:
    /// The animation last played, and the game time at which that was.
    std::string currentAnim;
    float animTimeStamp = 0;
    /// The pace that `Resume` returns to.
    float originTimeScale = 1;

    void SetMachineSkin(std::string_view skinName) const;
    void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1);
    /// Queues `anim`: `delay` seconds after the one before it began or, with no delay, when that one ends.
    void AddAnimation(std::string_view anim, bool isLoop, float delay) const;
    void Pause() const;
    void Resume() const;

private:
    Skeleton& Figure() const;
};

}  // namespace plume
