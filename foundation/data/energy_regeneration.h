#pragma once

#include <string_view>

namespace plume {

/// When a credit sends a second change notice after the one of the credit itself.
enum class SecondNotice {
    Always,       // the top bar's pass, which the player watches count
    WhenClamped,  // only when the bar had to be cut back to full
};

/// Credits a unit of energy for each whole interval from the energy stamp to `now`, up to a full bar, and reports it
/// as `detail`. What is left of an interval is dropped. Answers the whole seconds that had passed since the stamp.
int RegenerateEnergy(double now, std::string_view detail, SecondNotice notice = SecondNotice::WhenClamped);

}  // namespace plume
