/*
 * Builds the level popup as a tree of nodes and stores in the panel's references the nodes that
 * are switched or filled later. Build makes the popup, then one helper after another adds a part
 * to the body or the frame. The level, orders-done, all-done and milestone views lie over each
 * other in the same body and start inactive, so the panel has to switch on the one it wants.
 * AddStep, AddRewardCell and Celebrate work on containers that Build made, so they can only run
 * after it.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/screen.h"
#include "foundation/data/key_value.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/rewards/reward_panel_layout.h"
#include "restaurant/level/panel_level_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kFrameSize{940, 1240};
constexpr float kFrameY = 70;
constexpr float kProgressY = -42;
constexpr float kButtonsY = -468;
constexpr Vec2 kButtonSize{390, 136};
// Two buttons 390 wide with centres at -208 and 208 leave a gap of 26 between them.
constexpr float kButtonX = 208;
constexpr float kRoadWidth = 540;
constexpr float kStepSize = 96;
constexpr TextStyle kOnBlue = {
    .size = 58, .color = kWhite, .outline = Color::Hex(0x17609F), .weight = FontWeight::Black};

using Panel = PanelLevelController;

void AddPicture(Node& body, Panel& panel) {
    Node& stage = ui::AddImage(body, "inset").Sized(836, 410).At(0, 325);
    // The shine is 560 across and the stage only 410 high, so without clipping the rays would
    // spill over the frame.
    stage.clipsChildren = true;
    ui::AddShine(stage, 560, kWhite);
    panel.imgLevelIcon = ui::AddImage(stage, "").Named("Picture").Sized(480, 360).At(0, -6);
    // The picture drifts from its resting height of -6 up to 8 and back without end.
    tween::Move(panel.imgLevelIcon->node(), {0, 8}, 1.6f).Eased(Ease::InOutSine).Yoyo();
    panel.txtLevelName = ui::AddLabel(body, "", ui::kHeading, {800, 76}).Named("LevelName").At(0, 70);
}

void AddProgress(Node& body, Panel& panel) {
    panel.GoProgress = body.AddChild("Progress").At(0, kProgressY).SetActive(false);
    // The bar spans -300 to 380, so the badge at -320 covers its left end and the hammer at 360
    // its right one.
    const auto bar = ui::AddProgressBar(*panel.GoProgress, {680, 68}).At(40, 0);
    panel.imgProgressBar = bar->fill;
    panel.txtEXP = bar->label;
    Node& badge = ui::AddImage(*panel.GoProgress, "level_badge").At(-320, 0);
    panel.txtLevel = ui::AddLabel(badge, "", kOnBlue, {84, 76}).At(0, 3);
    ui::AddImage(*panel.GoProgress, "ui_hammer").Sized(92).At(360, 4);
}

// Returns the button unplaced and without a click handler, because one caller greys it out and the
// other makes it work.
ui::Built<ui::GlossyButton> AddLevelUpButton(Node& parent, std::string name) {
    return ui::AddButton(parent, std::move(name), {.text = Localized("txt_level_up"), .size = kButtonSize});
}

void AddPlayButton(Node& parent, Panel& panel, float x) {
    ui::AddButton(parent, "OnBtnPlayMergeClick", {.text = Localized("txt_play"), .size = kButtonSize})
        .At(x, kButtonsY)
        .OnClick(panel, &Panel::OnBtnPlayMergeClick);
}

/// Always offered: the panel asks the ad policy neither for the quota nor for a ready video.
void AddTwiceButton(Node& parent, Panel& panel, std::string name, void (Panel::*operation)()) {
    // The handler comes in as a member pointer so that the level and the milestone view can each
    // double their own reward. The button takes the left place and expects its partner at
    // kButtonX.
    ui::AddButton(parent, std::move(name), {ui::Hue::Blue, Localized("txt_rewards_twice"), "ui_video", kButtonSize})
        .At(-kButtonX, kButtonsY)
        .OnClick(panel, operation);
}

void AddLevelButtons(Node& body, Panel& panel) {
    panel.GoLevel = body.AddChild("OrdersOpen").SetActive(false);
    AddPlayButton(*panel.GoLevel, panel, -kButtonX);
    // This one gets no handler: it only shows what will be possible once the orders are done.
    const auto waiting = AddLevelUpButton(*panel.GoLevel, "GrayBtnLeveUp").At(kButtonX, kButtonsY);
    waiting->SetAvailable(false);
    panel.GrayBtnLeveUp = waiting;

    // Parent of both groups below, which are themselves left active. Whoever switches it on must
    // also choose one group, or the centred button of one would overlap the pair of the other.
    panel.BtnLevelUp = body.AddChild("OrdersDone").SetActive(false);
    const auto addGroup = [&panel](std::string name, float x) -> Node& {
        Node& group = panel.BtnLevelUp->AddChild(std::move(name));
        AddLevelUpButton(group, "OnBtnLevelUpClick").At(x, kButtonsY).OnClick(panel, &Panel::OnBtnLevelUpClick);
        return group;
    };
    // Without the video the button stands alone in the middle; with it, it moves right to make
    // room for the doubling button.
    panel.GOLevelUpNoAds = addGroup("Plain", 0);
    panel.GoLevelUp = addGroup("WithVideo", kButtonX);
    AddTwiceButton(*panel.GoLevelUp, panel, "OnBtnLevelUpx2Click", &Panel::OnBtnLevelUpx2Click);
}

void AddAllDone(Node& body, Panel& panel) {
    Node& view = body.AddChild("AllDone").SetActive(false);
    panel.GoAllDone = view;
    ui::AddShine(view, 300).At(0, -95);
    ui::AddImage(view, "ui_trophy").Sized(170).At(0, -95);
    ui::AddLabel(view, Localized("txt_all_levels_done"), ui::kBody, {780, 160}).At(0, -295);
    AddPlayButton(view, panel, 0);
}

void AddMilestoneView(const ui::Popup& popup, Panel& panel) {
    const Node& title = popup.title->node();
    panel.txtLevelTitle = popup.title;
    // A second title with the style, size and place of the popup's own. The two cover the same
    // spot, so one must be hidden whenever the other is shown.
    panel.txtMilestoneTitle =
        ui::AddLabel(*title.Parent(), "", popup.title->style, title.size).Named("Title").At(title.position).Hidden();

    Node& view = popup.body->AddChild("Milestone").SetActive(false);
    panel.GoMileStone = view;
    ui::AddLabel(view, Localized("txt_milestone_reached"), ui::kNote.Size(38), {780, 110}).At(0, kProgressY + 10);
    AddTwiceButton(view, panel, "OnBtnClaimMilestoneX2Click", &Panel::OnBtnClaimMilestoneX2Click);
    ui::AddButton(view, "OnBtnClaimMilestoneClick", {.text = Localized("txt_claim"), .size = kButtonSize})
        .At(kButtonX, kButtonsY)
        .OnClick(panel, &Panel::OnBtnClaimMilestoneClick);
}

// The frame's centre sits kFrameY above the middle of its parent, so the bottom of the reference
// screen lies at minus half its height minus kFrameY in the frame's own coordinates. The card's
// bottom pivot makes it stand on that point. It hangs from the frame and not from the body, so
// switching views leaves it alone.
void AddRoad(Node& frame, Panel& panel) {
    // It counts from the bottom of the shortest screen, so that on a tall one it stays with the frame.
    Node& dock = frame.AddChild("RoadDock").At(0, -screen::kReferenceSize.y / 2 - kFrameY);
    Node& card = ui::AddImage(dock, "panel").Named("Road").Sized(kFrameSize.x, 250).Pivot(anchor::kBottom);
    panel.GoMilestoneReward = card;
    ui::AddLabel(card, Localized("txt_day"), ui::kNote.Size(38), {130, 50}).At(-360, 46);
    panel.txtDay = ui::AddLabel(card, "", ui::kAmount.Size(84), {130, 100}).Named("Day").At(-360, -22);
    // The steps run from -280 to 260 and the bar from -280 to 300: its extra 40 all lie on the
    // right, where they reach the gift, whose left edge is at 271.
    ui::AddImage(card, "bar_back").Sized(kRoadWidth + 40, 30).At(10, 14);
    panel.mlContain = card.AddChild("Steps").At(-10, 14);

    const ui::ButtonLook gift{.hue = ui::Hue::Orange, .icon = "ui_gift", .size = {148, 156}};
    panel.BtnMilestonReward = ui::AddTileButton(card, "OnBtnClaimMilestoneClick", gift)
                                  .At(345, 2)
                                  .OnClick(panel, &Panel::OnBtnClaimMilestoneClick);
    ui::AddBadge(*panel.BtnMilestonReward);
    // Takes exactly the place of the working gift button, and both are left active here, so one of
    // them has to be switched off afterwards.
    const auto waiting = ui::AddTileButton(card, "GrayBtnMilestonReward", gift).At(345, 2);
    waiting->SetAvailable(false);
    panel.GrayBtnMilestonReward = waiting;
}

}  // namespace

// Adds the next step to the right, taking its place from the number of steps already there; the
// holder must therefore be empty before a new road is laid, and stepCount must be above 0. With 6
// steps the pitch is 90, the first step lands at 90 * 0.5 - 270 = -225 and the last at 225, each
// scaled to 90 / 96. Up to 5 steps keep their full size.
MileStoneItemController& PanelLevelController::AddStep(int level, int stepCount) const {
    const float pitch = kRoadWidth / static_cast<float>(stepCount);
    const float x = pitch * (static_cast<float>(mlContain->ChildCount()) + 0.5f) - kRoadWidth / 2;
    Node& place = mlContain->AddChild("MileStoneItemController").At(x, 0).Scaled(std::min(1.0f, pitch / kStepSize));
    auto& step = place.Add<MileStoneItemController>();
    // The three marks are stacked on one spot and all left on; the caller still has to give the
    // returned step its status.
    step.GoTick = ui::AddImage(place, "tick").Named("Passed").Sized(84);
    step.GoCurrent = ui::AddImage(place, "level_badge").Named("Current").Sized(kStepSize + 10);
    ui::AddImage(*step.GoCurrent, "star_on").Sized(60).At(0, 4);
    step.GoLock = ui::AddImage(place, "disc").Named("Locked").Sized(80).Tinted(Color::Hex(0xE6D2AE));
    ui::AddImage(*step.GoLock, "ui_lock").Sized(54);
    ui::AddLabel(place, level, ui::kHeading.Size(34), {kStepSize, 44}).At(0, -72);
    return step;
}

void PanelLevelController::AddRewardCell(const KeyValue& reward) const {
    const auto cell = AddDisplayItem(*Contain, {.size = 170, .name = true});
    cell->Show(reward.Key);
    auto& quantity = cell.node().Add<ItemPlayerLevelReward>();
    quantity.txtQuantity = cell->txtText;
    quantity.txtQuantity->SetText(reward.Value);
    quantity.txtQuantity->node().At(58, 8);
    // The row's width is read on the next line, so it has to be laid out now and not at the next
    // layout pass. A row 975 wide is then scaled to 0.8 to fit into 780; a narrower one is never
    // enlarged.
    ArrangeNow(*Contain);
    Contain->Scaled(std::min(1.0f, 780 / Contain->size.x));
}

void PanelLevelController::Celebrate() const {
    AddConfetti(*popup->frame);
}

// The progress row and the views start inactive, so a fresh popup shows only the picture, an empty
// reward row and the road until the panel fills it.
Node& PanelLevelController::Build(Node& parent) {
    auto [popup, panel] = AddPopupWith<Panel>(parent, "PanelLevelController",
                                              {.title = Localized("txt_player_level", 0),
                                               .size = kFrameSize,
                                               .ribbon = "ribbon_blue",
                                               .closeButton = "OnHide"});
    popup.frame->At(0, kFrameY);
    ui::Built(*popup.closeButton).OnClick(panel, &Panel::OnHide);
    AddPicture(*popup.body, panel);
    AddProgress(*popup.body, panel);
    panel.Contain = ui::AddRow(*popup.body, {.gap = 60, .fitsContent = true}).Named("Rewards").At(0, -210);
    AddLevelButtons(*popup.body, panel);
    AddAllDone(*popup.body, panel);
    AddMilestoneView(popup, panel);
    AddRoad(*popup.frame, panel);
    return popup.node();
}

}  // namespace plume
