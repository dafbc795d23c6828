/*
 * Looks through table rows and free-form JSON for the first fault and returns it as text; nothing
 * means that none was found. A table that refers to itself, such as items or orders, gets a lookup
 * of its own ids before its rows are walked in order, while ids of another table are asked of a
 * `Knows` that the caller passes in. Numbers are held between bounds, and the rewards of orders,
 * levels and JSON lists all end in `RewardsFault`. Two functions collect every unknown id of a row
 * instead of stopping at the first. No state is kept between calls.
 */
#include "foundation/data/table_checks.h"

#include <unordered_set>

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"

namespace plume::table_check {
namespace {

using Fault = std::optional<std::string>;

// Rewards under these keys are amounts, not items: `RewardsFault` gives them the higher bound and
// leaves them out of its item total.
constexpr std::array<std::string_view, 4> kCurrencyKeys = {"Coin", "Gem", "Energy", "Exp"};

// Both ends are allowed. The wide type lets `int` fields and larger sums be compared without
// narrowing.
bool InRange(long long value, long long most) {
    return value >= 0 && value <= most;
}

Fault Number(std::string_view what, long long value, long long most) {
    if (InRange(value, most)) return std::nullopt;
    return fmt::format("{} is {}, outside 0 to {}", what, value, most);
}

// For numbers that a table holds as text. Text that does not parse is a fault of its own, so a
// caller that gets nothing back may rely on `ParseInt` succeeding for the same text.
Fault NumberText(std::string_view what, const std::string& text, int least, int most) {
    const std::optional<int> value = ParseInt(text);
    if (!value) return fmt::format("{} \"{}\" is no whole number", what, text);
    if (*value < least || *value > most) return fmt::format("{} is {}, outside {} to {}", what, *value, least, most);
    return std::nullopt;
}

/// The first fault of many, in order.
template <class... Checks>
Fault First(const Checks&... faults) {
    // The arguments are evaluated before the call, so each check has already run, even after an
    // earlier one failed. A check that is only valid once another has passed must not be put in
    // the same call; it needs an early return before it.
    Fault found;
    ((found = found ? found : faults), ...);
    // The fold runs from left to right and keeps a fault once it has one: of nothing, "Cost…" and
    // "Rarity…" it returns "Cost…". The order of the arguments therefore decides what is reported.
    return found;
}

// Checks the values only; whether the keys are known items is asked in `UnknownIdsOfItem`. An
// empty list passes.
Fault Weights(const std::string& rowId, const std::vector<KeyValue>& entries, std::string_view listName) {
    for (const KeyValue& entry : entries) {
        if (Fault fault =
                NumberText(fmt::format("{} {} of {}", listName, entry.Key, rowId), entry.Value, 0, kMaxNumber)) {
            return fault;
        }
    }
    return std::nullopt;
}

// Checks run from the row itself outwards: its ID, its numbers, its recipes, then the other items
// it names. The ID comes first because the later messages use it to name the row.
Fault ItemRowFault(const ItemDataBase& row, const Knows& isItem) {
    if (row.ID.empty()) return "a row has no ID";
    const auto number = [&row](std::string_view field, int value, int most = kMaxNumber) {
        return Number(fmt::format("{} of {}", field, row.ID), value, most);
    };
    // Stack sizes and drops per stack have the bound `kMaxStack`; the other numbers here fall back
    // to the default, `kMaxNumber`.
    Fault fault = First(
        number("ItemType", row.ItemType), number("ItemLevel", row.ItemLevel), number("ItemTypeID", row.ItemTypeID),
        number("Rarity", row.Rarity), number("Cost", row.Cost), number("SellPrice", row.SellPrice),
        number("SubType", row.SubType), number("MaxStackSubType", row.MaxStackSubType, kMaxStack),
        number("DropPerStackSubType", row.DropPerStackSubType, kMaxStack),
        number("SubTypeRecharge", row.SubTypeRecharge), number("NumberDropPerStack", row.NumberDropPerStack, kMaxStack),
        number("MaxStack", row.MaxStack, kMaxStack), number("StackRecharge", row.StackRecharge),
        number("SpeedUpCost", row.SpeedUpCost), number("RemovePrice", row.RemovePrice),
        number("RewardPrice", row.RewardPrice), Weights(row.ID, row.DropItem, "DropItem"),
        Weights(row.ID, row.DropItemPoint, "DropItemPoint"), Weights(row.ID, row.SubTypeDrop, "SubTypeDrop"),
        Weights(row.ID, row.SubTypeDropPoint, "SubTypeDropPoint"));
    if (fault) return fault;
    // A recipe may leave either id empty, which names no item and passes. An id that is given must
    // be known.
    for (const CookingTime& recipe : row.CookingTime) {
        if (Fault time = number("a cooking time", recipe.Time)) return time;
        for (const std::string& id : {recipe.FoodId, recipe.ResultId}) {
            if (!id.empty() && !isItem(id))
                return fmt::format("a recipe of {} names the unknown item \"{}\"", row.ID, id);
        }
    }
    // The list follows the order of the checks in `UnknownIdsOfItem`, so an unknown merge result
    // is reported before an unknown drop.
    const std::vector<std::string> unknown = UnknownIdsOfItem(row, isItem);
    if (!unknown.empty()) return unknown.front();
    return std::nullopt;
}

// `isOrder` must already know the whole table, since an order may wait for one that stands further
// down.
Fault OrderFault(const GameTask& order, const Knows& isItem, const Knows& isOrder) {
    if (order.TaskID.empty()) return "an order has no TaskID";
    if (order.CompleteCondition.size() > kMaxEntries) {
        return fmt::format("{} asks for {} entries, more than {}", order.TaskID, order.CompleteCondition.size(),
                           kMaxEntries);
    }
    for (const KeyValue& condition : order.CompleteCondition) {
        if (!isItem(condition.Key))
            return fmt::format("{} asks for the unknown item \"{}\"", order.TaskID, condition.Key);
        // An order must ask for at least one of each item: "0" is a fault here, though a reward of
        // "0" is accepted.
        if (Fault fault = NumberText(fmt::format("the count of {} in {}", condition.Key, order.TaskID), condition.Value,
                                     1, kMaxCount)) {
            return fault;
        }
    }
    for (const KeyValue& requirement : order.UnlockRequirements) {
        // The key tells what the value means. Under "1" it is the id of another order; under any
        // other key it is read as a level. {"1", "A7"} thus needs an order A7, while {"2", "5"}
        // waits for level 5.
        if (requirement.Key == "1") {
            if (!isOrder(requirement.Value)) {
                return fmt::format("{} waits for the unknown order \"{}\"", order.TaskID, requirement.Value);
            }
        } else if (Fault fault = NumberText(fmt::format("the level that {} waits for", order.TaskID), requirement.Value,
                                            0, kMaxNumber)) {
            return fault;
        }
    }
    return RewardsFault(order.TaskID, order.Rewards);
}

// The ids are copied into a set that the returned function shares, so it stays valid after the
// rows are gone, and copying it does not copy the set. Rows with the same id collapse into one
// entry and are not reported.
template <class Row, class Key>
Knows KeysOf(const std::vector<Row>& rows, Key keyOf) {
    auto keys = std::make_shared<std::unordered_set<std::string>>();
    for (const Row& row : rows) keys->insert(keyOf(row));
    return [keys](const std::string& id) { return keys->contains(id); };
}

}  // namespace

// Accepts an empty list. An item id without a row is no fault either, which is why no `Knows` is
// taken.
std::optional<std::string> RewardsFault(const std::string& owner, const std::vector<KeyValue>& rewards) {
    if (rewards.size() > kMaxEntries)
        return fmt::format("{} pays {} rewards, more than {}", owner, rewards.size(), kMaxEntries);
    // A reward that cannot be paid is skipped when it is granted, so only its amount must be sound.
    int64_t items = 0;
    // Worked example: "Gem" 50, an item with 3 and another with 2 give a total of 5, as the gems
    // are not items. The total is tested after the loop, so many entries that each pass alone can
    // still be too much together. The 64-bit sum cannot overflow, as the number of entries and
    // each count are bounded by then.
    for (const KeyValue& reward : rewards) {
        const bool isCurrency = Contains(kCurrencyKeys, reward.Key);
        if (Fault fault = NumberText(fmt::format("the reward {} of {}", reward.Key, owner), reward.Value, 0,
                                     isCurrency ? kMaxNumber : kMaxCount)) {
            return fault;
        }
        if (!isCurrency) items += ParseInt(reward.Value).value_or(0);
    }
    if (items > kMostItemsInReward)
        return fmt::format("{} gives {} items, more than {}", owner, items, kMostItemsInReward);
    return std::nullopt;
}

std::vector<std::string> RequiredItems() {
    return {item_id::kOneCoin, item_id::kTimeSkip, item_id::kLuckyGift};
}

// Returns one message for each unknown reference, so an id that is named twice appears twice. The
// prefix tells which field it came from, as in "DropItem Invalid ItemID x".
std::vector<std::string> UnknownIdsOfItem(const ItemDataBase& row, const Knows& isItem) {
    std::vector<std::string> unknown;
    const auto check = [&](const std::string& id, std::string_view note) {
        if (!isItem(id)) unknown.push_back(fmt::format("{}Invalid ItemID {}", note, id));
    };
    // A top-level item has nothing to merge into, so its `MergeID` is not looked at.
    if (!row.IsTopLevel()) check(row.MergeID, "MergeID ");
    for (const KeyValue& drop : row.DropItem) check(drop.Key, "DropItem ");
    for (const KeyValue& drop : row.DropItemPoint) check(drop.Key, "DropItemPoint ");
    for (const KeyValue& drop : row.SubTypeDrop) check(drop.Key, "SubTypeDrop ");
    for (const KeyValue& drop : row.SubTypeDropPoint) check(drop.Key, "SubTypeDropPoint ");
    // `kVanish` stands in this field in place of an item id and needs no row; an empty field is
    // skipped as well.
    if (!row.DropItemLastID.empty() && row.DropItemLastID != item_id::kVanish) {
        check(row.DropItemLastID, "DropItemLastID ");
    }
    return unknown;
}

// Puts `note` before each message as it is, so the caller supplies any space after it. With
// `mayPayCurrencies`, an entry for "Coin" passes without being asked of `isItem`.
std::vector<std::string> UnknownIdsOfOrder(const std::vector<KeyValue>& entries, const std::string& note,
                                           const Knows& isItem, bool mayPayCurrencies) {
    std::vector<std::string> unknown;
    for (const KeyValue& entry : entries) {
        if (mayPayCurrencies && entry.Key == "Coin") continue;
        if (!isItem(entry.Key)) unknown.push_back(fmt::format("{}Invalid ItemID {}", note, entry.Key));
    }
    return unknown;
}

std::optional<std::string> ItemTableFault(const std::vector<ItemDataBase>& rows,
                                          const std::vector<std::string>& heldItems) {
    // Must come before the lookup is built: an empty ID would enter the set and make empty
    // references look known.
    if (FindBy(rows, &ItemDataBase::ID, std::string()) != nullptr) return "a row has no ID";
    const Knows isItem = KeysOf(rows, [](const ItemDataBase& row) { return row.ID; });
    for (const std::string& id : RequiredItems()) {
        if (!isItem(id)) return fmt::format("the item \"{}\" has no row", id);
    }
    // A table can be sound in itself and still lack an item that the player already has, so these
    // ids are asked apart from the rows.
    for (const std::string& id : heldItems) {
        if (!isItem(id)) return fmt::format("the player holds the item \"{}\", which has no row", id);
    }
    for (const ItemDataBase& row : rows) {
        if (Fault fault = ItemRowFault(row, isItem)) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> OrderTableFault(const std::vector<GameTask>& rows, const Knows& isItem) {
    const Knows isOrder = KeysOf(rows, [](const GameTask& row) { return row.TaskID; });
    for (const GameTask& row : rows) {
        if (Fault fault = OrderFault(row, isItem, isOrder)) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> DailyTableFault(const std::vector<DailyGameTask>& rows, const Knows& isItem) {
    // The id sits in the order nested in each row, so daily orders can wait only for orders of
    // this same list.
    const Knows isOrder = KeysOf(rows, [](const DailyGameTask& row) { return row.GameTask.TaskID; });
    for (const DailyGameTask& row : rows) {
        const std::string& id = row.GameTask.TaskID;
        Fault fault = First(OrderFault(row.GameTask, isItem, isOrder),
                            Number(fmt::format("ItemType of {}", id), row.ItemType, kMaxNumber),
                            Number(fmt::format("LevelUnlock of {}", id), row.LevelUnlock, kMaxNumber),
                            Number(fmt::format("SetNo of {}", id), row.SetNo, kMaxNumber),
                            Number(fmt::format("TimeLimit of {}", id), row.TimeLimit, kMaxNumber));
        if (fault) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> LevelTableFault(const std::vector<PlayerLevelData>& rows, const Knows& isOrder,
                                           std::optional<int> playerLevel) {
    // Level 1 must be there whatever the player's level; the player's own level is asked for only
    // when the caller gives one.
    if (FindBy(rows, &PlayerLevelData::Level, 1) == nullptr) return "the level 1 has no row";
    if (playerLevel && FindBy(rows, &PlayerLevelData::Level, *playerLevel) == nullptr)
        return fmt::format("the player's level {} has no row", *playerLevel);
    for (const PlayerLevelData& row : rows) {
        const std::string name = fmt::format("level {}", row.Level);
        Fault fault =
            First(Number("a level", row.Level, kMaxNumber), Number(fmt::format("Exp of {}", name), row.Exp, kMaxNumber),
                  RewardsFault(name, row.Rewards));
        if (fault) return fault;
        for (const std::string& order : row.TaskRequire) {
            if (!isOrder(order)) return fmt::format("{} names the unknown order \"{}\"", name, order);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ChainTableFault(const std::vector<KeyValueMaxLevel>& rows, const Knows& isItem) {
    for (const KeyValueMaxLevel& row : rows) {
        if (Fault fault = NumberText("a chain", row.Key, 0, kMaxNumber)) return fault;
        // One row lists a whole chain: "a,b" under key "12" means that both a and b must be known
        // items.
        for (const std::string& id : Split(row.Value, ',')) {
            if (!isItem(id)) return fmt::format("the chain {} names the unknown item \"{}\"", row.Key, id);
        }
        if (Fault fault = Number(fmt::format("LevelThreshold of chain {}", row.Key), row.LevelThreshold, kMaxNumber)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FirstBoardFault(const std::vector<ItemPtr>& items, const Knows& isItem) {
    std::unordered_set<int> taken;
    for (const ItemPtr& item : items) {
        // The order of the tests matters: the pointer is tested before it is used, and the point
        // must lie on the board before it is turned into an array index.
        if (item == nullptr) return "a cell holds nothing";
        if (!item->Point.IsOnBoard()) return fmt::format("the item \"{}\" lies off the board", item->ID);
        if (!taken.insert(item->Point.ToArrayIndex()).second) {
            return fmt::format("the cell {} holds two items", item->Point.CellName());
        }
        if (!isItem(item->ID)) return fmt::format("the board holds the unknown item \"{}\"", item->ID);
    }
    return std::nullopt;
}

// The reverse of the test in `LevelTableFault`: there the levels are checked against known orders,
// here a set of orders is checked against the names that levels already use.
std::optional<std::string> OrdersNamedFault(const std::vector<std::string>& named, const Knows& isOrder) {
    for (const std::string& order : named) {
        if (!isOrder(order)) return fmt::format("the levels name the order \"{}\", which has no row", order);
    }
    return std::nullopt;
}

std::optional<std::string> ItemsAskedFault(const std::vector<std::string>& asked, const Knows& isItem) {
    for (const std::string& item : asked) {
        if (!isItem(item)) return fmt::format("an order asks for the item \"{}\", which has no row", item);
    }
    return std::nullopt;
}

std::optional<std::string> BubbleConfigFault(const DoubleBubbleConfig& config) {
    // The return type is spelled out because the two returns, a `Fault` and `std::nullopt`, would
    // otherwise deduce different types. An empty list passes.
    const auto percents = [](std::string_view what, const std::vector<int>& list) -> Fault {
        for (const int value : list) {
            if (Fault fault = Number(what, value, kMaxPercent)) return fault;
        }
        return std::nullopt;
    };
    return First(Number("UnlockLevelID", config.UnlockLevelID, kMaxNumber), percents("BasePercent", config.BasePercent),
                 percents("PerLevel", config.PerLevel), percents("Max", config.Max),
                 Number("Change209_4_1_Percent", config.Change209_4_1_Percent, kMaxPercent),
                 Number("LuckyGiftPercent", config.LuckyGiftPercent, kMaxPercent),
                 Number("MainTaskRequiredPercent", config.MainTaskRequiredPercent, kMaxPercent),
                 Number("MainTaskRequiredItemTypeIDPercent", config.MainTaskRequiredItemTypeIDPercent, kMaxPercent),
                 percents("GemBonusMax", config.GemBonusMax),
                 Number("MaxDoubleBubble", config.MaxDoubleBubble, kMaxNumber));
}

namespace {

// An array directly under one of these names is checked as a reward list. The match is exact,
// including upper and lower case.
constexpr std::array<std::string_view, 3> kRewardLists = {"Rewards", "Items", "rewards"};

/// A text as the readers take it (a number or a truth value as written), or nothing for an object or a list; an
/// absent one reads as empty.
std::optional<std::string> TextOf(const json::Value& value) {
    if (value.IsNull()) return "";
    if (value.IsObject() || value.IsArray()) return std::nullopt;
    return value.AsString();
}

// Walks the JSON depth first. `path` grows on the way for the message, as in
// "Shop.packs[2].price", while `name` is the key of the nearest enclosing member and decides
// whether an array holds rewards. Texts are not judged here; outside reward lists a number written
// as text passes.
Fault ValueFault(const json::Value& value, const std::string& path, std::string_view name) {
    if (value.IsNull() || value.IsString()) return std::nullopt;
    if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) {
            if (Fault fault = ValueFault(member, path + "." + key, key)) return fault;
        }
        return std::nullopt;
    }
    if (value.IsArray()) {
        const std::vector<json::Value> elements = value.Elements();
        if (Contains(kRewardLists, name)) {
            // An amount that is no number is left to the table's reader, which skips what it cannot pay.
            std::vector<KeyValue> rewards;
            for (size_t at = 0; at < elements.size(); ++at) {
                const json::Value& element = elements[at];
                if (!element.IsObject() || element.Member("Value").IsNull()) continue;
                const std::optional<std::string> key = TextOf(element.Member("Key"));
                const std::optional<std::string> amount = TextOf(element.Member("Value"));
                // Its reader would skip such a member, but no check may be skipped with it.
                if (!key || !amount) return fmt::format("{}[{}] is no pair of texts", path, at);
                if (ParseInt(*amount)) rewards.push_back({.Key = *key, .Value = *amount});
            }
            if (Fault fault = RewardsFault(path, rewards)) return fault;
        }
        // Reward lists are walked again as plain values, which also covers what their entries hold
        // besides the key and the amount. Elements inherit `name`, so a list inside a reward list
        // counts as one too.
        for (size_t at = 0; at < elements.size(); ++at) {
            if (Fault fault = ValueFault(elements[at], fmt::format("{}[{}]", path, at), name)) return fault;
        }
        return std::nullopt;
    }
    double number = 0;
    try {
        number = value.AsDouble();
    } catch (const json::Error&) {
        return std::nullopt;  // a boolean
    }
    if (std::isfinite(number) && number >= 0 && number <= kMaxNumber) return std::nullopt;
    return fmt::format("{} is {}, outside 0 to {}", path, value.Text(), kMaxNumber);
}

}  // namespace

std::optional<std::string> GeneralFault(std::string_view name, std::string_view text) {
    const json::Document document(text);
    // These rows carry `Key` and `Value` themselves instead of under a reward list's name, so
    // `ValueFault` would not see them as rewards. Each row is tested as a list of one, and the
    // item total therefore applies to a row, not to the table.
    if (name == "CollectionRewardData" && document.Root().IsArray()) {
        // Each row pays its item once, `Value` times.
        for (const json::Value& row : document.Root().Elements()) {
            if (!row.IsObject()) continue;
            const json::Value key = row.Member("Key");
            const json::Value value = row.Member("Value");
            const std::optional<std::string> item = TextOf(key);
            // An absent count is taken as "0", which passes and pays nothing. Unlike in
            // `ValueFault`, a count that is there but is no whole number is a fault.
            const std::optional<std::string> count = value.IsNull() ? std::optional<std::string>("0") : TextOf(value);
            if (!item || !count)
                return fmt::format("the collection reward of {} is no pair of texts", row.Member("Item_ID").Text());
            const std::vector<KeyValue> reward = {{*item, *count}};
            if (Fault fault =
                    RewardsFault(fmt::format("the collection reward of {}", row.Member("Item_ID").Text()), reward)) {
                return fault;
            }
        }
    }
    // The root has an empty name, so an array at the top is not taken for a reward list; the
    // table's name only starts the path.
    return ValueFault(document.Root(), std::string(name), "");
}

}  // namespace plume::table_check
