/*
 * Keeps the card and the height of the pop-up's frame in step with the offer. AddTo notes the
 * frame's height as the resting one, and Refresh, on enabling and after a purchase, removes the
 * old card, sets the height and adds a new card if the offer runs.
 */
#include "shop/starter/starter_pack_strip.h"

#include "shop/packs/pack_controller.h"
#include "shop/starter/starter_offer.h"
#include "widgets/popup.h"

namespace plume {

StarterPackStrip& StarterPackStrip::AddTo(ui::Popup& popup, float lift) {
    auto& strip = popup.frame->AddChild("StarterPackStrip").Anchor(anchor::kBottom).Add<StarterPackStrip>();
    // Read once, so the frame must already be at its resting place when AddTo is called.
    strip.restingHeight_ = popup.frame->position.y;
    strip.liftedHeight_ = lift;
    return strip;
}

void StarterPackStrip::Refresh() {
    node().DestroyChildren();
    const bool isOffered = starter_offer::IsStarterPackActive();
    node().Parent()->position.y = isOffered ? liftedHeight_ : restingHeight_;
    if (!isOffered) return;
    seller_ = AddCard();
    seller_->onPurchased.Connect(*this, [this] { Refresh(); });
}

void StarterPackStrip::SetBuyEnabled(bool enabled) const {
    // seller_ is unset until a first card has been added.
    if (seller_) seller_->node().Get<ui::GlossyButton>()->SetAvailable(enabled);
}

}  // namespace plume
