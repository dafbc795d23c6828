/*
 * Turns reward lists into payments and carries them out: currencies are earned, inventory slots
 * may be opened, and other items join the reward queue. Granting, checking and counting all read
 * an entry through `Understand`, so they agree on what is valid under the same rule. The lucky
 * gift takes no list; it rolls a prize and pays it directly.
 */
#include "foundation/data/rewards.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"

namespace plume {
namespace {

/// A list that asks for more of one item is a mistake, and would stall the game.
constexpr int kMaxItemsPerEntry = 1000;

/// An entry of a reward list, understood.
struct Payment {
    // What a single round pays. `currency` is set only for money, which is how `PayOnce` tells it
    // from an item.
    Granted each;
    // A currency key pays its whole amount in one round; an item entry takes one round for each
    // piece.
    int times = 1;
    /// 0 for a currency key.
    int chain = 0;
};

std::optional<Currency> CurrencyOfKey(std::string_view key, RewardRule::Keys keys) {
    if (keys == RewardRule::Keys::ItemsOnly) return std::nullopt;
    if (key == RewardKey(Currency::Coin)) return Currency::Coin;
    if (key == RewardKey(Currency::Gem)) return Currency::Gem;
    // Under a rule that does not take this key, energy falls through to the item table in
    // `Understand`, and is refused if no row has that id.
    if (key == RewardKey(Currency::Energy) && keys == RewardRule::Keys::All) return Currency::Energy;
    return std::nullopt;
}

// Expects a chain that passes `IsCurrency`: whatever is neither coins nor gems counts as energy. A
// new currency chain needs a case here and a table in `AmountsOf`.
Currency CurrencyOfChain(int chain) {
    if (chain == item_chain::kCoins) return Currency::Coin;
    return chain == item_chain::kGems ? Currency::Gem : Currency::Energy;
}

std::optional<Payment> Understand(const KeyValue& reward, const RewardRule& rule) {
    const auto value = ParseInt(reward.Value);
    // Zero is accepted: an item entry then runs no rounds, and a currency key runs one of amount
    // 0.
    if (!value || *value < 0) return std::nullopt;
    // Keys come before the table and escape `kMaxItemsPerEntry`, since their value is an amount
    // and not a number of rounds.
    if (const auto currency = CurrencyOfKey(reward.Key, rule.keys)) return Payment{{reward.Key, currency, *value}};

    const ItemDataBase* row = Data().GetItemDataBase(reward.Key);
    if (row == nullptr || *value > kMaxItemsPerEntry) return std::nullopt;
    const int chain = row->ItemTypeID;
    if (!item_chain::IsCurrency(chain)) return Payment{{reward.Key}, *value, chain};

    const auto amount = ResourceHelper::AmountOf(chain, row->ItemLevel);
    if (!amount) return std::nullopt;
    // The level sets the amount and the value the rounds: a coin item of level 3 with value 2 pays
    // 8 coins twice.
    return Payment{{reward.Key, CurrencyOfChain(chain), *amount}, *value, chain};
}

void PayCurrency(Currency currency, const Payment& payment, const RewardRule& rule) {
    const bool isEnergy = currency == Currency::Energy;
    const bool tellsAnalytics = !rule.source.empty() && (!isEnergy || rule.reportsEnergyToAnalytics);
    Earn(currency, payment.each.amount, isEnergy && !rule.energyDetail.empty() ? rule.energyDetail : rule.detail,
         tellsAnalytics ? fmt::format("{}_{}", ReportName(currency), rule.source) : "");

    // A chain of 0 marks a currency key here, so `EnergyKeyOnly` leaves out energy paid through an
    // item.
    const bool sendsNotice = rule.energyNotice == RewardRule::Notice::Always ||
                             (rule.energyNotice == RewardRule::Notice::EnergyKeyOnly && payment.chain == 0);
    if (isEnergy && sendsNotice) Bus().Send(LarkMessageType::OnDataChange);
}

void PayOnce(const Payment& payment, const RewardRule& rule) {
    if (payment.each.currency) {
        PayCurrency(*payment.each.currency, payment, rule);
    } else if (payment.chain == item_chain::kInventorySlot && rule.opensInventorySlots) {
        ++Data().GetGameData().InventorySlot;
        Bus().Send(LarkMessageType::OnDataChange);
        Data().inventorySlotAdded.Emit();
    } else {
        Data().AddItemInQueue(MakeItem(payment.each.key), false);
    }
}

}  // namespace

// An entry that cannot be understood is logged and skipped while the rest are still paid. A caller
// that wants all or nothing must ask `CanGrantRewards` first, with the same rule.
void GrantRewards(const std::vector<KeyValue>& rewards, const RewardRule& rule, const OnGranted& onGranted) {
    for (const KeyValue& reward : rewards) {
        const auto payment = Understand(reward, rule);
        if (!payment) {
            log::Error("The reward {} x {} cannot be granted", reward.Key, reward.Value);
            continue;
        }
        for (int i = 0; i < payment->times; ++i) {
            PayOnce(*payment, rule);
            // Called after the payment and once a round, so an item entry of 3 calls back three
            // times.
            if (onGranted) Contained("showing a reward", [&] { onGranted(payment->each); });
        }
    }
}

bool CanGrantRewards(const std::vector<KeyValue>& rewards, const RewardRule& rule) {
    // Pays nothing, and is true for an empty list.
    return std::ranges::all_of(rewards, [&rule](const auto& reward) { return Understand(reward, rule).has_value(); });
}

int64_t CountRewardItems(const std::vector<KeyValue>& rewards, const RewardRule& rule) {
    int64_t items = 0;
    for (const KeyValue& reward : rewards) {
        const auto payment = Understand(reward, rule);
        // Currency keys are left out, but currency items count by the piece: two coin items add 2,
        // although they never enter the queue.
        if (payment && payment->chain != 0) items += payment->times;
    }
    return items;
}

Granted GrantLuckyGift(const LuckyGift& gift) {
    /// A roll of 0 to 99 below each of these pays that prize; above them all, the time skip.
    struct Odds {
        int gems, coins, energy;
    };
    // The limits are cumulative. Opened with gems: no gems, 45% coins, 45% energy and 10% time
    // skip. Otherwise: 15% gems, 40% coins, 40% energy and 5% time skip.
    const Odds odds = gift.openedWithGems ? Odds{0, 45, 90} : Odds{15, 55, 95};
    const auto pay = [&gift](Currency currency, int least, int most) {
        const int amount = random::Between(least, most);
        Earn(currency, amount, gift.source, gift.source);
        return Granted{std::string(RewardKey(currency)), currency, amount};
    };

    // The first gift skips the roll and falls through to the time skip below; the mark makes later
    // gifts roll.
    if (prefs::GetInt(pref_key::kFirstLuckyGift) == 0) {
        prefs::SetInt(pref_key::kFirstLuckyGift, 1);
    } else {
        const int roll = random::Below(0, 100);
        if (roll < odds.gems) return pay(Currency::Gem, 3, 5);
        if (roll < odds.coins) return pay(Currency::Coin, 80, 119);
        // `maxEnergy` is the upper end of the range, so it should not be below 18.
        if (roll < odds.energy) return pay(Currency::Energy, 18, gift.maxEnergy);
    }
    Data().AddItemInQueue(MakeItem(item_id::kTimeSkip), false);
    return {item_id::kTimeSkip};
}

}  // namespace plume
