/*
 * Builds the daily pack strip with its cards, the button that opens the panel, and the panel
 * around the strip. The strip starts with an empty row, and its controller calls AddCard for each
 * pack to show. Each card sells its own pack and carries a BoxElement for its tap and its pose.
 */
#include "shop/daily_pack/daily_offer_icon.h"
#include "shop/daily_pack/starter_pack_controller.h"
#include "shop/offers/offer_layout.h"
#include "shop/packs/pack_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kHeaderHeight = 90;
constexpr float kCardGap = 12;
constexpr float kCardPadding = 22;
constexpr std::array kPoolCards{"offer_card_blue", "offer_card_orange", "offer_card_purple"};
constexpr float kScaleAtEnds = 0.8f;

BoxElement& MakeCell(Node& card) {
    auto& cell = card.Add<BoxElement>();
    cell.button = card.Add<Button>();
    const auto shrinkTowardEnds = [&cell](float /*t*/) {
        // Full size in the middle, smaller toward both ends: position 0.5 gives 1, 0.75 gives 0.9,
        // and 0 or 1 gives 0.8.
        cell.node().Scaled(Lerp(1, kScaleAtEnds, std::abs(2 * cell.currentPosition - 1)));
    };
    // The pose ignores the animation's time and reads the position that UpdatePosition stores
    // before it plays this state.
    cell.animator = card.Add<Animator>().AddState(BoxElement::kScrollState, {.pose = shrinkTowardEnds});
    return cell;
}

}  // namespace

Node& StarterPackController::Build(Node& parent, float width) {
    // The width must be set here, because AddCard derives the card width from it.
    Node& root = parent.AddChild("StarterPackController").Sized(width, kHeight);
    auto& strip = root.Add<StarterPackController>();
    ui::AddLabel(root, Localized("txt_daily_pack_heading"), ui::kHeading.Size(46).Aligned(Align::Left).OneLine())
        .Stretch({14, 6, 300, kHeight - kHeaderHeight + 14});
    // OnCreate puts the countdown on this label, so it has to be set before that runs.
    strip.countdownText = AddTimeChip(root).Anchor(anchor::kTopRight).At(-145, -40)->label;
    strip.cards = ui::AddRow(root, {.gap = kCardGap}).Stretch({0, kHeaderHeight, 0, 0});
    return root;
}

BoxElement& StarterPackController::AddCard(const Pack& pack, int pool) const {
    // Adding one gap first lets each card be counted with a gap of its own. A strip of 920 gives
    // 932 / 3 - 12, about 298.7, and three such cards with two gaps fill 920 again.
    const float width = (node().size.x + kCardGap) / DailyDraw::kPools - kCardGap;
    const float room = width - 2 * kCardPadding;
    // Pools count from 0 here and from 1 in the picture names. The pool has to stay below the
    // number of cards, or at() throws.
    Node& card = ui::AddImage(*cards, kPoolCards.at(pool)).Named(pack.PackName).Sized(width, kHeight - kHeaderHeight);
    AddShowpiece(card, fmt::format("offer_pack_{}", pool + 1), 270).At(0, 134);
    Node& contents = AddPackContents(card, pack.Items, 120).At(0, -38);
    // Shrinks contents that are too wide but never enlarges them: with room for about 254.7, a
    // width of 300 is scaled to about 0.85. The inner max keeps empty contents from dividing by
    // zero.
    contents.Scaled(std::min(1.0f, room / std::max(contents.size.x, 1.0f)));
    if (DailyDraw::IsSale(pack.PackName)) {
        AddSaleBurst(card.AddChild("Sale").Anchor(anchor::kTopLeft).At(48, -46), Localized("txt_offer_sale"), 116);
    }
    PackController& seller = *AddPackButton(card, pack.PackName, {room, 120}).Anchor(anchor::kBottom).At(0, 90);
    seller.onPurchased.Connect(seller, [&seller] { seller.StartRoutine(PackController::StarterPackUpDate()); });
    return MakeCell(card);
}

Node& DailyOfferIcon::Build(Node& parent) {
    const auto button = AddOfferButton(parent, "DailyOfferIcon", "offer_pack_icon");
    auto& icon = button.node().Add<DailyOfferIcon>();
    // The button's own label becomes the countdown that the icon's OnCreate starts.
    icon.countdownText = button->label;
    return button.OnClick(icon, &DailyOfferIcon::OnClick);
}

Node& DailyPackPanelController::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<DailyPackPanelController>(parent, "DailyPackPanelController",
                                                                 {.title = Localized("title_daily_pack"),
                                                                  .size = {1010, 980},
                                                                  .ribbon = "ribbon_purple",
                                                                  .closeButton = "OnBtnCloseClick"});
    ui::Built(*popup.closeButton).OnClick(panel, &DailyPackPanelController::OnBtnCloseClick);
    // The strip is narrower than the panel's 1010, which leaves 90 for the sides.
    StarterPackController::Build(*popup.body, 920).At(0, 94);
    ui::AddButton(*popup.body, "OnBtnShopClick", {ui::Hue::Blue, Localized("txt_more_in_shop"), "ui_shop", {560, 136}})
        .Anchor(anchor::kBottom)
        .At(0, 84)
        .OnClick(panel, &DailyPackPanelController::OnBtnShopClick);
    return popup.node();
}

}  // namespace plume
