/*
 * Adds a showcase for the discovered item to the shared reward panel. The component goes on the
 * same node as the RewardPanelController, where its SetUpData later looks for that controller, and
 * the picture and texts stay blank until then.
 */
#include "engine/animation/tween.h"
#include "foundation/ui/rewards/reward_panel_layout.h"
#include "restaurant/discovery/discovery_rewards_panel.h"
#include "widgets/kit.h"

namespace plume {

Node& DiscoveryRewardsPanel::Build(Node& parent) {
    constexpr float kShowcaseHeight = 540;
    RewardPanelController& rewards =
        AddRewardPanel(parent, "DiscoveryRewardsPanel", Localized("title_discovery"), kShowcaseHeight);
    rewards.Is1Row = true;
    auto& panel = rewards.node().Add<DiscoveryRewardsPanel>();

    // The inset is 530 high, which leaves 10 of the reserved 540 free below it.
    Node& showcase = ui::AddImage(*rewards.popup->body, "inset").StretchAcross(anchor::kTop, kShowcaseHeight - 10);
    ui::AddShine(showcase, 400).At(0, 96);
    panel.imgIcon = ui::AddImage(showcase, "").Sized(240).At(0, 96);
    // The picture swings between its normal size and 7% more for as long as the tween runs.
    tween::Scale(panel.imgIcon->node(), 1.07f, 0.9f).Eased(Ease::InOutSine).Yoyo().RealTime();
    panel.txtItemName = ui::AddLabel(showcase, "", ui::kHeading.Size(58), {740, 76}).At(0, -90);
    panel.txtItemDes = ui::AddLabel(showcase, "", ui::kNote.Size(36), {740, 110}).At(0, -188);
    return panel.node();
}

}  // namespace plume
