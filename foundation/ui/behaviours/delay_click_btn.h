#pragma once

#include "engine/core/node.h"

namespace plume {

/// Keeps the button on its node from answering for its first moments.
class DelayClickBtn : public Component {
public:
    /// In seconds of real time; only whole ones count.
    float delay = 0;

private:
    void OnStart() override;
};

}  // namespace plume
