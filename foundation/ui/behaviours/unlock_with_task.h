#pragma once

#include <string>

#include "engine/core/node.h"

namespace plume {

/// Hides its node at the start unless an order is done or, `WithLevel`, a level is reached.
class UnlockWithTask : public Component {
public:
    std::string taskId = "0_1_1";
    bool WithLevel = false;
    int Level = 0;

protected:
    void OnStart() override;
};

}  // namespace plume
