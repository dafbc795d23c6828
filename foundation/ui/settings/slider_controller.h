#pragma once

#include <array>

#include "engine/graphics/image.h"

namespace plume {

/// Shows the `Slider` on its node as a switch with two positions.
class SliderController : public Component {
public:
    Ref<Image> handle;
    /// For off, then for on.
    std::array<std::string, 2> handleSprites;
    std::array<Ref<Node>, 2> statusTexts;

    void SetSlideValue(float value) const;
    void OnValueChanged(float value) const;
};

}  // namespace plume
