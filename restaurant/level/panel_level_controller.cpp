/*
 * Drives the panel that shows the player's level or, once it is reached, the current milestone.
 * OnCreate chooses between the two views, and the click handlers test the conditions again, since
 * the game may have moved on while the panel or an ad was open. Milestones are paid here, item by
 * item. A level-up only records how many times its rewards count and loads the Decoration scene.
 */
#include "restaurant/level/panel_level_controller.h"

#include <algorithm>

#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/hub/ui_controller.h"
#include "restaurant/screen/main_menu_state.h"

namespace plume {
namespace {

// Levels 1 to 4 show the button group without a video, level 5 and later the one with it.
constexpr int kFirstLevelWithVideo = 5;
constexpr Vec2 kRoadAboveBanner{0, 160};
constexpr Vec2 kRoadAlone{0, 100};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;
/// Reported on leaving levels 1, 2 and 3.
constexpr std::array kGuideSteps{"6_claim_level1", "11_claim_level2", "18_claim_level3"};

bool HasNextLevel() {
    // The table itself sets the last level: there is a next one as long as a row exists for it.
    return Data().GetPlayerLevelData(Data().Level() + 1) != nullptr;
}

bool CanRequestLevelUp() {
    // The loading test keeps a second click from requesting another level-up while the scene is
    // already changing.
    return MainMenuState::IsLevelFinished() && HasNextLevel() && !SceneController::Instance().isLoading;
}

/// Levels and milestones pay in items only.
std::vector<KeyValue> Payable(std::vector<KeyValue> rewards) {
    // Works on a copy, so the rewards in the level and milestone tables keep their entries. Each
    // reward is tested by itself, and a bad one is logged and dropped without holding back the
    // others.
    std::erase_if(rewards, [](const KeyValue& reward) {
        if (CanGrantRewards({reward}, reward_rule::kLevelUp)) return false;
        log::Error("The reward {} x {} is no item", reward.Key, reward.Value);
        return true;
    });
    return rewards;
}

void PayMilestone(const MilestonesData& milestone, int times, const Node& from) {
    for (const KeyValue& reward : Payable(milestone.Rewards)) {
        // Each item is spawned separately: a reward of 3 paid twice makes 6 spawns. The day below
        // goes up by one however often the rewards are paid.
        for (int left = times * reward.GetValueToInt(); left > 0; --left)
            UIController::Instance().SpawnReward(reward.Key, from, true);
    }
    ++Data().GetGameData().Day;
}

void RequestLevelUp(int timesPaid) {
    // Stored before the scene is loaded, as nothing is paid out in this function.
    Data().x2Rewards = timesPaid;
    Bus().Send(LarkMessageType::OnBackToMergeScene);
    SceneController::Instance().LoadScene("Decoration", true, true);
}

}  // namespace

void MileStoneItemController::SetUpData(Status status) const {
    GoTick->SetActive(status == Status::Passed);
    GoCurrent->SetActive(status == Status::Current);
    GoLock->SetActive(status == Status::Locked);
}

const MilestonesData* PanelLevelController::ReachedMilestone() {
    const MilestonesData* milestone = Data().GetCurrentMilestonesData();
    const auto isPassed = [](int level) { return level < Data().Level(); };
    // The player has to be past the required levels, not just on them: with 3, 4 and 5 required,
    // level 5 is too early and level 6 is enough. An empty list counts as reached.
    return milestone != nullptr && std::ranges::all_of(milestone->LevelRequire, isPassed) ? milestone : nullptr;
}

void PanelLevelController::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnBannerStateChange, *this);
    const MilestonesData* milestone = Data().GetCurrentMilestonesData();
    const bool isReached = milestone != nullptr && ReachedMilestone() != nullptr;

    GoMilestoneReward->SetActive(milestone != nullptr);
    if (milestone != nullptr) ShowSteps(*milestone);
    BtnMilestonReward->SetActive(isReached);
    GrayBtnMilestonReward->SetActive(!isReached);
    // A reached milestone takes the place of the level view, so the level's progress and buttons
    // are not set up in that case.
    if (isReached) {
        ShowMilestoneView(*milestone);
    } else {
        ShowLevelView();
    }
}

void PanelLevelController::OnEnable() {
    // The message reports changes only, so a banner that is already showing has to be asked for
    // here.
    OnBannerAdsStateChange(Ads().IsBannerShowwed());
}

void PanelLevelController::OnBannerAdsStateChange(bool bannerState) const {
    GoMilestoneReward->position = bannerState ? kRoadAboveBanner : kRoadAlone;
}

void PanelLevelController::ShowSteps(const MilestonesData& milestone) const {
    using enum MileStoneItemController::Status;
    txtDay->SetText(milestone.ID);
    const int level = Data().Level();
    for (const int step : milestone.LevelRequire) {
        // At level 5, the steps 4, 5 and 6 become Passed, Current and Locked.
        const auto status = step < level ? Passed : step == level ? Current : Locked;
        AddStep(step, static_cast<int>(milestone.LevelRequire.size())).SetUpData(status);
    }
}

