/*
 * Builds the inventory window and its cells, and sets the window's height. Build makes the window
 * once, closed and with an empty scroll list; the rows and cells are added later, whenever the
 * panel fills itself. Cells go into rows of fixed width, and a row counts its children to tell
 * whether it is full, so pictures of empty slots and the selling cells take up places just as
 * stored items do.
 */
#include <algorithm>

#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_line_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/items/effect_item_controller.h"
#include "foundation/ui/items/display_item.h"
#include "shop/starter/starter_pack_strip.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kCell = InventoryItemController::kSize;
constexpr int kColumns = InventoryLineController::kCells;
constexpr float kGap = 14;
constexpr float kGridPadding = 16;
/// The half row shows that there are more.
constexpr float kMostRows = 4.5f;
constexpr float kLiftOverStarterOffer = 160;
constexpr Insets kAroundGrid{0, 96, 0, 50};
// One gap is taken off because FitRows adds a gap for each row, although the last row has none
// below it. Three rows need 3 * 152 + 2 * 14 = 484, while 3 * (152 + 14) gives 498, which is 14
// too many.
constexpr float kFrameWithoutRows = 164 + kAroundGrid.top + kAroundGrid.bottom + 2 * kGridPadding - kGap;

}  // namespace

InventoryItemController& InventoryItemController::Spawn(Node& parent) {
    const auto cell = AddDisplayItem(parent, {.size = kCell}).Named("OnItemClick");
    auto& item = cell.node().Add<InventoryItemController>();
    cell.node().Add<EffectItemController>();
    ui::MakeButton(cell).OnClick(item, &InventoryItemController::OnItemClick);
    item.cell = cell;
    item.Cobweeb = ui::AddImage(cell, "status_cobweb").Hidden();

    const auto info = ui::AddSpriteButton(cell, "OnBtnInfoClick", "button_info").Sized(46).Anchor(anchor::kTopRight);
    // Stays hidden on a cell that is just a picture; SetUpData shows it when the cell receives a
    // record.
    info.At(-18, -18).Hidden().OnClick(item, &InventoryItemController::OnBtnInfoClick);
    // A full-sized touch area would cover the item itself.
    info.node().Get<ButtonClickAudio>()->widensTouchArea = false;
    info.node().touchMargin = 12;
    item.BtnInfo = info;
    return item;
}

InventoryItemBuySlotController& InventoryItemBuySlotController::Spawn(Node& parent, int cost) {
    // This cell is built from a plain image and leaves the inherited cell, Cobweeb and BtnInfo
    // unset, so neither form of SetUpData may be called on it.
    Node& cell = ui::AddImage(parent, "button_green").Named("OnBuySlot").Sized(kCell);
    auto& slot = cell.Add<InventoryItemBuySlotController>();
    ui::MakeButton(cell).OnClick(slot, &InventoryItemBuySlotController::OnItemClick);
    const TextStyle style = ui::kOutlined.Outlined(Color::Hex(0x2F7A17)).OneLine();
    ui::AddLabel(cell, "+1", style.Size(56), {120, 64}).At(0, 34);
    slot.txtCost = ui::AddIconLabel(cell, "icon_Gem", cost, style.Size(38), {126, 46}).At(0, -22)->label;
    return slot;
}

InventoryItemIAPSlotController& InventoryItemIAPSlotController::Spawn(Node& parent) {
    const auto cell = AddDisplayItem(parent, {.size = kCell, .background = "button_purple"});
    cell->image->node().Scaled(0.86f).At(0, 8);
    auto& slot = cell.Named("BTN_BuyInventoryPack").node().Add<InventoryItemIAPSlotController>();
    ui::MakeButton(cell).OnClick(slot, &InventoryItemIAPSlotController::BTN_BuyInventoryPack);
    // Must be set before SetUpData, which draws through it. BtnInfo stays unset here, so this slot
    // can take an id but not a record.
    slot.cell = cell;
    slot.SetUpData("inventory_iap");
    return slot;
}

InventoryLineController& InventoryLineController::Spawn(Node& parent, int row) {
    Node& cells = ui::AddGrid(parent, {.columns = kColumns, .cell = Uniform(kCell), .gap = Uniform(kGap)});
    // Five cells and the four gaps between them: 5 * 166 - 14 = 816 wide.
    auto& line = cells.Sized(kColumns * (kCell + kGap) - kGap, kCell).Add<InventoryLineController>();
    line.tfContent = cells;
    // Row 2 starts at slot 10 and ends before slot 15.
    line.startNum = kColumns * row;
    line.endNum = line.startNum + kColumns;
    return line;
}

void InventoryPanelController::AddEmptyCell() {
    ui::AddImage(RowWithRoom(), "inset").Named("EmptySlot").Sized(kCell);
}

void InventoryPanelController::FitRows() const {
    // Three rows are shown whole; with six, the frame stops at four and a half and the rest is
    // reached by scrolling.
    const float shown = std::min(static_cast<float>(inventoryLineControllers.size()), kMostRows);
    popup->frame->size.y = kFrameWithoutRows + shown * (kCell + kGap);
}

InventoryPanelController& InventoryPanelController::Build(Node& parent, Node& button) {
    auto [popup, panel] = AddPopupWith<InventoryPanelController>(
        parent, "InventoryPanelController",
        {.title = Localized("title_inventory"), .size = {960, 900}, .ribbon = "ribbon_green", .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(panel, &InventoryPanelController::OnHide);
    panel.BtnInventory = button;

    Node& body = *popup.body;
    ui::AddLabel(body, Localized("txt_inventory_hint"), ui::kNote.Aligned(Align::Left), {620, 92})
        .Anchor(anchor::kTopLeft)
        .At(334, -46);
    panel.txtSlots = ui::AddChip(body, "", {180, 60}, "ui_basket").Anchor(anchor::kTopRight).At(-110, -46)->label;
    // The rows are spawned into the list's content node, which SetUpData empties on each refill.
    panel.TaskContent = ui::AddScrollList(body, Axis::Vertical, kGap, kGridPadding).Stretch(kAroundGrid)->Content();
    panel.textNoti =
        ui::AddLabel(body, Localized("txt_not_enough_gems"), ui::kBody.Size(36).Colored(ui::kRed), {800, 50})
            .Named("textNoti")
            .Anchor(anchor::kBottom)
            .At(0, 20);
    StarterPackStrip::AddTo(popup, kLiftOverStarterOffer);
    // Hidden until OnShow opens it, which also fills it.
    popup.node().SetActive(false);
    return panel;
}

}  // namespace plume
