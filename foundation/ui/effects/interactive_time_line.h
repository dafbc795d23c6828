#pragma once

#include "foundation/ui/behaviours/unlock_with_task.h"

namespace plume {

/// Once it is unlocked, plays the looping timeline on its node with a random rest before each round.
class InteractiveTimeLine : public UnlockWithTask {
    void OnStart() override;
    Routine PlayWithRests() const;
};

}  // namespace plume
