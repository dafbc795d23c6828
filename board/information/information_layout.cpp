/*
 * Builds the node trees of three item information pop-ups and of a single level cell. Each Build
 * stores the nodes it makes in the panel's fields, through which they are filled with an item's
 * data later. The level list is a scrolling column of sections whose frame FitSections fits to the
 * content; the other two pop-ups have a fixed height. The helpers at the top supply the shared
 * headings, grids, notice and frame.
 */
#include <algorithm>

#include "board/information/formula.h"
#include "board/information/list_item_cook_info_panel_controller.h"
#include "board/information/list_item_info_panel_controller.h"
#include "board/information/magic_info_panel_controller.h"
#include "board/inventory/inventory_item_controller.h"
#include "engine/animation/ease.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kWidth = 940;
constexpr float kInnerWidth = 830;
constexpr float kFrameMargins = 164;
constexpr float kTallestFrame = 1560;
constexpr float kLevelCell = 164;
constexpr float kLevelGap = 50;
constexpr float kSmallCell = InventoryItemController::kSize;

/// A heading between two rules, over whatever is added to it.
Node& AddSection(Node& parent, const Text& title, Ref<Label>* heading = nullptr) {
    Node& section = ui::AddColumn(parent, {.gap = 14, .fitsContent = true}).Named("Section").Sized(kInnerWidth, 0);
    Node& row = ui::AddRow(section, {.gap = 20}).Sized(kInnerWidth, 56);
    // Two rules of 130, two gaps of 20 and the widest heading of 520 make 820, just inside the
    // row's 830.
    const auto addRule = [&row] { ui::AddFill(row, ui::kSoftBrown.WithAlpha(0.3f)).Sized(130, 4); };
    addRule();
    Label& label = ui::AddLabel(row, title, ui::kHeading.Size(40).OneLine(), {520, 56})->HugText(520);
    addRule();
    // Handed out for a heading whose text depends on the item and is written later.
    if (heading != nullptr) *heading = label;
    return section;
}

Node& AddSmallGrid(Node& section, std::string name) {
    const GridOptions options{
        .columns = 5, .cell = Uniform(kSmallCell), .gap = {14, 14}, .centresLastRow = true, .fitsContent = true};
    return ui::AddGrid(section, options).Named(std::move(name)).Sized(kInnerWidth, 0);
}

/// A line of red text that jumps each time it is switched on.
Node& AddNotice(Node& parent, const Text& text) {
    Node& notice = ui::AddLabel(parent, text, ui::kBody.Size(36).Colored(ui::kRed), {kInnerWidth, 56}).Hidden();
    // The pose holds the notice by reference, which works because the animator belongs to that
    // very node. The scale runs from 0.6 to 1, and OutBack carries it a little past 1 on the way.
    auto& animator = notice.Add<Animator>();
    animator.onRealTime = true;
    animator.defaultState = "Appear";
    animator.AddState("Appear", {.length = 0.3f, .pose = [&notice](float t) {
                                     notice.Scaled(Lerp(0.6f, 1, Eased(Ease::OutBack, t)));
                                 }});
    return notice;
}

