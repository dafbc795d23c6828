/*
 * Builds the inventory pack's pop-up from the common pack layout and adds two figures, slots and
 * gems, whose numbers the controller's OnCreate writes. The pack's name and its picture both come
 * from the stored tier, so they match.
 */
#include "foundation/ui/items/display_item.h"
#include "shop/inventory_pack/inventory_pack_controller.h"
#include "shop/offers/offer_layout.h"
#include "shop/packs/pack_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

Label& AddFigure(Node& goods, std::string_view icon, const Text& caption, float x) {
    // Two cards 380 wide, centred at -204 and 204, leave 28 between them and span 788 of the 820
    // that FillPackPopup gives the goods.
    Node& card = ui::AddImage(goods, "inset").Sized(380, goods.size.y).At(x, 0);
    ui::AddImage(card, icon).Sized(150).At(-96, 0);
    ui::AddLabel(card, caption, ui::kBody.Size(34), {190, 76}).At(80, -48);
    return *ui::AddLabel(card, "", ui::kAmount.Size(80).OneLine(), {190, 96}).At(80, 32);
}

}  // namespace

Node& InventoryPackController::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<InventoryPackController>(
        parent, "InventoryPackController",
        {.title = Localized("title_inventory_pack"), .size = kPackPopupSize, .ribbon = "ribbon_green"});
    ui::Built(*popup.closeButton).OnClick(panel, &InventoryPackController::OnClickClose);
    const PackPopup parts =
        FillPackPopup(popup, PackName(), "offer_stage_green", fmt::format("offer_storage_{}", Tier()),
                      Localized("txt_inventory_pack_pitch"));
    panel.txtInvenSlotQuantity = AddFigure(parts.goods, IconOf("211_4_1"), Localized("txt_offer_slots"), -204);
    panel.txtRubyQuantity = AddFigure(parts.goods, IconOf("Gem"), Localized("txt_offer_gems"), 204);
    // Runs after the grant: the handler raises the tier and then closes the pop-up.
    parts.seller.onPurchased.Connect(panel, [&panel = panel] { panel.BTN_PurchaseOnClick(); });
    return popup.node();
}

}  // namespace plume
