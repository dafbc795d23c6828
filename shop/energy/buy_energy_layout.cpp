/*
 * Builds the energy pop-up: a card for a video and a card for gems side by side, with a pack
 * banner beneath them when AddPackBanner returns one. Labels whose text changes later are handed
 * to BuyEnergyController, and the buttons are wired to its handlers.
 */
#include "foundation/data/data_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/packs/pack_layout.h"
#include "shop/panel/shop_card_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kOffer{420, 610};
constexpr Vec2 kOfferButton{340, 134};
constexpr float kOfferButtonY = -208;
constexpr float kHintHeight = 96;
constexpr float kGap = 24;

// Draws what both cards share, the picture and the amount; the caller adds the button to the
// returned card.
Node& AddOffer(Node& row, std::string_view picture, int energy) {
    Node& card = ui::AddImage(row, "inset").Sized(kOffer.x, kOffer.y);
    AddShowpiece(card, picture, 350, kWhite).At(0, 128);
    ui::AddLabel(card, fmt::format("+{}", energy), ui::kAmount.Size(80), {360, 100}).At(0, -50);
    return card;
}

}  // namespace

Node& BuyEnergyController::Build(Node& parent) {
    auto [popup, energy] = AddPopupWith<BuyEnergyController>(
        parent, "BuyEnergyController",
        {.title = Localized("title_energy"), .size = {970, 870}, .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(energy, &BuyEnergyController::OnHide);
    Node& body = *popup.body;
    ui::AddLabel(body, Localized("txt_energy_hint", DataController::ENERGY_COOLDOWN / 60), ui::kNote.Size(38))
        .StretchAcross(anchor::kTop, kHintHeight);
    // The offset is the hint's height plus half a card, 96 + 305 = 401 below the top edge, so the
    // cards start where the hint ends.
    Node& row = ui::AddRow(body, {.gap = kGap}).Anchor(anchor::kTop).At(0, -kHintHeight - kOffer.y / 2);

    Node& forVideo = AddOffer(row, "shop_energy_1", kEnergyForVideo);
    const auto video = AddShopVideoButton(forVideo, energy.adsName, kOfferButton);
    // The count of videos left is written again whenever the button changes state, so it does not
    // go stale while the pop-up is open.
    video.offer.At(0, kOfferButtonY)->onStateChanged.Connect(energy, [&offer = energy](auto) { offer.SetUpData(); });
    video.watch.OnClick(energy, &BuyEnergyController::ClickWatchAd);
    // The chip straddles the button's top edge: the button reaches up to -208 + 67 = -141, and the
    // chip is centred at -128.
    energy.freeQuotaLeft = AddStockChip(forVideo).At(0, kOfferButtonY + 80)->label;

    Node& forGems = AddOffer(row, "shop_energy_2", kEnergyForGems);
    energy.txtGem = ui::AddButton(forGems, "OnBtngemClick", {.icon = "icon_Gem", .size = kOfferButton})
                        .At(0, kOfferButtonY)
                        .OnClick(energy, &BuyEnergyController::OnBtngemClick)
                        ->label;

    const Vec2 underOffers{0, -(kHintHeight + kOffer.y) / 2 - kGap / 2};
    if (PackController* pack = AddPackBanner(body, "energypack", "shop_energy_pack", Localized("txt_energy_pack"),
                                             2 * kOffer.x + kGap + 8, underOffers)) {
        // The frame grows only when there is a banner, so without one the pop-up keeps the height
        // given above.
        popup.frame->size.y += kPackBannerHeight + kGap;
        pack->onPurchased.Connect(energy, [&offer = energy] { offer.OnBuyIapComplete(); });
    }
    return popup.node();
}

}  // namespace plume
