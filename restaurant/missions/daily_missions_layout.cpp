/*
 * Builds the daily missions panel and the button that opens it. The panel gets a header with the
 * countdown, the bar and its chests, and below it a scrolling list with one row per mission. The
 * layout sets ids, places and click handlers only; progress, names and amounts are filled in by
 * SetUpData of the panel and its rows. The panel's lists have to be complete before that runs,
 * because it indexes them by chest.
 */
#include "engine/animation/tween.h"
#include "foundation/ui/items/display_item.h"
#include "restaurant/missions/daily_mission_btn.h"
#include "restaurant/missions/daily_mission_panel_controller.h"
#include "restaurant/missions/daily_mission_ui_item.h"
#include "restaurant/state/daily_missions_controller.h"
#include "shop/starter/starter_pack_strip.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using Panel = DailyMissionPanelController;

constexpr Vec2 kRowSize{876, 172};
// The header's inset is 250 high around a centre 200 below the top, so it ends at 325 and the list
// starts 15 below it.
constexpr float kHeaderHeight = 340;
constexpr float kBarWidth = 750;
// The bar runs from -400 to 350, and the chests are placed along the same stretch.
constexpr float kBarLeft = -400;
constexpr float kChestY = 42;
constexpr float kBarY = -62;

std::string_view IconOfMission(int id) {
    switch (id) {
        case mission::kLogIn: return "ui_home";
        case mission::kTakeFreeOffer: return "icon_205_7_2";
        case mission::kSpendEnergy: return "icon_Energy";
        case mission::kMerge: return "icon_3_1_3";
        case mission::kServeOrder: return "ui_bell";
        case mission::kBuyEnergy: return "icon_202_4_4";
        case mission::kOpenBubble: return "ui_gift";
        case mission::kUseTimeSkip: return "icon_209_4_1";
        case mission::kBuySkin: return "ui_brush";
        // Also covers kBuyShopItem, which has no case of its own.
        default: return "ui_shop";
    }
}

DailyMissionUIItem& AddMissionRow(Node& list, int id) {
    Node& card = ui::AddImage(list, "card").Named("DailyMissionUIItem").Sized(kRowSize.x, kRowSize.y);
    auto& row = card.Add<DailyMissionUIItem>();
    row.ID = id;
    row.imgIcon = ui::AddImage(ui::AddImage(card, "inset").Sized(124).At(-352, 2), IconOfMission(id)).Sized(100);
    row.txtName = ui::AddLabel(card, "", ui::kHeading.Size(34).Aligned(Align::Left), {370, 78}).At(-88, 34);
    const auto bar = ui::AddProgressBar(card, {364, 46}).At(-92, -34);
    row.imgProgress = bar->fill;
    row.txtCount = bar->label;

    // The reward and both buttons hang from this node, so hiding goInfo removes them together once
    // the mission is claimed. The tick hangs from the card and is not affected.
    Node& info = card.AddChild("Info");
    row.goInfo = info;
    row.imgReward = ui::AddImage(info, "").Sized(84).At(156, 16);
    row.txtReward = ui::AddLabel(info, "", ui::kOutlined.Size(38), {110, 50}).Named("Reward").At(156, -38);
    const auto addButton = [&info](std::string name, ui::Hue hue, const Text& text) {
        // Both buttons land on the same spot; SetUpData of the row shows one of them at a time.
        return ui::AddButton(info, std::move(name), {.hue = hue, .text = text, .size = {200, 116}}).At(318, -2);
    };
    row.btnClaim = addButton("OnBtnClaimClick", ui::Hue::Green, Localized("txt_claim"))
                       .OnClick(row, &DailyMissionUIItem::OnBtnClaimClick);
    row.btnFind = addButton("OnBtnFindClick", ui::Hue::Blue, Localized("txt_go"))
                      .OnClick(row, &DailyMissionUIItem::OnBtnFindClick);
    row.goClaimed = ui::AddImage(card, "tick").Named("Claimed").Sized(88).At(318, 2);
    return row;
}

