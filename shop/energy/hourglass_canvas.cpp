/*
 * Moves the player between the offer and the question laid over it. Closing the offer only raises
 * the question; OnHide is what really closes the pop-up, and it restarts the hourglass counter as
 * well.
 */
#include "shop/energy/hourglass_canvas.h"

#include "engine/animation/tween.h"
#include "foundation/ui/hub/ui_controller.h"

namespace plume {
namespace {

constexpr float kQuestionScale = 0.83f;
constexpr float kQuestionSeconds = 0.3f;

}  // namespace

void HourglassCanvas::BTN_CloseClick() const {
    goLayer1->SetActive(true).interactable = true;
    tween::Scale(*goLayer1Child, kQuestionScale, kQuestionSeconds).Eased(Ease::OutBack).RealTime();
}

void HourglassCanvas::BTN_BuyNow() const {
    // Taps are refused at once, but the layer stays active until the panel has shrunk away.
    // BTN_CloseClick undoes both.
    goLayer1->interactable = false;
    tween::Scale(*goLayer1Child, 0, kQuestionSeconds).RealTime().Then(*this, [this] { goLayer1->SetActive(false); });
}

void HourglassCanvas::OnHide() const {
    popup->Close();
    UIController::Instance().RestartOfferCounter(pref_key::kHourglassCounter);
}

}  // namespace plume
