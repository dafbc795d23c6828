/*
 * Builds the cooking panel of the info bar and the popup that confirms stopping a dish. The panel
 * has three states that fill the same area, each a node of its own that starts inactive. The
 * builders store the nodes, labels and cells in the controller's fields and tie the buttons to its
 * methods, so the controller can fill and switch what was laid out here.
 */
#include "board/cooking/cancel_cook_panel_controller.h"
#include "board/cooking/ui_item_cook_controller.h"
#include "board/info_bar/action_button.h"
#include "foundation/ui/items/display_item.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using Panel = UIItemCookController;
using ui::Hue;

constexpr DisplayItemLook kCell{.size = 122, .info = true};
// The left cell has this position in all three states, so the picture stays in place when they
// change.
constexpr float kFirstCellX = 84;

Node& AddState(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Stretch().SetActive(false);
}

Node& AddButtonRow(Node& state) {
    // Anchored and pivoted on the right, the row keeps its right end 16 from the edge and grows to
    // the left with its buttons.
    return ui::AddRow(state, {.gap = 2, .fitsContent = true}).Anchor(anchor::kRight).Pivot(anchor::kRight).At(-16, -1);
}

ui::Built<DisplayItem> AddCell(Node& state, float x) {
    return AddDisplayItem(state, kCell).Anchor(anchor::kLeft).At(x, 2);
}

void AddOrderState(Panel& panel) {
    Node& state = AddState(panel.node(), "CookingOrder");
    panel.CookingOrder = state;
    panel.CookingItem = AddCell(state, kFirstCellX);
    // The cells are 178 apart, so 89 is halfway. Cells 122 wide leave 56 between them, enough for
    // the arrow's 48.
    ui::AddImage(state, "arrow_right").Sized(48).Anchor(anchor::kLeft).At(kFirstCellX + 89, 2);
    panel.OrderItem = AddCell(state, kFirstCellX + 178);

    Node& row = AddButtonRow(state);
    AddActionButton(row, "BTN_ReturnItemCook", {Hue::Blue, Localized("txt_cook_return"), "ui_undo", {}, 140})
        .button.OnClick(panel, &Panel::BTN_ReturnItemCook);
    const ActionButton order =
        AddActionButton(row, "BTN_Order", {Hue::Green, Localized("txt_cook"), "ui_clock", "", 204});
    order.button.OnClick(panel, &Panel::BTN_Order);
    // The button's price label doubles as the display of the cooking time.
    panel.txtOrderTime = order.price;
}

void AddCookingState(Panel& panel) {
    Node& state = AddState(panel.node(), "CookingTime");
    panel.CookingTime = state;
    const auto dish = AddCell(state, kFirstCellX);
    panel.OrderItemForCookTime = dish;

    // The right inset makes room for the buttons below: 132 + 132 + 146 and two gaps of 2 are 414,
    // and with the row's margin of 16 that is 430, just inside 432. A wider button needs a larger
    // inset, or it runs into the time.
    Node& time = state.AddChild("TimeGroup").Stretch({150, 0, 432, 0});
    panel.txtTimeProcess =
        ui::AddLabel(time, "", ui::kHeading.Size(42).OneLine(), {134, 54}).Named("txtTimeProcess").At(0, 24);
    panel.imgProcess = ui::AddProgressBar(time, {134, 40}, "bar_fill_orange").At(0, -28)->fill;

    Node& row = AddButtonRow(state);
    AddActionButton(row, "BTN_RevertToOldItem", {Hue::Red, Localized("txt_cook_stop"), "ui_undo", {}, 132})
        .button.OnClick(panel, &Panel::BTN_RevertToOldItem);
    AddActionButton(row, "BTN_DeductionTimeCookWithAds", {Hue::Blue, Localized("txt_cook_video"), "ui_video", {}, 132})
        .button.OnClick(panel, &Panel::BTN_DeductionTimeCookWithAds);
    const ActionButton skip =
        AddActionButton(row, "BTN_Skip", {Hue::Green, Localized("txt_cook_finish"), "icon_Gem", "", 146});
    // The button is kept as well as its price, so the controller can reach both.
    panel.btnSkipWithGem = skip.button.OnClick(panel, &Panel::BTN_Skip);
    panel.txtSkipWithGem = skip.price;
}

void AddLastInfoState(Panel& panel) {
    Node& state = AddState(panel.node(), "CookingLastInfo");
    panel.CookingLastInfo = state;
    panel.OrderItemForLastInfo = AddCell(state, kFirstCellX);
    // The name and the note share the left inset of 166, which clears the cell: centred at 84 and
    // 122 wide, it ends at 145.
    panel.txtInfoName =
        ui::AddLabel(state, "", ui::kHeading.Size(38).Aligned(Align::Left).OneLine()).Stretch({166, 16, 30, 104});
    panel.txtLastInfo = ui::AddLabel(state, "", ui::kNote.Size(30).Aligned(Align::Left)).Stretch({166, 66, 30, 16});
}

}  // namespace

// Returns the panel with all three states still inactive; nothing shows in it until one is
// switched on.
UIItemCookController& BuildCookingPanel(Node& bar) {
    auto& panel = bar.AddChild("UIItemCookController").Stretch().Add<Panel>();
    AddOrderState(panel);
    AddCookingState(panel);
    AddLastInfoState(panel);
    return panel;
}

Node& CancelCookPanelController::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<CancelCookPanelController>(
        parent, "CancelCookPanelController",
        {.title = Localized("title_cancel_cook"), .size = {920, 740}, .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(panel, &CancelCookPanelController::OnHide);
    Node& body = *popup.body;
    // The appliance is on the left and the dish on the right, in the same order as in the panel's
    // ordering state, with the arrow midway at 0.
    panel.CookItem = AddDisplayItem(body, {.size = 210}).At(-170, 160);
    ui::AddImage(body, "arrow_right").Sized(80).At(0, 160);
    panel.OrderItem = AddDisplayItem(body, {.size = 210}).At(170, 160);
    ui::AddLabel(body, Localized("txt_cancel_cook"), ui::kBody, {800, 130}).At(0, -36);

    // Two buttons 390 wide at -205 and 205 leave a gap of 20 and span 800, the width of the text
    // above. This one only closes the popup, as the close button does.
    ui::AddButton(body, "BtnCancel", {.hue = Hue::Blue, .text = Localized("txt_keep_cooking"), .size = {390, 136}})
        .At(-205, -206)
        .OnClick(panel, &CancelCookPanelController::OnHide);
    const auto stop =
        ui::AddButton(body, "BtnUndo", {.hue = Hue::Red, .text = Localized("txt_cook_stop"), .size = {390, 136}})
            .At(205, -206)
            .OnClick(panel, &CancelCookPanelController::BTN_RevertToOldItem);
    // The gem and the cost are added to the label's own parent, so they belong to the button's
    // face beside its text. The cost comes from the panel's constant and the style from the label,
    // so a change to either shows here too.
    Node& face = *stop->label->HugText(200).node().Parent();
    ui::AddImage(face, "icon_Gem").Sized(64);
    ui::AddLabel(face, Panel::kCancelCost, stop->label->style, {40, 70});
    return panel.node();
}

}  // namespace plume