// `number` counts from 1, as OnMilestoneRewardClick expects, while the reward table and the
// panel's lists count from 0.
void AddChest(Node& header, Panel& panel, int number) {
    // Each marker sits where the bar's fill arrives when its claims are reached. With five chests
    // the first is at -400 + 750 / 5 = -250 and the last at 350, the bar's right end.
    const float x = kBarLeft + kBarWidth * static_cast<float>(number) / Panel::kChestRewards.size();
    Node& marker = ui::AddImage(header, "knob").Sized(68).At(x, kBarY - 2);
    ui::AddLabel(marker, number * DailyMissionsController::kClaimsPerChest, ui::kHeading.Size(30), {50, 44}).At(0, 3);

    Node& place = header.AddChild("Chest").At(x, kChestY);
    const std::string prize = IconOf(Panel::kChestRewards.at(number - 1));
    Node& closed = ui::AddImage(place, "ui_chest").Sized(120);
    ui::AddImage(closed, prize).Sized(64).At(38, -32);
    // Each of the three lists gets one entry per call, so the same index means the same chest in
    // all of them.
    panel.List1.emplace_back(closed);
    panel.ListTick.emplace_back(ui::AddImage(place, "tick").Named("ChestClaimed").Sized(68).At(38, -30));

    // The open form is the button itself and needs a size of its own to have an area to click. It
    // is shown only while the chest can be claimed, so it has no greyed state.
    Node& open = place.AddChild("OnMilestoneRewardClick").Sized(140, 140);
    // The number is captured by value, because the parameter is gone by the time of the click.
    ui::MakeButton(open).OnClick(panel, [&panel, number] { panel.OnMilestoneRewardClick(number); });
    ui::AddShine(open, 240);
    ui::AddImage(open, "ui_chest_open").Sized(132);
    tween::Move(ui::AddImage(open, prize).Sized(84).At(0, 22), {0, 44}, 0.5f).Eased(Ease::InOutSine).Yoyo();
    ui::AddBadge(open).Sized(46).At(-14, -14);
    panel.ListCanClaim.emplace_back(open);
}

void AddHeader(Node& body, Panel& panel) {
    panel.txtTimeCOuntDown =
        ui::AddChip(body, "", {270, 60}, "ui_clock").Named("TimeLeft").Anchor(anchor::kTop).At(0, -28)->label;
    Node& header = ui::AddImage(body, "inset").Sized(kRowSize.x, 250).Anchor(anchor::kTop).At(0, -200);
    panel.imgBar =
        ui::AddProgressBar(header, {kBarWidth, 44}, "bar_fill_orange").At(kBarLeft + kBarWidth / 2, kBarY)->fill;
    ui::AddImage(header, "ui_calendar").Sized(84).At(kBarLeft + 12, kBarY + 6);
    for (int number = 1; number <= std::ssize(Panel::kChestRewards); ++number) AddChest(header, panel, number);
}

}  // namespace

Node& DailyMissionPanelController::Build(Node& parent) {
    auto [popup, panel] =
        AddPopupWith<Panel>(parent, "DailyMissionPanelController",
                            {.title = Localized("title_daily_missions"), .size = {980, 1310}, .closeButton = "OnHide"});
    ui::Built(*popup.closeButton).OnClick(panel, &Panel::OnHide);
    AddHeader(*popup.body, panel);
    Node& list = ui::AddScrollList(*popup.body, Axis::Vertical, 6).Stretch({.top = kHeaderHeight})->Content();
    // Rows are stored in the order of the missions' table, which SetUpData restores before it
    // sorts them.
    for (const DailyMissionsData& mission : DailyMissions().Missions())
        panel.DailyMissionUIItems.emplace_back(AddMissionRow(list, mission.ID));
    StarterPackStrip::AddTo(popup);
    return popup.node();
}

DailyMissionBtn& DailyMissionBtn::Build(Node& parent) {
    const auto button = ui::AddRoundButton(parent, "DailyMissionBtn", "ui_calendar");
    auto& missions = button.node().Add<DailyMissionBtn>();
    button.OnClick(missions, &DailyMissionBtn::OnBtnClick);
    // Hidden until notificationChanged reports something to claim.
    missions.goNotification = ui::AddBadge(button).Named("MissionNotification").Hidden();
    return missions;
}

}  // namespace plume
