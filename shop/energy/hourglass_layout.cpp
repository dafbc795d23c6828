/*
 * Builds the hourglass offer around the pack on sale and puts the hidden question over it. The
 * close button leads to that question, so the ways out are a purchase or a "no thanks", and both
 * end in OnHide. The pack is looked up before anything is drawn, because without it there is no
 * offer.
 */
#include "shop/energy/hourglass_canvas.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/packs/pack_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr std::string_view kPackName = "hourglasspack";

/// It lies on the frame, so that it leaves together with the offer.
void AddQuestion(HourglassCanvas& offer) {
    Node& layer = offer.popup->frame->AddChild("Question").SetActive(false);
    // Far larger than the panel, so that the dimming reaches well past the frame; catching touches
    // keeps taps from the offer underneath.
    ui::AddFill(layer, ui::kDim).Sized(6000).node().catchesTouch = true;
    // Starts at scale 0 because BTN_CloseClick grows it from its current scale.
    Node& panel = ui::AddImage(layer, "panel").Sized(1060, 800).Scaled(0);
    offer.goLayer1 = layer;
    offer.goLayer1Child = panel;

    ui::AddImage(panel, "shop_hourglass").Sized(300).At(0, 200);
    ui::AddLabel(panel, Localized("txt_hourglass_leave"), ui::kHeading.Size(56), {900, 190}).At(0, -55);
    ui::AddButton(panel, "BTN_NoThanksClick", {ui::Hue::Blue, Localized("txt_no_thanks"), "", {440, 160}})
        .At(-235, -260)
        .OnClick(offer, &HourglassCanvas::BTN_NoThanksClick);
    ui::AddButton(panel, "BTN_BuyNow", {.text = Localized("txt_hourglass_back"), .size = {440, 160}})
        .At(235, -260)
        .OnClick(offer, &HourglassCanvas::BTN_BuyNow);
}

}  // namespace

Node& HourglassCanvas::Build(Node& parent) {
    const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(kPackName);
    if (!pack) {
        // Build must return a reference, so with no pack it makes an empty node and destroys it
        // straight away. The caller gets a node that carries no HourglassCanvas.
        Node& nothing = parent.AddChild("NoOffer");
        nothing.Destroy();
        return nothing;
    }
    auto [popup, offer] = AddPopupWith<HourglassCanvas>(parent, "HourglassCanvas",
                                                        {.title = Localized("title_hourglass"),
                                                         .size = {900, 1160},
                                                         .ribbon = "ribbon_purple",
                                                         .closeButton = "BTN_CloseClick"});
    ui::Built(*popup.closeButton).OnClick(offer, &HourglassCanvas::BTN_CloseClick);
    Node& body = *popup.body;
    AddShowpiece(body, "shop_hourglass", 480).At(0, 268);
    ui::AddLabel(body, Localized("txt_hourglass_offer"), ui::kBody, {760, 120}).At(0, -14);
    AddPackContents(body, pack->Items, 210).At(0, -200);
    // PackController emits onPurchased only after the pack has been granted, so the pop-up can
    // close here without asking the question.
    AddPackButton(body, kPackName).At(0, -420)->onPurchased.Connect(offer, [&canvas = offer] {
        canvas.BTN_PurchaseOnClick();
    });
    AddQuestion(offer);
    return popup.node();
}

}  // namespace plume
