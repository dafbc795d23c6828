#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace plume {

class PathReader;
class WaysUI;

/// Finds one stroke that covers every path of the figure, as the canvas points that a finger passes; empty when there
/// is none. With `offLine`, the finger keeps that far to the left of each path as it goes.
std::vector<Vec2> FindStroke(const PathReader& figure, float offLine = 0);

/// `count` canvas points evenly along a path, from its first or its last point, `offLine` to the left of the way.
std::vector<Vec2> PointsAlong(const WaysUI& way, int count, bool fromLastPoint, float offLine = 0);

}  // namespace plume
