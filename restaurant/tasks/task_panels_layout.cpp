/*
 * Builds the nodes of the task list, of its rows and of the detail panel, and wires their buttons
 * to the components' methods. Each Build stores the labels and holders in the component's fields,
 * mostly empty, for the set-up code to fill. The height of the list is settled from the number of
 * orders while it is built. The detail panel has a fixed size but two possible places, and
 * StandClearOf chooses between them by how much of the furniture each would hide.
 */
#include <algorithm>

#include "engine/core/screen.h"
#include "foundation/data/data_controller.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kRowSize{856, 270};
constexpr float kRowGap = 12;
// Even an empty list keeps the height of two rows, which leaves room for the note shown in their
// place.
constexpr int kLeastRows = 2;
constexpr int kMostRows = 4;
/// What the list's frame takes beside its rows; with more rows than fit, part of the next one shows.
constexpr float kFrameRoom = 170;
// Added only when there are more orders than the most rows, so that the cut-off row hints at
// scrolling.
constexpr float kPeek = 110;
constexpr Vec2 kDetailSize{980, 620};
/// Clear of the top bar; or, over furniture at the top of the screen, clear of the banner.
constexpr float kDetailDrop = 230;
constexpr float kDetailRise = 190;

/// "Reach level" and a badge. Returns the badge's number.
Label& AddLevelCondition(Node& group) {
    // The number is left empty here. The caller keeps the returned label and its set-up writes the
    // level into it.
    ui::AddLabel(group, Localized("txt_reach_level"), ui::kBody.Aligned(Align::Right), {270, 110}).At(-90, 0);
    Node& badge = ui::AddImage(group, "level_badge").At(130, 0);
    return *ui::AddLabel(badge, "", ui::kOutlined.Size(56), {84, 76}).At(0, 3);
}

void AddAllServed(Node& body, TaskPanelController& panel) {
    Node& note = body.AddChild("AllServed");
    panel.goAllServed = note;
    ui::AddShine(note, 380).At(0, 90);
    panel.imgAllServed = ui::AddImage(note, "ui_hammer").Sized(190).At(0, 90);
    panel.txtAllServed = ui::AddLabel(note, Localized("txt_no_orders"), ui::kHeading.Size(46), {760, 150})
                             .Named("AllServedText")
                             .At(0, -150);
}

}  // namespace

Node& TaskItemController::Build(Node& parent) {
    Node& card = ui::AddImage(parent, "card").Named("TaskItemController").Sized(kRowSize.x, kRowSize.y);
    auto& row = card.Add<TaskItemController>();
    row.taskTitle =
        ui::AddLabel(card, "", ui::kHeading.Size(44).Aligned(Align::Left), {780, 60}).Named("TaskTitle").At(0, 82);
    // The item cells and the level condition take up nearly the same spot, because SetUpData shows
    // only one of the two.
    row.goType1 = card.AddChild("Items").At(-145, -30);
    row.Content = ui::AddRow(*row.goType1, {.gap = 22, .justify = Justify::Start}).Sized(490, 140);
    row.goType4_5 = card.AddChild("LevelCondition").At(-160, -30);
    row.txtTaskDes = AddLevelCondition(*row.goType4_5);

    // Finish and Go share one place on the card. That works because SetUpData always activates
    // exactly one of them.
    const auto addButton = [&card](std::string name, ui::Hue hue, const Text& text) {
        return ui::AddButton(card, std::move(name), {.hue = hue, .text = text, .size = {270, 124}}).At(260, -34);
    };
    row.BtnFinish = addButton("OnBtnFinishClick", ui::Hue::Green, Localized("txt_task_finish"))
                        .OnClick(row, &TaskItemController::OnBtnFinishClick);
    row.BtnGo =
        addButton("OnBtnGoClick", ui::Hue::Blue, Localized("txt_go")).OnClick(row, &TaskItemController::OnBtnGoClick);
    return card;
}

