#pragma once

#include <functional>
#include <optional>

#include "foundation/data/currency.h"
#include "foundation/data/key_value.h"

namespace plume {

/// How one source of rewards differs from the others. A reward list maps "Coin", "Gem" or "Energy" to an amount, and
/// an item id to a number of items. Energy, coin and gem items are paid at once; other items join the reward queue.
struct RewardRule {
    enum class Keys { All, AllButEnergy, ItemsOnly };
    /// Which energy sends `OnDataChange`.
    enum class Notice { Never, EnergyKeyOnly, Always };

    /// What the game services are told; with none they are told nothing.
    std::string_view detail;
    /// What analytics is told, after "coin_", "gem_" or "energy_"; with none it is told nothing.
    std::string_view source;
    Keys keys = Keys::All;
    /// In place of `detail`, for energy.
    std::string_view energyDetail;
    bool reportsEnergyToAnalytics = true;
    Notice energyNotice = Notice::Never;
    /// A slot item widens the inventory instead of joining the queue.
    bool opensInventorySlots = false;
};

namespace reward_rule {

using enum RewardRule::Keys;
using enum RewardRule::Notice;

/// The currency keys of an order served on the board; its items go by `kHub`.
inline constexpr RewardRule kOrder{
    .detail = "earn_Task", .source = "earn_Task", .reportsEnergyToAnalytics = false, .energyNotice = Always};
inline constexpr RewardRule kHub{
    .detail = "earn_reward", .source = "earn_reward", .reportsEnergyToAnalytics = false, .energyNotice = Always};
inline constexpr RewardRule kLevelUp{.detail = "earn_Task",
                                     .source = "earn_Task",
                                     .keys = ItemsOnly,
                                     .reportsEnergyToAnalytics = false,
                                     .energyNotice = Always};
/// An order claimed in the restaurant.
inline constexpr RewardRule kTaskClaim{
    .detail = "task_reward", .source = "earn_taskReward", .keys = ItemsOnly, .reportsEnergyToAnalytics = false};
inline constexpr RewardRule kDiscovery{.detail = "earn_discovery", .source = "earn_discovery"};
inline constexpr RewardRule kGiftCode{.detail = "gift_code", .source = "earn_gift"};
inline constexpr RewardRule kBoughtPack{.detail = "earn_iap",
                                        .source = "earn_iap",
                                        .keys = AllButEnergy,
                                        .energyDetail = "energy_earn_iap",
                                        .energyNotice = Always,
                                        .opensInventorySlots = true};
inline constexpr RewardRule kRelaxCorner{
    .detail = "relax_corner", .source = "earn_relax", .energyNotice = EnergyKeyOnly};
inline constexpr RewardRule kUnreported{};

}  // namespace reward_rule

/// One thing that was granted: a currency key's whole amount, or a single item.
struct Granted {
    std::string key;
    /// What was paid; nothing for an item that joined the queue or opened a slot.
    std::optional<Currency> currency;
    /// Of the currency; otherwise 1.
    int amount = 1;
};

/// Is told of each thing right after it was granted, to fly it to where it went.
using OnGranted = std::function<void(const Granted&)>;

/// Grants the entries in order. One that the rule cannot pay is logged and skipped. Nothing is saved, and the board's
/// queue is not redrawn.
void GrantRewards(const std::vector<KeyValue>& rewards, const RewardRule& rule, const OnGranted& onGranted = {});
/// Whether every entry can be paid. Ask first where half a list must not be granted.
bool CanGrantRewards(const std::vector<KeyValue>& rewards, const RewardRule& rule);
/// How many items the entries that can be paid give, one by one: those of currency chains included.
int64_t CountRewardItems(const std::vector<KeyValue>& rewards, const RewardRule& rule);

struct LuckyGift {
    /// Told to both reports; with none there are none.
    std::string_view source;
    /// A gift opened with gems never pays gems.
    bool openedWithGems = false;
    int maxEnergy = 22;
};

/// Rolls and grants gems, coins, energy or a time skip; the player's first gift is always the time skip.
Granted GrantLuckyGift(const LuckyGift& gift);

}  // namespace plume
