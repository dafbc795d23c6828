/*
 * Makes board items, tells whether they can move, merge or cook, and runs the stock and the drops
 * of producers. Recharging counts whole intervals since a stamp and moves the stamp by just those,
 * so a part of an interval is not lost. A drop goes to a countdown that has reached zero, or else
 * to a weighted roll, after which the countdowns move on. The running values live in the item, the
 * configured ones in its row.
 */
#include "foundation/data/ingame_item_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/data/text.h"
#include "engine/platform/crypto.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/tool_helper.h"
#include "foundation/time/global_timer.h"

namespace plume {
namespace {

constexpr int kHighestRoll = 99;

// 250 seconds at an interval of 100 give 2. A stamp ahead of the clock gives 0, so time set back
// takes no stock away. The interval must not be zero, which both callers see to.
double WholeIntervalsSince(double stamp, int interval) {
    return std::max(0.0, std::trunc((Timer().GetUnixTimeStampNow() - stamp) / interval));
}

/// The position at which the running sum of the weights reaches a roll, if it does.
std::optional<size_t> RollByWeight(const std::vector<KeyValue>& weights) {
    int64_t rest = random::Between(1, kHighestRoll);
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 60 and 39, a roll of 60 picks the first and 61 the second. If the weights
        // add up to less than the roll, nothing is picked; an entry of weight 0 is passed over, as
        // the rest is still positive.
        rest -= weights[i].GetValueToInt();
        if (rest <= 0) return i;
    }
    return std::nullopt;
}

/// Restarts the countdown of the id that dropped and lowers all the others.
void CountDown(std::vector<KeyValue>& countdowns, const std::vector<KeyValue>& configured, const std::string& dropped) {
    for (KeyValue& countdown : countdowns) {
        if (countdown.Key != dropped) {
            // Subtracting in floating point keeps the lowest int from wrapping before the result
            // is brought back into range.
            countdown.Value = std::to_string(ToolHelper::Saturated(countdown.GetValueToInt() - 1.0));
            continue;
        }
        for (const KeyValue& start : configured) {
            if (start.Key == dropped) countdown.Value = start.Value;
        }
    }
}

}  // namespace

ItemPtr MakeItem(std::string id, Point point, ITEM_STATUS status) {
    auto item = std::make_shared<IngameItemData>(std::move(id), point);
    item->ITEM_STATUS = status;
    return item;
}

std::string IngameItemData::NewInstanceID() {
    // The time goes in so that a later run with the same seed does not repeat the ids already in the save.
    return ToHex(crypto::Md5(random::HexDigits(32) + NumberText(Time().LocalNow())));
}

bool IngameItemData::CanMove() const {
    return ITEM_STATUS == ITEM_STATUS::NONE || ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE;
}

// A cobwebbed item can merge although CanMove() refuses it. An item that holds something for
// cooking cannot.
bool IngameItemData::CanMerge() const {
    return (ITEM_STATUS == ITEM_STATUS::NONE || ITEM_STATUS == ITEM_STATUS::COBWEBBED) && strItemCookHolder.empty();
}

bool IngameItemData::CanCooking() const {
    return CanMerge() && CookItemTimeStamp == 0 && CookItemTimeMax == 0;
}

void IngameItemData::SetCurrentItemCandrop(const ItemDataBase& row) {
    // A recharge time of 0 is taken as one second, which keeps the division defined.
    const int interval = row.StackRecharge != 0 ? row.StackRecharge : 1;
    const double intervals = WholeIntervalsSince(DropItemTimeStamp, interval);

    const std::string filledOnce = pref_key::ItemFilledOnce(InstanceID);
    const bool isFirstRecharge = prefs::GetInt(filledOnce) == 0;
    if (isFirstRecharge) prefs::SetInt(filledOnce, 1);
    // The first recharge of an instance gives all its stacks, however little time has passed; the
    // preference makes sure that happens once. Later ones give a stack per interval, up to
    // MaxStack.
    const double stacks = isFirstRecharge ? row.MaxStack : std::min<double>(intervals, row.MaxStack);

    const int stock = ToolHelper::Saturated(CurrentItemCandrop + stacks * row.NumberDropPerStack);
    CurrentItemCandrop = std::min(std::max(0, stock), row.MaxItemCanDrop());
    // Moves on by all the intervals, including those beyond MaxStack, so time spent at the limit
    // is not credited later.
    DropItemTimeStamp += intervals * interval;
    Stack = CurrentItemCandrop != 0 ? 1 : 0;
}

