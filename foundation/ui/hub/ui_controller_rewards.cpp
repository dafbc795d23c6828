/*
 * Pays rewards and flies an icon for each from a node to the place where it went. Most calls build
 * a key and an amount and go through `Grant`, whose callback picks the target from what was paid.
 * The icon is for show: its arrival only refreshes the top bar or the queue button. Task
 * currencies use the top bar's own effect instead, and `SpawnItemReward` puts its item in the
 * queue directly.
 */
#include "engine/core/screen.h"
#include "engine/data/text.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/top_bar/top_bar_controller.h"

namespace plume {
namespace {

/// Bare amounts are reported to the game services only.
constexpr RewardRule kBareAmount{.detail = "earn_reward", .energyNotice = RewardRule::Notice::Always};
// Stands in for the target in `ItemDestination` when the scene has neither a queue nor a Play
// button node.
constexpr Vec2 kPlayButtonFallback{0.15f, 0.1f};

void FlyIcon(const std::string& id, const Node& from, Node* target, Action onArrival, bool drifts) {
    Node& icon = Resources().pfItemDoneTask.Instantiate().At(from.CanvasPosition());
    icon.Get<ItemDoneTaskController>()->SetUpData(id, target, std::move(onArrival), drifts);
}

void RefreshQueueButton() {
    Data().queueChanged.Emit();
}

void RefreshTopBar() {
    // The icon lands some time after it was sent, so the top bar is looked up then and may be
    // missing.
    if (const TopBarController* bar = TopBarController::TryInstance()) bar->UpdateStatus();
}

}  // namespace

void UIController::SpawnTaskReward(const GameTask& gameTask, const Node* tf) {
    if (gameTask.IsConditionTask()) return;
    // Without a node to start from, the rewards come out of the hub itself.
    const Node& from = tf != nullptr ? *tf : node();
    for (const KeyValue& reward : gameTask.Rewards) {
        // A key that parses as an item id flies as an icon. The rest are paid under the order rule
        // and must be currencies, since `value()` throws on an empty one.
        if (ItemId::Parse(reward.Key)) {
            Grant(reward, reward_rule::kHub, from, true);
            continue;
        }
        GrantRewards({reward}, reward_rule::kOrder, [&from](const Granted& paid) {
            TopBarController::Instance().SpawnEarnEffect(paid.currency.value(), Scattered(from.CanvasPosition()),
                                                         paid.amount);
        });
    }
}

void UIController::SpawnReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos) {
    // A copy of the hub's rule, narrowed to item keys, so the shared rule stays as it is.
    RewardRule oneItem = reward_rule::kHub;
    oneItem.keys = RewardRule::Keys::ItemsOnly;
    Grant({rewardID, "1"}, oneItem, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnRewardCoin(int value, const Node& spawnPosition, bool ajustSpawnPos) {
    // Rewards carry their amount as text, as in the tables: 50 becomes {"Coin", "50"}.
    Grant({"Coin", std::to_string(value)}, kBareAmount, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnRewardGem(int value, const Node& spawnPosition, bool ajustSpawnPos) {
    Grant({"Gem", std::to_string(value)}, kBareAmount, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnRewardEnergy(int value, const Node& spawnPosition, bool ajustSpawnPos) {
    Grant({"Energy", std::to_string(value)}, kBareAmount, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnRewardExp(const Node& spawnPosition, bool ajustSpawnPos) {
    FlyIcon("Exp", spawnPosition, &TopBarController::Instance().levelText->node(), &RefreshTopBar, ajustSpawnPos);
}

void UIController::SpawnItemReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos) {
    // Checked before anything is made, so an unknown id is logged and neither queued nor flown.
    if (Data().GetItemDataBase(rewardID) == nullptr) return log::Error("The reward {} is no item", rewardID);
    Data().AddItemInQueue(MakeItem(rewardID), false);
    // Passes 0 and not the item's own chain, so that an item of coins, too, flies to the queue and
    // not to the coin counter.
    FlyIcon(rewardID, spawnPosition, GetFlyAnimationTarget(0), &RefreshQueueButton, ajustSpawnPos);
}

void UIController::Grant(const KeyValue& reward, const RewardRule& rule, const Node& spawnPosition,
                         bool ajustSpawnPos) {
    GrantRewards({reward}, rule, [&](const Granted& paid) {
        // A currency flies to its own counter. An item goes by its chain, so one of the gem chain
        // flies to the gem counter, yet its arrival refreshes the queue button, because it was
        // paid as an item.
        Node* target = paid.currency ? &TopBarController::Instance().CounterOf(*paid.currency).node()
                                     : GetFlyAnimationTarget(ItemId::Of(paid.key).chain);
        FlyIcon(paid.key, spawnPosition, target, paid.currency ? &RefreshTopBar : &RefreshQueueButton, ajustSpawnPos);
    });
}

Node* UIController::GetFlyAnimationTarget(int TypeItemID) const {
    switch (TypeItemID) {
        case item_chain::kGems: return &TopBarController::Instance().rubyText->node();
        case item_chain::kCoins: return &TopBarController::Instance().goldText->node();
        case item_chain::kEnergy: return &TopBarController::Instance().energyText->node();
        // The board's presence tells the two scenes apart. The result may be null when the scene
        // has not set that node, so callers must allow for it.
        default: return Resources().BoardController ? tfInQueue.Get() : goBtnPlay.Get();
    }
}

Vec2 UIController::ItemDestination() const {
    const Node* target = GetFlyAnimationTarget(0);
    return target != nullptr ? target->CanvasPosition() : screen::Canvas().At(kPlayButtonFallback);
}

}  // namespace plume
