#pragma once

#include <vector>

#include "foundation/messaging/message.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

class Image;
struct KeyValue;
struct MilestonesData;

/// One level on the day's road to its milestone.
class MileStoneItemController : public Component {
public:
    enum class Status { Passed = 1, Current, Locked };

    Ref<Node> GoTick;
    Ref<Node> GoCurrent;
    Ref<Node> GoLock;

    void SetUpData(Status status) const;
};

/// The quantity on a reward cell of the level panel.
class ItemPlayerLevelReward : public Component {
public:
    Ref<Label> txtQuantity;
};

/// Shows the day's milestone while it waits to be claimed, and otherwise how far the level has come. It does not raise
/// the level itself: it loads the restaurant, which does so on arrival.
class PanelLevelController : public PopupController, public IMessageHandle {
public:
    static Node& Build(Node& parent);
    /// The day's milestone once the player is past all of its levels; otherwise null.
    static const MilestonesData* ReachedMilestone();

    Ref<Image> imgProgressBar;
    Ref<Image> imgLevelIcon;
    Ref<Label> txtLevel;
    Ref<Label> txtEXP;
    Ref<Label> txtLevelName;
    Ref<Label> txtDay;
    Ref<Label> txtMilestoneTitle;
    Ref<Label> txtLevelTitle;
    /// The holders of the reward cells, and of the milestone's steps.
    Ref<Node> Contain;
    Ref<Node> mlContain;
    Ref<Node> GoProgress;
    /// While orders are open.
    Ref<Node> GoLevel;
    /// Once they are done: with the video that doubles the rewards, and without.
    Ref<Node> GoLevelUp;
    Ref<Node> GOLevelUpNoAds;
    /// When no level is left to reach.
    Ref<Node> GoAllDone;
    Ref<Node> GoMileStone;
    /// The day's road, below the frame in both views.
    Ref<Node> GoMilestoneReward;
    Ref<Node> BtnLevelUp;
    Ref<Node> GrayBtnLeveUp;
    Ref<Node> BtnMilestonReward;
    Ref<Node> GrayBtnMilestonReward;

    void Handle(const Message& message) override { OnBannerAdsStateChange(message.Get<bool>()); }
    void OnBannerAdsStateChange(bool bannerState) const;

    void OnBtnClaimMilestoneClick();
    void OnBtnClaimMilestoneX2Click();
    void OnBtnLevelUpClick();
    static void DoLevelUp();
    void OnBtnLevelUpx2Click();
    void OnBtnPlayMergeClick();
    void OnHide() { ClosePopup(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowSteps(const MilestonesData& milestone) const;
    void ShowMilestoneView(const MilestonesData& milestone) const;
    void ShowLevelView() const;
    void ShowRewards(const std::vector<KeyValue>& rewards) const;

    MileStoneItemController& AddStep(int level, int stepCount) const;
    void AddRewardCell(const KeyValue& reward) const;
    void Celebrate() const;
};

}  // namespace plume
