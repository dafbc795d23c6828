/*
 * Fills a pop-up with a cell for each reward and, when it is collected, sends the rewards flying
 * off before the pop-up is destroyed. Spawn only shows a pack, while SetUpData grants its rewards
 * first and then shows them. Both go through SpawnItemReward, which fills activeRewardElements,
 * the list that FlyRewardsAway walks later. OnClickClose starts that routine, and the cells must
 * outlive the whole walk, because it still reads their rewards after the frame has disappeared.
 */
#include "foundation/ui/rewards/reward_panel_controller.h"

#include "engine/data/text.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr size_t kCellsInRow = 3;
constexpr int kMostEnergyItemsFlown = 10;
/// More props than this for one cell would only hide each other.
constexpr int kMostPropsForCell = 30;
constexpr double kSecondsBetweenCells = 0.2;
constexpr double kLastWaitSeconds = 0.5;

/// To the open shop's own counter, silently; otherwise to the top bar's.
void FlyCurrency(Currency currency, Vec2 from, int amount) {
    TopBarController* bar = TopBarController::TryInstance();
    if (bar == nullptr) return;
    const CurrencyAnchors* shop = FindByType<CurrencyAnchors>();
    if (shop == nullptr) return bar->SpawnEarnEffect(currency, from, amount);
    // Whatever is neither Coin nor Gem goes to the energy counter.
    const Ref<Node>& counter = currency == Currency::Coin  ? shop->tfCoin
                               : currency == Currency::Gem ? shop->tfRuby
                                                           : shop->tfEnergy;
    bar->SpawnEarnEffect(currency, from, counter->CanvasPosition(), amount);
}

}  // namespace

RewardPanelController& RewardPanelController::Spawn(const Pack& packData) {
    auto& panel = OpenPopup<RewardPanelController>(Template("RewardPanelController"));
    panel.pack = packData;
    panel.SpawnItemReward(packData.Items);
    ui::PlaySound("sfx_bubble_get");
    return panel;
}

void RewardPanelController::SetUpData(const std::vector<KeyValue>& Items) {
    GrantRewards(Items, reward_rule::kDiscovery);
    SpawnItemReward(Items);
}

void RewardPanelController::SpawnItemReward(const std::vector<KeyValue>& Items) {
    activeRewardElements.clear();
    rewardParents.clear();
    rows->DestroyChildren();
    for (const KeyValue& reward : Items) {
        // A key that is neither a currency nor a known item gets no cell, and so no flight either.
        if (!CurrencyNamed(reward.Key) && Data().GetItemDataBase(reward.Key) == nullptr) continue;
        // Counts the cells made so far, not the entries read, so a skipped reward leaves no gap.
        // Seven cells start rows at 0, 3 and 6, which gives rows of 3, 3 and 1.
        const bool startsRow = Is1Row ? rewardParents.empty() : activeRewardElements.size() % kCellsInRow == 0;
        if (startsRow) rewardParents.emplace_back(AddRow());
        activeRewardElements.emplace_back(RewardElement::Spawn(reward, *rewardParents.back()));
    }
    FitRows();
}

void RewardPanelController::OnClickClose() {
    Data().showPopup = false;
    // The exchange lets only the first click start the flight. A second one would fly the same
    // rewards again.
    if (!std::exchange(hasClaimReward, true)) StartRoutine(FlyRewardsAway());
}

Routine RewardPanelController::FlyRewardsAway() {
    // Read before the pop-up shrinks away with its cells.
    std::vector<Vec2> places;
    for (const Ref<RewardElement>& cell : activeRewardElements) places.push_back(cell->node().CanvasPosition());
    ui::PlaySound("sfx_collect_gems");
    popup->Disappear();

    for (size_t i = 0; i < places.size(); ++i) {
        const KeyValue& reward = activeRewardElements[i]->reward;
        activeRewardElements[i]->DissableEffect();
        if (const std::optional<Currency> currency = CurrencyNamed(reward.Key)) {
            FlyCurrency(*currency, Scattered(places[i]), ParseInt(reward.Value).value_or(0));
        } else {
            FlyItems(reward, places[i]);
        }
        // This wait also follows the last cell. With two cells the flights start at 0 and 0.2
        // seconds, and the node is destroyed at about 0.9.
        co_await Seconds(kSecondsBetweenCells);
    }
    co_await Seconds(kLastWaitSeconds);
    isClose = true;
    node().Destroy();
    Bus().Send(LarkMessageType::OnDataChange);
}

void RewardPanelController::FlyItems(const KeyValue& reward, Vec2 from) {
    const ItemId item = ItemId::Of(reward.Key);
    const UIController* hub = UIController::TryInstance();
    // Text that is not a number counts as 0 and flies nothing. A reward of 100 flies 30 props,
    // which changes only the show, not what was granted.
    const int count = std::min(ParseInt(reward.Value).value_or(0), kMostPropsForCell);
    for (int unit = 0; unit < count && hub != nullptr; ++unit) {
        if (item.chain != item_chain::kEnergy) {
            ItemProp::Spawn(from, reward.Key).FlyTo(hub->ItemDestination());
        } else if (++flownEnergyItems_ <= kMostEnergyItemsFlown) {
            FlyCurrency(Currency::Energy, from, ResourceHelper::AmountOf(item.chain, item.level).value_or(0));
        }
    }
    Data().queueChanged.Emit();
}

}  // namespace plume
