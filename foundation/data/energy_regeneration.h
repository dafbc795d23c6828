#pragma once

#include <string_view>

namespace plume {

/// Credits a unit of energy for each whole interval from the energy stamp to `now`, up to a full bar, and reports it
/// as `detail`. What is left of an interval is dropped. Answers the whole seconds that had passed since the stamp.
int RegenerateEnergy(double now, std::string_view detail);

}  // namespace plume