void PanelLevelController::ShowMilestoneView(const MilestonesData& milestone) const {
    GoMileStone->SetActive(true);
    txtMilestoneTitle->node().SetActive(true);
    txtLevelTitle->node().SetActive(false);
    txtMilestoneTitle->SetText(Localized("txt_milestone_title", milestone.ID));
    txtLevelName->SetText(Localized(fmt::format("name_day_{}", milestone.ID)));
    imgLevelIcon->SetSprite(milestone.IconID);
    ShowRewards(milestone.Rewards);
    Celebrate();
}

void PanelLevelController::ShowLevelView() const {
    const int level = Data().Level();
    txtLevelTitle->SetText(Localized("txt_player_level", level));
    txtLevel->SetText(level);

    const PlayerLevelData* row = Data().GetPlayerLevelData(level);
    if (row != nullptr) {
        txtLevelName->SetText(Localized(fmt::format("name_level_{}", level)));
        imgLevelIcon->SetSprite(row->IconID);
    }
    const bool isDone = MainMenuState::IsLevelFinished();
    // Covers both a level beyond the table and a finished last level. An unfinished last level
    // still shows its progress and rewards.
    if (row == nullptr || (!HasNextLevel() && isDone)) {
        GoAllDone->SetActive(true);
        return;
    }

    const auto done = std::ranges::count_if(row->TaskRequire, [](const auto& id) { return Data().IsDoneTask(id); });
    GoProgress->SetActive(true);
    // A finished level gets a full bar whatever the task progress says. The text beside it counts
    // tasks, such as 2/3.
    imgProgressBar->fillAmount = isDone ? 1 : Data().GetTaskLevelProgress();
    txtEXP->SetText(fmt::format("{}/{}", done, row->TaskRequire.size()));
    ShowRewards(row->Rewards);

    // Finished or not decides between the plain level display with the grey button and the
    // level-up button; the first video level then splits the latter into two groups, of which one
    // is shown.
    GoLevel->SetActive(!isDone);
    GrayBtnLeveUp->SetActive(!isDone);
    BtnLevelUp->SetActive(isDone);
    GoLevelUp->SetActive(isDone && level >= kFirstLevelWithVideo);
    GOLevelUpNoAds->SetActive(isDone && level < kFirstLevelWithVideo);
    if (!isDone) return;
    tween::Scale(txtLevel->node(), kPulseScale, kPulseSeconds).Eased(Ease::InOut).Yoyo();
    Celebrate();
}

void PanelLevelController::ShowRewards(const std::vector<KeyValue>& rewards) const {
    // Filtered like the milestone payment, so the cells promise no reward that PayMilestone would
    // drop.
    for (const KeyValue& reward : Payable(rewards)) AddRewardCell(reward);
}

void PanelLevelController::OnBtnClaimMilestoneClick() {
    const MilestonesData* milestone = ReachedMilestone();
    // Payment depends on ClosePopup returning true, so a click that does not close the panel pays
    // nothing.
    if (milestone != nullptr && ClosePopup()) PayMilestone(*milestone, 1, *Contain);
}

void PanelLevelController::OnBtnClaimMilestoneX2Click() {
    if (ReachedMilestone() == nullptr || IsClosing()) return;
    // Keeps the milestone's ID and a checked reference to the panel, because the reward arrives
    // after the video, when either may have changed.
    const auto payTwice = [day = ReachedMilestone()->ID, panel = Ref(*this)] {
        const MilestonesData* milestone = ReachedMilestone();
        // If the milestone was claimed in the meantime and another is current, the IDs differ and
        // nothing is paid.
        if (milestone == nullptr || milestone->ID != day) return;
        // The items fly from the panel if it still exists, otherwise from the active scene.
        PayMilestone(*milestone, 2, panel ? *panel->Contain : scenes::Active());
        Data().SaveData();
        if (panel) panel->OnHide();
    };
    ShowRewardedVideo({.placement = "MilestoneX2", .onReward = payTwice});
}

void PanelLevelController::OnBtnLevelUpClick() {
    if (!CanRequestLevelUp()) return;
    ++Ads().currentDoneLevelCount;
    // Without an ad ready the level-up goes ahead at once, so it never waits for one to load.
    if (!Ads().IsInterstitialReady()) return DoLevelUp();
    const auto onClosed = [] {
        DoLevelUp();
        GameServices().AdsLogInterstitial(Data().Level(), "btn_level_up_click");
    };
    Ads().ShowInterstitial(WhileAlive(onClosed), "ClickLevelUp");
}

void PanelLevelController::DoLevelUp() {
    // Tested again because an interstitial may have run since the click.
    if (!CanRequestLevelUp()) return;
    RequestLevelUp(1);
    const int level = Data().Level();
    // Level 1 uses entry 0 and level 3 entry 2; from level 4 on nothing is reported.
    if (level >= 1 && level <= std::ssize(kGuideSteps)) Firebase().LogUserGuideByStep(kGuideSteps.at(level - 1));
}

void PanelLevelController::OnBtnLevelUpx2Click() {
    // The callback captures nothing, so it needs no panel to request the doubled level-up.
    if (CanRequestLevelUp()) ShowRewardedVideo({.placement = "LevelUpx2", .onReward = [] { RequestLevelUp(2); }});
}

void PanelLevelController::OnBtnPlayMergeClick() {
    // Where there is a main menu, its start button's action takes over; elsewhere hiding the panel
    // is enough.
    if (FindByType<MainMenuState>(Search::All) != nullptr) return MainMenuState::OnClickStartBtn();
    OnHide();
}

}  // namespace plume
