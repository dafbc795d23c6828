#pragma once

#include "foundation/data/pack.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

/// One reward in the pop-up: its icon on a glow, and how many.
class RewardElement : public Component {
public:
    static RewardElement& Spawn(const KeyValue& reward, Node& parent);

    KeyValue reward;
    Ref<Image> rewardIcon;
    Ref<Label> rewardAmount;
    Ref<Node> effect;

    void DissableEffect() const { effect->SetActive(false); }
};

/// Shows what the player has just received. When it closes, each reward flies to where it went.
class RewardPanelController : public PopupController {
public:
    /// Opens the pop-up for a pack whose contents are granted already.
    static RewardPanelController& Spawn(const Pack& packData);
    static Node& Build(Node& parent);

    /// The column that the rows of cells go into.
    Ref<Node> rows;
    std::vector<Ref<Node>> rewardParents;
    std::vector<Ref<RewardElement>> activeRewardElements;
    Pack pack;
    bool Is1Row = false;
    bool hasClaimReward = false;
    /// Set in its last moment, for the tutorial steps that wait for it.
    bool isClose = false;

    /// Grants the rewards of a discovery, and shows them.
    void SetUpData(const std::vector<KeyValue>& Items);
    void SpawnItemReward(const std::vector<KeyValue>& Items);
    void OnClickClose();

private:
    Node& AddRow();
    /// Makes the frame tall enough for the rows, as far as the screen allows.
    void FitRows();
    Routine FlyRewardsAway();
    void FlyItems(const KeyValue& reward, Vec2 from);

    int flownEnergyItems_ = 0;
};

}  // namespace plume
