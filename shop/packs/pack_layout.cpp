/*
 * Draws priced packs: a buy button, cells for the contents, a floating picture, and a banner that
 * joins the three. Packs are looked up by name while the nodes are built. One that is not on sale
 * gives a grey button without a price, but no banner at all. A click goes from the button to the
 * PackController on the same node, and its onPurchased signal goes on to the message bus.
 */
#include "shop/packs/pack_layout.h"

#include "engine/animation/tween.h"
#include "engine/data/text.h"
#include "foundation/data/currency.h"
#include "foundation/data/item_id.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/items/display_item.h"
#include "shop/packs/custom_pack.h"
#include "shop/packs/iap_pack_helper.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kContentsGap = 10;
constexpr float kFloatSeconds = 1.6f;

struct Entry {
    std::string icon;
    Text amount;
};

// A currency shows its value as written. Other keys are read as item ids, and energy, coins, gems
// and unlimited energy show amount per item times count: an item worth 100 with the value "3"
// reads "300", while an item of another chain reads "x3".
Entry Describe(const KeyValue& item) {
    if (CurrencyNamed(item.Key)) return {IconOf(item.Key), item.Value};
    const ItemId id = ItemId::Of(item.Key);
    // Widened to 64 bits before the multiplication. An item without an amount, or a count that
    // does not parse, makes this 0; the default case does not use it.
    const auto worth = static_cast<int64_t>(ResourceHelper::AmountOf(id.chain, id.level).value_or(0)) *
                       ParseInt(item.Value).value_or(0);
    switch (id.chain) {
        case item_chain::kEnergy: return {IconOf("Energy"), std::to_string(worth)};
        case item_chain::kCoins: return {IconOf("Coin"), std::to_string(worth)};
        case item_chain::kGems: return {IconOf("Gem"), std::to_string(worth)};
        case item_chain::kUnlimitedEnergy:
            return {IconOf(item.Key), Localized("txt_pack_minutes", std::to_string(worth))};
        default: return {IconOf(item.Key), "x" + item.Value};
    }
}

}  // namespace

std::string PriceText(float price) {
    // Rounding to two places hides the float's error, as 4.99f is stored slightly below 4.99, and
    // keeps the zeros: 5 gives "$5.00".
    return fmt::format("${:.2f}", price);
}

ui::Built<PackController> AddPackButton(Node& parent, std::string_view packName, Vec2 size) {
    const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(packName);
    const auto button =
        ui::AddButton(parent, "RewardPurchase", {.text = pack ? PriceText(pack->Price) : "", .size = size});
    button->SetAvailable(pack.has_value());
    ui::AddImage(button, "ui_no_ads").Named("RemoveAdsIcon").Sized(size.y / 2).Anchor(anchor::kTopRight).At(-14, -8);
    // The name goes to the CustomPack, not to the seller's packId. The seller's customPack stays
    // unset, so it finds this one on its own node.
    button.node().Add<CustomPack>().packName = packName;

    auto& seller = button.node().Add<PackController>();
    button.OnClick(seller, &PackController::OnClickBuy);
    // The other packs on the screen can no longer promise to end the ads.
    seller.onPurchased.Connect(seller, [] { Bus().Send(LarkMessageType::OnRemoveAds); });
    return ui::Built(seller);
}

Node& AddPackItem(Node& parent, const KeyValue& item, float size) {
    const Entry entry = Describe(item);
    Node& cell = ui::AddImage(parent, "inset").Named("PackItem").Sized(size);
    // All but the label's side margin scales with the cell: at 128 the picture is about 92 across
    // and raised by about 11.5, which leaves the bottom for the amount.
    ui::AddImage(cell, entry.icon).Sized(0.72f * size).At(0, 0.09f * size);
    ui::AddLabel(cell, entry.amount, ui::kOutlined.Size(0.27f * size).OneLine(), {size - 8, 0.34f * size})
        .Anchor(anchor::kBottom)
        .At(0, 0.18f * size);
    return cell;
}

Node& AddPackContents(Node& parent, const std::vector<KeyValue>& items, float cellSize) {
    // One gap fewer than there are cells: three cells of 128 take 138 * 3 - 10 = 404.
    const float width = (cellSize + kContentsGap) * static_cast<float>(items.size()) - kContentsGap;
    Node& row = ui::AddRow(parent, {.gap = kContentsGap}).Named("PackContents").Sized(width, cellSize);
    for (const KeyValue& item : items) AddPackItem(row, item, cellSize);
    return row;
}

Node& AddShowpiece(Node& parent, std::string_view sprite, float size, Color shine) {
    Node& showpiece = parent.AddChild("Showpiece").Sized(size, size);
    ui::AddShine(showpiece, size, shine);
    // Starts as far below the centre as the move ends above it: 4 units each way for a size of
    // 280.
    Node& picture = ui::AddImage(showpiece, sprite).Sized(0.8f * size).At(0, -size / 70);
    tween::Move(picture, {0, size / 70}, kFloatSeconds).Eased(Ease::InOut).Yoyo().RealTime();
    return showpiece;
}

PackController* AddPackBanner(Node& parent, std::string_view packName, std::string_view picture, const Text& title,
                              float width, Vec2 place) {
    constexpr float kPictureRoom = 250;
    constexpr Vec2 kButton{230, 112};
    const std::optional<Pack> pack = IAPPackHelper::GetPackOnSale(packName);
    // Leaves before anything is added to the parent, so a missing pack makes no empty card.
    // Callers must expect the null.
    if (!pack) return nullptr;

    Node& card =
        ui::AddImage(parent, "shop_banner").Named(std::string(packName)).Sized(width, kPackBannerHeight).At(place);
    AddShowpiece(card, picture, 280, kWhite).Anchor(anchor::kLeft).At(kPictureRoom / 2 + 8, 6);
    // Contents that do not fit beside the price run on under it.
    Node& contents = AddPackContents(card, pack->Items, 128).Anchor(anchor::kLeft).Pivot(anchor::kLeft);
    // For a width of 928 this is 638, and 408 beside the button. Three cells of 128 (404) fit
    // there. Four (542) run under the price, and five (680) are also scaled to about 0.94. The max
    // below keeps the divisor positive, as a row without items has a width of -10.
    const float room = width - kPictureRoom - 40;
    const bool fitsBeside = contents.size.x <= room - kButton.x;
    contents.At(kPictureRoom + 10, fitsBeside ? -34 : -50)
        .Scaled(std::min(1.0f, room / std::max(contents.size.x, 1.0f)));
    // With the contents beside it the button sits low, and the title may run to 40 from the right
    // edge. Otherwise the button moves up beside the title, which then ends 266 from the edge.
    ui::AddLabel(card, title, ui::kOutlined.Size(48).Outlined(Color::Hex(0x5C31A3)).Aligned(Align::Left).OneLine())
        .Named("Title")
        .Stretch({kPictureRoom + 12, 30, fitsBeside ? 40 : kButton.x + 36, kPackBannerHeight - 98});
    return &*AddPackButton(card, packName, kButton)
                 .Anchor(anchor::kRight)
                 .At(-kButton.x / 2 - 26, fitsBeside ? -38 : 68);
}

}  // namespace plume
