#pragma once

#include "engine/core/geometry.h"

namespace plume::Brenmar::Tools::BRMaths {

/// The clockwise angle from `a` to `b`, in degrees from 0 to below 360; 0 when either has no length.
float AngleBetween(Vec2 a, Vec2 b);

}  // namespace plume::Brenmar::Tools::BRMaths