void IngameItemData::SetCurrentSubTypeItemCandrop(const ItemDataBase& row) {
    // Without a recharge time no interval passes, and both the stock and the stamp stay as they
    // are.
    const double intervals =
        row.SubTypeRecharge != 0 ? WholeIntervalsSince(SubTypeDropTimeStamp, row.SubTypeRecharge) : 0;
    const int stock = ToolHelper::Saturated(CurrentSubTypeItemCandrop + intervals * row.DropPerStackSubType);
    CurrentSubTypeItemCandrop = std::min(stock, row.DropPerStackSubType * row.MaxStackSubType);
    StackSubType = ToolHelper::Saturated(intervals);
    SubTypeDropTimeStamp += intervals * row.SubTypeRecharge;
}

std::string IngameItemData::GetItemCanDropID(const ItemDataBase& row) {
    // A new item, or one saved under a row with a different number of countdowns, starts from the
    // configured values. Equal sizes also keep the positions used below within both lists.
    if (DropItemPoint.size() != row.DropItemPoint.size()) DropItemPoint = row.DropItemPoint;

    std::string choice;
    const auto choose = [&](const std::string& id, size_t position) {
        choice = id;
        // A rolled position comes from DropItem, which may be longer than the countdown list,
        // hence the test.
        if (position < DropItemPoint.size()) DropItemPoint[position].Value = row.DropItemPoint[position].Value;
    };
    for (size_t i = 0; i < DropItemPoint.size(); ++i) {
        // When several countdowns are due, the last one is dropped and the earlier ones restart as
        // well.
        if (DropItemPoint[i].GetValueToInt() == 0) choose(DropItemPoint[i].Key, i);
    }
    if (choice.empty()) {
        if (const auto rolled = RollByWeight(row.DropItem)) choose(row.DropItem[*rolled].Key, *rolled);
    }
    CountDown(DropItemPoint, row.DropItemPoint, choice);
    // A roll that picked nothing falls back on the row's first drop. The answer is empty only if
    // there is no drop to name.
    return choice.empty() && !row.DropItem.empty() ? row.DropItem.front().Key : choice;
}

// Unlike GetItemCanDropID(), has no fallback: an empty answer means that nothing drops this time.
std::string IngameItemData::GetItemSubTypeCanDropID(const ItemDataBase& row) {
    if (SubTypeDropPoint.size() != row.SubTypeDropPoint.size()) SubTypeDropPoint = row.SubTypeDropPoint;

    std::string choice;
    for (const KeyValue& countdown : SubTypeDropPoint) {
        if (countdown.GetValueToInt() == 0) choice = countdown.Key;
    }
    if (choice.empty()) {
        if (const auto rolled = RollByWeight(row.SubTypeDrop)) choice = row.SubTypeDrop[*rolled].Key;
    }
    CountDown(SubTypeDropPoint, row.SubTypeDropPoint, choice);
    return choice;
}

void IngameItemData::SetCurrentItemCookReady(const ItemDataBase& row, std::string_view strIdCookItem) {
    const int level = ItemId::Of(strIdCookItem).level;
    const bool hasRecipe = level >= 1 && level <= std::ssize(row.CookingTime);
    // Levels count from 1, so level 3 reads the third entry, at index 2.
    const int seconds = hasRecipe ? row.CookingTime[level - 1].Time : 0;
    // Adds to the stamp, which must already hold the start of the cooking. A missing or zero time
    // becomes one second.
    CookItemTimeStamp += seconds != 0 ? seconds : 1;
}

}  // namespace plume