Node& TaskPanelController::Build(Node& parent) {
    const auto orders = static_cast<int>(Data().ListGameCurrentTasks.size());
    // One row takes 270 + 12 = 282. With no orders the height is 2 * 282 + 170 = 734, with three
    // it is 3 * 282 + 170 = 1016, and with six it is 4 * 282 + 170 + 110 = 1408.
    const float height = static_cast<float>(std::clamp(orders, kLeastRows, kMostRows)) * (kRowSize.y + kRowGap) +
                         kFrameRoom + (orders > kMostRows ? kPeek : 0);
    auto [popup, panel] = AddPopupWith<TaskPanelController>(
        parent, "TaskPanelController",
        {.title = Localized("title_tasks"), .size = {960, height}, .ribbon = "ribbon_green", .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(panel, &TaskPanelController::OnHide);
    // The scrolled content is kept, not the list around it, since SetUpData adds rows to it,
    // clears it and resets its position. It has to be set before OnCreate runs.
    panel.TaskContent = ui::AddScrollList(*popup.body, Axis::Vertical, kRowGap, kRowGap / 2)->Content();
    AddAllServed(*popup.body, panel);
    return popup.node();
}

Node& TaskDetailPanel::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<TaskDetailPanel>(
        parent, "TaskDetailPanel", {.title = Localized("title_tasks"), .size = kDetailSize, .ribbon = "ribbon_green"});
    // High and barely dimmed: the furniture, in the middle of the screen, is part of the picture.
    popup.frame->Anchor(anchor::kTop).At(0, -kDetailDrop - kDetailSize.y / 2);
    // The dimming node is found by its name, so this line depends on the popup still calling it
    // "Dim".
    popup.node().Find("Dim")->Get<Image>()->tint = ui::kDim.WithAlpha(0.15f);
    panel.closeBtn = ui::Built(*popup.closeButton).OnClick(panel, &TaskDetailPanel::OnClickClose);

    Node& body = *popup.body;
    ui::AddLabel(body, Localized("txt_order"), ui::kNote, {480, 48}).At(-185, 210);
    panel.conditions = ui::AddRow(body, {.gap = 18}).Named("Conditions").At(-185, 95);
    // At the same place as the row of conditions, so only one of the two should be visible for an
    // order.
    panel.levelCondition = body.AddChild("LevelCondition").At(-185, 95);
    panel.unlockDescription = AddLevelCondition(*panel.levelCondition);
    ui::AddImage(body, "arrow_right").Sized(80).At(115, 95);
    ui::AddLabel(body, Localized("txt_reward"), ui::kNote, {260, 48}).At(295, 210);
    panel.rewards = ui::AddRow(body, {.gap = 44, .fitsContent = true}).Named("Rewards").At(295, 95);

    // Claim and Play lie exactly on top of each other, so only one of them may be active at a
    // time.
    const auto addButton = [&body](std::string name, ui::Hue hue, const Text& text) {
        return ui::AddButton(body, std::move(name), {.hue = hue, .text = text, .size = {440, 136}}).At(0, -162);
    };
    panel.claimBtn = addButton("OnClickClaim", ui::Hue::Green, Localized("txt_claim"))
                         .OnClick(panel, &TaskDetailPanel::OnClickClaim);
    panel.playBtn =
        addButton("OnClickPlay", ui::Hue::Blue, Localized("txt_play")).OnClick(panel, &TaskDetailPanel::OnClickPlay);
    return popup.node();
}

void TaskDetailPanel::StandClearOf(const Rect& canvasRect) {
    // The frame is still springing up, so its places are reckoned from the screen's edges.
    const Rect screen = screen::Canvas();
    // The height that a band of the screen shares with the rectangle, or 0 when they lie apart.
    // Only heights count, as if the panel were as wide as the screen.
    const auto hidden = [&canvasRect](float from, float to) {
        return std::max(0.0f, std::min(to, canvasRect.max.y) - std::max(from, canvasRect.min.y));
    };
    // Each band runs from the panel's far side to the edge of the screen, so the strip beyond the
    // panel counts as hidden too. On a screen from -960 to 960 the high band is 110 to 960 and the
    // low one -960 to -150. Furniture from 0 to 300 loses 190 to the high band and nothing to the
    // low one, so the panel moves down.
    const float underHigh = hidden(screen.max.y - kDetailDrop - kDetailSize.y, screen.max.y);
    const float underLow = hidden(screen.min.y, screen.min.y + kDetailRise + kDetailSize.y);
    // On a tie the panel stays high. The offset is to the middle of the frame: 190 + 310 = 500
    // above the foot of the screen.
    if (underLow < underHigh) popup->frame->Anchor(anchor::kBottom).At(0, kDetailRise + kDetailSize.y / 2);
}

void TaskDetailPanel::FitRewards() const {
    constexpr float kRoom = 270;
    // The width is read on the next line, so the row must be laid out now with the cells it has
    // just been given.
    ArrangeNow(*rewards);
    // Taking the larger of the two widths keeps the scale at 1 or below: a row 200 wide stays as
    // it is, and one 540 wide is halved. It also rules out a division by zero for an empty row.
    rewards->Scaled(kRoom / std::max(rewards->size.x, kRoom));
}

}  // namespace plume
