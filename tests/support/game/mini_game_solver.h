#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace plume {

class PathReader;

/// Finds one stroke that covers every path of the figure, as the canvas points that a finger passes; empty when there
/// is none.
std::vector<Vec2> FindStroke(const PathReader& figure);

}  // namespace plume
