#pragma once

#include <string>

#include "engine/core/node.h"

namespace plume {

/// Plays a clip each time its node becomes active, unless the node is switched off again before the delay is over.
class AutoPlaySound : public Component {
public:
    explicit AutoPlaySound(std::string clip = {}) : Audio(std::move(clip)) {}

    std::string Audio;
    int delayMilisec = 0;

private:
    void OnEnable() override { StartRoutine(PlayAfterDelay()); }
    Routine PlayAfterDelay() const;
};

}  // namespace plume
