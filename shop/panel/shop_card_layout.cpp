/*
 * Builds the pieces that the shop's sections share: shelves, cards, headings, and the buttons and
 * chips put on them. A card is added to its shelf and handed back as references, which the caller
 * or AddInfoButton then builds upon. Apart from the video button's countdown and report setting,
 * this is layout only, and what a button does is connected by the caller.
 */
#include "shop/panel/shop_card_layout.h"

#include "bridges/ads_controller.h"
#include "foundation/ui/items/display_item.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kCardGap = 14;
// Above the card's centre, as the button takes the room below. Glow and pictures are both placed
// from it, so they move together.
constexpr float kPictureY = 32;

Node& AddCard(Node& shelf, std::string name) {
    Node& card = ui::AddImage(shelf, "inset").Named(std::move(name)).Sized(kShopCard.x, kShopCard.y);
    ui::AddImage(card, "glow").Sized(280).At(0, kPictureY);
    return card;
}

}  // namespace

ShopCard AddItemCard(Node& shelf, std::string name, const std::string& itemId) {
    Node& card = AddCard(shelf, std::move(name));
    // An empty id must not be looked up, as it would ask for the bare key "name_"; "201_7_1" asks
    // for "name_201_7_1".
    const Text title = itemId.empty() ? Text() : Localized("name_" + itemId);
    return {card, ui::AddLabel(card, title, ui::kHeading.Size(32), {272, 76}).At(0, 160),
            ui::AddImage(card, itemId.empty() ? "" : IconOf(itemId)).Sized(170).At(0, kPictureY + 8)};
}

ShopCard AddAmountCard(Node& shelf, std::string name, const Text& amount, std::string_view picture) {
    Node& card = AddCard(shelf, std::move(name));
    // Added ahead of the amount, whose box starts at 162 - 35 = 127 and so overlaps the picture's
    // top edge at 28 + 104 = 132.
    const auto image = ui::AddImage(card, picture).Sized(208).At(0, kPictureY - 4);
    return {card, ui::AddLabel(card, amount, ui::kAmount.Size(56).OneLine(), {270, 70}).At(0, 162), image};
}

ui::Built<ui::GlossyButton> AddCardButton(Node& card, std::string name, ui::Hue hue, const Text& text,
                                          std::string_view icon) {
    return ui::AddButton(card, std::move(name), {hue, text, icon, kCardButton}).At(kCardButtonPlace);
}

VideoButton AddShopVideoButton(Node& card, const std::string& placement, Vec2 size) {
    const VideoButton video = AddVideoButton(card, "ClickWatchAd", placement, Localized("txt_watch"), size);
    video.offer->report = RewardedButton::Report::AsShop;
    // The shop counts its cooldowns down a second ahead of the policy, to 00:00:00 just as the wait ends.
    Label& waitTime = *std::exchange(video.offer->waitTime, nullptr);
    // The placement is captured by copy because the countdown outlives this call. With one second
    // or none left the text stays at zero instead of going negative.
    ui::MakeCountdown(waitTime, [placement] { return std::max(0, Ads().GetAdsCooldownSecond(placement) - 1); });
    return video;
}

ui::Built<Button> AddInfoButton(const ShopCard& card) {
    // The mark is only a child of the picture, which is itself the button. The touch margin equals
    // the mark's offset to the right.
    ui::AddImage(card.picture, "button_info").Sized(50).Anchor(anchor::kTopRight).At(24, -26);
    card.picture.node().touchMargin = 24;
    return ui::MakeButton(card.picture).Named("OnClickInfoBtn");
}

ui::Built<ui::IconLabel> AddStockChip(Node& parent) {
    return ui::AddChip(parent, "", {150, 44}).Named("Stock").At(0, -52);
}

Node& AddShelf(Node& list, std::string name) {
    // Three cards and two gaps fill the width exactly: 3 * 300 + 2 * 14 = 928. A wider card or gap
    // would leave only two to a row.
    return ui::AddGrid(list, {.cell = kShopCard, .gap = Uniform(kCardGap), .centresLastRow = true, .fitsContent = true})
        .Named(std::move(name))
        .Sized(kShelfWidth, kShopCard.y);
}

Node& AddHeading(Node& list, const Text& title) {
    Node& heading = list.AddChild("Heading").Sized(kShelfWidth, 76);
    // The right inset of 290 keeps a long title clear of the clock from AddTimedHeading, which
    // reaches 136 + 130 = 266 from that edge.
    ui::AddLabel(heading, title, ui::kHeading.Size(46).Aligned(Align::Left).OneLine()).Stretch({14, 10, 290, 0});
    return heading;
}

Label& AddTimedHeading(Node& list, const Text& title) {
    return *ui::AddChip(AddHeading(list, title), "", {260, 58}, "ui_clock").Anchor(anchor::kRight).At(-136, -5)->label;
}

}  // namespace plume
