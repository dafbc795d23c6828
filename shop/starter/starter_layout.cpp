/*
 * Builds the views of the starter offer: the icon in its two forms, the pop-up, and the card on
 * the strip. Each view that sells asks starter_offer for the pack's name, picture, title and
 * discount while it is being built, so it keeps that pack for as long as it stands. The icon
 * instead takes on the active pack through ShowActivePack when it is enabled. Both selling views
 * connect their PackController to the icon, so that a purchase refreshes it.
 */
#include "engine/animation/tween.h"
#include "engine/data/date_time.h"
#include "shop/offers/offer_layout.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/packs/pack_layout.h"
#include "shop/starter/starter_pack_icon.h"
#include "shop/starter/starter_pack_strip.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using namespace starter_offer;

constexpr float kStripWidth = 980;
constexpr float kStripGap = 22;

std::string ActivePicture() {
    // Packs count from 0 and pictures from 1, so pack 1 shows offer_starter_2.
    return fmt::format("offer_starter_{}", GetActivePack() + 1);
}

Text ActiveTitle() {
    return Localized(GetActivePack() == 0 ? "title_starter_pack" : "title_starter_pack_2");
}

std::string SaleText() {
    return fmt::format("{}%\nOff", PercentOff());
}

/// Not every pack sends a notice of changed data, which is what the icon listens for.
void EndOfferOnPurchase(PackController& seller) {
    seller.onPurchased.Connect(seller, [] {
        // The icon is looked up when the purchase happens, not when the handler is connected, so a
        // scene without an icon can sell the pack too.
        if (const StarterPackIcon* icon = StarterPackIcon::Find()) icon->Refresh();
    });
}

}  // namespace

Node& StarterPackIcon::Build(Node& parent) {
    // The picture and the sale text start empty; ShowActivePack fills them in when the icon is
    // enabled while the offer runs.
    const auto button = AddOfferButton(parent, "StarterPackIcon", "");
    auto& icon = button.node().Add<StarterPackIcon>();
    icon.picture = button->icon;
    icon.coundownText = button->label;
    icon.saleText = AddSaleBurst(button.node().AddChild("Sale").Anchor(anchor::kTopRight).At(-12, -18), "", 78);
    return button.OnClick(icon, &StarterPackIcon::OnClickOpen);
}

Node& StarterPackIcon::BuildOnBoard(Node& parent) {
    // The pack's picture alone: the board's icon tells neither the sale nor the time left.
    const auto button = AddOfferButton(parent, "StarterPackIcon", ActivePicture());
    button->label->node().SetActive(false);
    auto& icon = button.node().Add<StarterPackIcon>();
    // saleText and coundownText stay unset on this form, so code that uses them has to test
    // isInMergePlay first.
    icon.isInMergePlay = true;
    icon.picture = button->icon;
    return button.OnClick(icon, &StarterPackIcon::OnClickOpen);
}

void StarterPackIcon::ShowActivePack() const {
    picture->SetSprite(ActivePicture());
    if (!isInMergePlay) saleText->SetText(SaleText());
}

Node& BuildStarterPackPanel(Node& parent) {
    const std::string packName = PackName(GetActivePack());
    ui::Popup& popup = ui::AddPopup(parent, "StarterPackPanel", {.title = ActiveTitle(), .size = kPackPopupSize});
    const auto [stage, goods, seller] =
        FillPackPopup(popup, packName, GetActivePack() == 0 ? "offer_stage_orange" : "offer_stage_purple",
                      ActivePicture(), Localized("txt_starter_pitch"));
    seller.popup = popup;
    ui::Built(*popup.closeButton).OnClick(seller, &PackController::OnClickClose);
    EndOfferOnPurchase(seller);
    // A pack that is not on sale leaves the goods area empty, but the rest of the pop-up is still
    // built.
    if (const auto pack = IAPPackHelper::GetPackOnSale(packName)) {
        Node& contents = AddPackContents(goods, pack->Items, 196);
        // Shrinks contents that are wider than the goods area and never enlarges the others: 800
        // in an area of 600 is scaled to 0.75, while 300 stays at 1. The inner max keeps a width
        // of 0 from being a divisor.
        contents.Scaled(std::min(1.0f, goods.size.x / std::max(contents.size.x, 1.0f)));
    }
    AddSaleBurst(stage.AddChild("Sale").Anchor(anchor::kTopLeft).At(120, -120), SaleText(), 230);

    const auto chip = AddTimeChip(stage).Anchor(anchor::kBottom).At(0, 12);
    auto& countdown = popup.node().Add<PackCountDown>();
    // With the chip as its root, the countdown hides the whole chip when the time is out, not just
    // the text.
    countdown.countDownRoot = chip;
    countdown.coundownText = chip->label;
    return popup.node();
}

PackController& StarterPackStrip::AddCard() {
    // The card's place is the gap plus half its own height below the strip's origin, so a banner
    // 200 high would be at -122.
    const Vec2 place{0, -kStripGap - kPackBannerHeight / 2};
    // The card starts at scale 0 and depends on the tween below to become visible.
    Node& card = node().AddChild("Card").Sized(kStripWidth, kPackBannerHeight).At(place).Scaled(0);
    tween::Scale(card, 1, 0.3f).Eased(Ease::OutBack).Delay(0.15f).RealTime();
    PackController& seller =
        *Ref(AddPackBanner(card, PackName(GetActivePack()), ActivePicture(), ActiveTitle(), kStripWidth));
    EndOfferOnPurchase(seller);
    AddSaleBurst(card.AddChild("Sale").Anchor(anchor::kTopLeft).At(34, -38), SaleText(), 124);
    // A pack without a lifetime has 0 seconds left and gets no chip. For the others the chip is
    // given the moment of the end, which is the present stamp plus the seconds left.
    if (const double left = SecondsLeft(); left > 0) {
        AddTimeChip(card, DateTime::Now().Stamp() + left).Scaled(0.84f).Anchor(anchor::kBottomLeft).At(134, 40);
    }
    return seller;
}

}  // namespace plume
