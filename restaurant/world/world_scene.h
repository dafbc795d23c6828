#pragma once

#include "engine/core/node.h"

namespace plume {

/// Sorting orders in the world, above the layers of its parts and below the interface.
namespace world_order {
inline constexpr int kEffects = 20;
inline constexpr int kWeather = 25;
inline constexpr int kBubbles = 30;
}  // namespace world_order

/// Adds the land with its restaurants, the chef and the camera, all over `parent`.
void BuildWorld(Node& parent);

}  // namespace plume
