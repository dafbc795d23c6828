/*
 * Passes a value to the slider on the same node, and draws 0.5 and above as on, anything lower as
 * off.
 */
#include "foundation/ui/settings/slider_controller.h"

#include "engine/controls/slider.h"
#include "engine/core/node.h"

namespace plume {

void SliderController::SetSlideValue(float value) const {
    node().Get<Slider>()->SetValue(value);
}

void SliderController::OnValueChanged(float value) const {
    const bool isOn = value >= 0.5f;
    handle->SetSprite(handleSprites[isOn ? 1 : 0]);
    statusTexts[0]->SetActive(!isOn);
    statusTexts[1]->SetActive(isOn);
}

}  // namespace plume
