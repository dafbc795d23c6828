/*
 * Builds the reward pop-up and its cells, and fits the frame around them. AddRewardPanel makes a
 * frame that has no height for rows yet, with an empty column inside. The controller then fills
 * that column through AddRow and RewardElement::Spawn. FitRows has to come after the last cell,
 * since it measures the finished rows, shrinks the column if need be and adds the resulting height
 * to the frame.
 */
#include "foundation/ui/rewards/reward_panel_layout.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/tween.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kCell{250, 260};
constexpr int kMostRowsAtFullSize = 4;
constexpr float kRoomAcross = 800;
constexpr float kButtonRoom = 160;
constexpr float kSecondsBetweenCells = 0.07f;

}  // namespace

void AddConfetti(Node& frame) {
    frame.AddChild("Confetti")
        .Anchor(anchor::kTop)
        .Add<ParticleEffect>(ParticleOptions{
            .sprite = "confetti",
            .burst = 44,
            .area = {500, 20},
            .spread = 130,
            .speed = {500, 1100},
            .gravity = {0, -1300},
            .drag = 1.2f,
            .life = {1.2f, 1.9f},
            .scale = {0.8f, 1.3f},
            .spin = {-400, 400},
            .colors = {Color::Hex(0xF2564F), Color::Hex(0xFFC93C), Color::Hex(0x62C232), Color::Hex(0x3FA9F5)},
            .onRealTime = true});
}

RewardElement& RewardElement::Spawn(const KeyValue& reward, Node& parent) {
    // At scale 0 the cell stays unseen until its delayed tween begins.
    Node& cell = parent.AddChild("RewardElement").Sized(kCell).Scaled(0);
    auto& element = cell.Add<RewardElement>();
    // Kept on the cell because the flight at closing reads the reward from here.
    element.reward = reward;
    element.effect = ui::AddShine(cell, 290).At(0, 20);
    element.rewardIcon = ui::AddImage(cell, IconOf(reward.Key)).At(0, 24);
    element.rewardAmount = ui::AddLabel(cell, "x" + reward.Value, ui::kAmount.Size(58), {220, 70}).At(0, -84);
    // Numbers the cells across rows so that they pop up one after another. Index 2 in the row with
    // index 1 gives place 5, a delay of 0.12 + 5 * 0.07 = 0.47 seconds. The 3 has to match the
    // controller's kCellsInRow, or the rows would overlap in time or leave a pause.
    const auto place = static_cast<float>(3 * parent.SiblingIndex() + cell.SiblingIndex());
    tween::Scale(cell, 1, 0.35f).Eased(Ease::OutBack).Delay(0.12f + kSecondsBetweenCells * place).RealTime();
    return element;
}

Node& RewardPanelController::AddRow() {
    return ui::AddRow(*rows, {.gap = 16, .fitsContent = true}).Sized(0, kCell.y);
}

void RewardPanelController::FitRows() {
    // Rows are created with width 0 and take their width from their cells, so they must be
    // arranged before it is read below.
    ArrangeNow(*rows);
    float zoom = 1;
    // Three cells take 3 * 250 + 2 * 16 = 782 and keep full size. A single row of five takes 1314,
    // which gives a zoom of about 0.61. The widest row decides for all.
    for (const Ref<Node>& row : rewardParents) zoom = std::min(zoom, kRoomAcross / row->size.x);
    const float height = kCell.y * static_cast<float>(rewardParents.size());
    // Five rows are 1300 high and get a zoom of 0.8, so they take the 1040 of four full rows. The
    // lower bound of 1 avoids a division by zero when there are no rows.
    zoom = std::min(zoom, kMostRowsAtFullSize * kCell.y / std::max(height, 1.0f));
    rows->Scaled(zoom);
    popup->frame->size.y += height * zoom;
}

RewardPanelController& AddRewardPanel(Node& parent, std::string name, const Text& title, float roomAbove) {
    auto [popup, panel] = AddPopupWith<RewardPanelController>(parent, std::move(name),
                                                              {.title = title,
                                                               .size = {920, 170 + kButtonRoom + roomAbove},
                                                               .ribbon = "ribbon_purple",
                                                               .closeButton = "",
                                                               .order = ui::order::kRewardPopup,
                                                               .sound = ""});
    // Held by its bottom edge above the button, the column grows upwards, and zooming it does not
    // move it off that edge.
    panel.rows = ui::AddColumn(*popup.body, {.fitsContent = true})
                     .Anchor(anchor::kBottom)
                     .Pivot(anchor::kBottom)
                     .At(0, kButtonRoom);
    ui::AddButton(*popup.body, "OnClickClose", {.text = Localized("txt_collect"), .size = {420, 136}})
        .Anchor(anchor::kBottom)
        .At(0, 68)
        .OnClick(panel, &RewardPanelController::OnClickClose);
    AddConfetti(*popup.frame);
    return panel;
}

Node& RewardPanelController::Build(Node& parent) {
    return AddRewardPanel(parent, "RewardPanelController", Localized("title_rewards"), 0).node();
}

}  // namespace plume
