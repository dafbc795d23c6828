/*
 * Turns the touch's horizontal place on the node into a value within the limits, and signals it
 * only when it changes.
 */
#include "engine/controls/slider.h"

#include <algorithm>
#include <cmath>

namespace plume {

void Slider::SetValue(float value) {
    // `std::clamp` needs ordered bounds, so the upper one never falls below `min`.
    value = std::clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
    if (std::exchange(value_, value) != value) onChanged.Emit(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = node().LocalRect();
    SetValue(Lerp(min, max, (node().ToLocal(pointer.position).x - track.min.x) / track.Size().x));
}

}  // namespace plume
