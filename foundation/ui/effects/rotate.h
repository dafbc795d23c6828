/*
 * Turns its node at a pace independent of the frame rate, once around in 3.6 seconds.
 */
#pragma once

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/node.h"

namespace plume {

/// Keeps its node turning clockwise.
class Rotate : public Component {
    static constexpr float kDegreesPerSecond = 100;

    void OnUpdate() override {
        // `fmod` keeps the angle small, so a float does not lose precision over a long run.
        node().rotation = std::fmod(node().rotation - kDegreesPerSecond * Time().Delta(), 360.0f);
    }
};

}  // namespace plume
