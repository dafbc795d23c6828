/*
 * Turns the configured table into the steps that can be paid, and moves the player along them by
 * counting videos of one ad placement. Step reads that count, PayNextStep adds one to it and
 * SkipToEnd adds a whole ladder's worth. The count is thus the index of the next reward in the
 * list.
 */
#include "shop/relax_corner/relax_ladder.h"

#include "bridges/ads_controller.h"
#include "bridges/firebase_service_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "shop/packs/iap_pack_helper.h"

namespace plume::relax_ladder {
namespace {

/// The table is parsed and checked again only when its text has changed.
struct CheckedTable {
    std::string text;
    std::vector<Pack> rewards;
};

std::vector<Pack> PayableSteps(const Packs& table) {
    std::vector<Pack> steps;
    for (const Pack& pack : table.packs) {
        if (std::ssize(steps) == kSteps) break;
        // The loop stops here instead of skipping the pack, so that a step's number stays its
        // place in the table. A bad fourth pack leaves a ladder of three.
        if (pack.Items.empty() || !CanGrantRewards(pack.Items, reward_rule::kRelaxCorner)) {
            log::Error("Step {} of the relax corner cannot be granted; the ladder ends before it", steps.size() + 1);
            break;
        }
        steps.push_back(pack);
    }
    return steps;
}

}  // namespace

std::vector<Pack> Rewards() {
    auto& checked = Shared<CheckedTable>();
    if (const TableText table = Firebase().GetRelaxCornerData(); table.text != checked.text) {
        checked = {table.text, PayableSteps(table.As<Packs>())};
    }
    return checked.rewards;
}

int Step() {
    // It is the quota test that starts a new day's count.
    Ads().CanShowAdsWithQuota(kAdsName);
    return Ads().GetAdsDataByName(kAdsName).adsCount;
}

void PayNextStep(const std::vector<Pack>& rewards) {
    // The step is read before the video is counted, since counting moves it on. The same index
    // then serves the grant and the reward panel.
    const auto step = static_cast<size_t>(Step());
    if (step >= rewards.size()) return;
    GrantRewards(rewards[step].Items, reward_rule::kRelaxCorner);
    Ads().OnWatchAdsCompleted(kAdsName);
    Data().SaveData(false);
    RewardPanelController::Spawn(rewards[step]);
}

void SkipToEnd() {
    // The full length is added whatever the step, so from step 3 the count reaches 23.
    for (int step = 0; step < kSteps; ++step) Ads().OnWatchAdsCompleted(kAdsName);
    Data().SaveData(false);
}

}  // namespace plume::relax_ladder
