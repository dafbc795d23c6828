/*
 * Fills the discovery pop-up from an item's id and hands the level's rewards to the reward
 * controller on the same node.
 */
#include "restaurant/discovery/discovery_rewards_panel.h"

#include "foundation/data/data_controller.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "widgets/sounds.h"

namespace plume {

void DiscoveryRewardsPanel::SetUpData(const std::string& ItemID, int Level) const {
    ui::PlaySound("sfx_lv_up_available");
    txtItemName->SetText(Localized("name_" + ItemID));
    txtItemDes->SetText(Localized("Info_" + ItemID));
    imgIcon->SetSprite(IconOf(ItemID));
    // Without a row for this level the item is still presented, but the controller receives no
    // rewards.
    if (const DiscoveryReward* row = Data().GetDiscoveryReward(Level))
        node().Get<RewardPanelController>()->SetUpData(row->Rewards);
}

}  // namespace plume