template <class Panel>
std::pair<Node&, Panel&> AddInformationPopup(Node& parent, std::string name, float height) {
    // The panel type must offer OnHide, since the close button is wired to it here.
    auto [popup, panel] = AddPopupWith<Panel>(parent, std::move(name),
                                              {.title = Localized("title_information"),
                                               .size = {kWidth, height},
                                               .ribbon = "ribbon_blue",
                                               .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(panel, &Panel::OnHide);
    return {*popup.body, panel};
}

}  // namespace

ListItemInfoItemController& ListItemInfoItemController::Spawn(Node& parent) {
    const auto cell = AddDisplayItem(parent, {.size = kLevelCell}).Named("ListItemInfoItemController");
    cell->boxItemOff = "inset";
    cell->SubObject = ui::AddImage(cell, "inset_selected").Stretch();
    // Moved behind the cell's other children, since it was added after them and would cover the
    // item.
    cell->SubObject->SetSiblingIndex(0);
    auto& level = cell.node().Add<ListItemInfoItemController>();
    level.cell = cell;
    // Centred 25 beyond the cell's right edge, the arrow of 42 lies within the gap of 50 between
    // two levels.
    level.goNext = ui::AddImage(cell, "arrow_right").Sized(42).Anchor(anchor::kRight).At(kLevelGap / 2, 0);
    return level;
}

Node& ListItemInfoPanelController::Build(Node& parent) {
    auto [body, panel] =
        AddInformationPopup<ListItemInfoPanelController>(parent, "ListItemInfoPanelController", kTallestFrame);
    // Sections appear in the order in which they are added. The grids and the formula must sit
    // directly in their section, as FitSections reaches it through Parent().
    Node& sections = ui::AddScrollList(body, Axis::Vertical, 26, 10)->Content();
    panel.sections = sections;
    panel.txtDescription = ui::AddLabel(sections, "", ui::kNote.Size(36), {kInnerWidth, 60});
    const GridOptions levels{.columns = kLevelsInRow,
                             .cell = Uniform(kLevelCell),
                             .gap = {kLevelGap, 26},
                             .padding = 6,
                             .centresLastRow = true,
                             .fitsContent = true};
    panel.TaskContent = ui::AddGrid(sections, levels).Named("TaskContent").Sized(kInnerWidth, 0);
    panel.magicSample = AddFormula(AddSection(sections, Localized("txt_info_magic")), {.size = kSmallCell});
    panel.Source = AddSmallGrid(AddSection(sections, Localized("txt_info_source")), "Source");
    panel.CookContent = AddSmallGrid(AddSection(sections, "", &panel.txtCookTitle), "CookContent");
    panel.TaskContentType6 = AddSmallGrid(AddSection(sections, Localized("txt_info_contents")), "TaskContentType6");
    return panel.node();
}

DisplayItem& ListItemInfoPanelController::AddSourceCell() const {
    return *AddDisplayItem(*Source, {.size = kSmallCell, .info = true});
}

DisplayItem& ListItemInfoPanelController::AddCookCell() const {
    return *AddDisplayItem(*CookContent, {.size = kSmallCell, .info = true}).Named("BTN_InfoClick");
}

void ListItemInfoPanelController::FitSections() const {
    // Has to run after the cells have been added or removed. An empty grid hides its whole
    // section, heading included, and the magic section follows whether its formula is switched on.
    for (const auto& grid : {Source, CookContent, TaskContentType6}) grid->Parent()->SetActive(grid->ChildCount() > 0);
    magicSample->node().Parent()->SetActive(magicSample->node().IsActive());
    txtDescription->node().SetActive(!txtDescription->GetText().empty());
    // Arranged at once, and after the switching above, or the height read next would still be that
    // of the earlier content.
    ArrangeNow(*sections);
    // Content of 1000 gives a frame of 1164. Beyond 1396 the frame stays at 1560 and the rest has
    // to be scrolled.
    popup->frame->size.y = std::min(sections->size.y + kFrameMargins, kTallestFrame);
}

Node& ListItemCookInfoPanelController::Build(Node& parent) {
    auto [body, panel] =
        AddInformationPopup<ListItemCookInfoPanelController>(parent, "ListItemCookInfoPanelController", 600);
    ui::AddLabel(body, Localized("txt_info_how_to_cook"), ui::kNote.Size(36), {kInnerWidth, 100}).At(0, 160);
    // With the one result of a recipe, three cells of 200, two signs of 60 and four gaps of 16
    // make 784, within the formula's 800.
    panel.recipe = AddFormula(body, {.size = 200, .info = true, .name = true}).At(0, -16);
    return panel.node();
}

Node& MagicInfoPanelController::Build(Node& parent) {
    // Not made with AddInformationPopup, which wires a close button to OnHide: this pop-up asks a
    // question, and its answers are the cancel and confirm buttons.
    auto [popup, panel] = AddPopupWith<MagicInfoPanelController>(
        parent, "MagicInfoPanelController",
        {.title = Localized("title_information"), .size = {kWidth, 740}, .ribbon = "ribbon_purple", .closeButton = ""});
    Node& body = *popup.body;
    panel.txtDescription = ui::AddLabel(body, "", ui::kBody, {kInnerWidth, 110}).At(0, 224);
    panel.formula = AddFormula(body, {.size = 168}).At(0, 56);
    panel.GOContent = AddNotice(body, Localized("txt_magic_no_room")).At(0, -84);
    ui::AddButton(body, "BTN_OnClickCancel", {.hue = ui::Hue::Red, .text = Localized("txt_cancel")})
        .At(-200, -206)
        .OnClick(panel, &MagicInfoPanelController::BTN_OnClickCancel);
    // The label is kept so that the panel can set the button's text.
    panel.txtConfirmBtn = ui::AddButton(body, "BTN_OnClickConfirm", {})
                              .At(200, -206)
                              .OnClick(panel, &MagicInfoPanelController::BTN_OnClickConfirm)
                              ->label;
    return panel.node();
}

}  // namespace plume
