#include "foundation/data/table_checks.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"

namespace plume::table_check {
namespace {

using Fault = std::optional<std::string>;

constexpr std::array<std::string_view, 4> kCurrencyKeys = {"Coin", "Gem", "Energy", "Exp"};

bool InRange(long long value, long long most) {
    return value >= 0 && value <= most;
}

Fault Number(std::string_view what, long long value, long long most) {
    if (InRange(value, most)) return std::nullopt;
    return fmt::format("{} is {}, outside 0 to {}", what, value, most);
}

Fault NumberText(std::string_view what, const std::string& text, int least, int most) {
    const std::optional<int> value = ParseInt(text);
    if (!value) return fmt::format("{} \"{}\" is no whole number", what, text);
    if (*value < least || *value > most) return fmt::format("{} is {}, outside {} to {}", what, *value, least, most);
    return std::nullopt;
}

/// The first fault of many, in order.
template <class... Checks>
Fault First(const Checks&... faults) {
    Fault found;
    ((found = found ? found : faults), ...);
    return found;
}

Fault Weights(const std::string& rowId, const std::vector<KeyValue>& entries, std::string_view listName) {
    for (const KeyValue& entry : entries) {
        if (Fault fault =
                NumberText(fmt::format("{} {} of {}", listName, entry.Key, rowId), entry.Value, 0, kMaxNumber)) {
            return fault;
        }
    }
    return std::nullopt;
}

Fault ItemRowFault(const ItemDataBase& row, const Knows& isItem) {
    if (row.ID.empty()) return "a row has no ID";
    const auto number = [&row](std::string_view field, int value, int most = kMaxNumber) {
        return Number(fmt::format("{} of {}", field, row.ID), value, most);
    };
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
    for (const CookingTime& recipe : row.CookingTime) {
        if (Fault time = number("a cooking time", recipe.Time)) return time;
        for (const std::string& id : {recipe.FoodId, recipe.ResultId}) {
            if (!id.empty() && !isItem(id))
                return fmt::format("a recipe of {} names the unknown item \"{}\"", row.ID, id);
        }
    }
    const std::vector<std::string> unknown = UnknownIdsOfItem(row, isItem);
    if (!unknown.empty()) return unknown.front();
    return std::nullopt;
}

Fault RewardsFault(const std::string& owner, const std::vector<KeyValue>& rewards) {
    if (rewards.size() > kMaxEntries)
        return fmt::format("{} pays {} rewards, more than {}", owner, rewards.size(), kMaxEntries);
    // A reward that cannot be paid is skipped when it is granted, so only its amount must be sound.
    for (const KeyValue& reward : rewards) {
        if (Fault fault = NumberText(fmt::format("the reward {} of {}", reward.Key, owner), reward.Value, 0,
                                     Contains(kCurrencyKeys, reward.Key) ? kMaxNumber : kMaxCount)) {
            return fault;
        }
    }
    return std::nullopt;
}

Fault OrderFault(const GameTask& order, const Knows& isItem, const Knows& isOrder) {
    if (order.TaskID.empty()) return "an order has no TaskID";
    if (order.CompleteCondition.size() > kMaxEntries) {
        return fmt::format("{} asks for {} entries, more than {}", order.TaskID, order.CompleteCondition.size(),
                           kMaxEntries);
    }
    for (const KeyValue& condition : order.CompleteCondition) {
        if (!isItem(condition.Key))
            return fmt::format("{} asks for the unknown item \"{}\"", order.TaskID, condition.Key);
        if (Fault fault = NumberText(fmt::format("the count of {} in {}", condition.Key, order.TaskID), condition.Value,
                                     1, kMaxCount)) {
            return fault;
        }
    }
    for (const KeyValue& requirement : order.UnlockRequirements) {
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

template <class Row, class Key>
Knows KeysOf(const std::vector<Row>& rows, Key keyOf) {
    auto keys = std::make_shared<std::unordered_set<std::string>>();
    for (const Row& row : rows) keys->insert(keyOf(row));
    return [keys](const std::string& id) { return keys->contains(id); };
}

}  // namespace

std::vector<std::string> RequiredItems() {
    return {item_id::kOneCoin, item_id::kTimeSkip, item_id::kLuckyGift};
}

std::vector<std::string> UnknownIdsOfItem(const ItemDataBase& row, const Knows& isItem) {
    std::vector<std::string> unknown;
    const auto check = [&](const std::string& id, std::string_view note) {
        if (!isItem(id)) unknown.push_back(fmt::format("{}Invalid ItemID {}", note, id));
    };
    if (!row.IsTopLevel()) check(row.MergeID, "MergeID ");
    for (const KeyValue& drop : row.DropItem) check(drop.Key, "DropItem ");
    for (const KeyValue& drop : row.DropItemPoint) check(drop.Key, "DropItemPoint ");
    for (const KeyValue& drop : row.SubTypeDrop) check(drop.Key, "SubTypeDrop ");
    for (const KeyValue& drop : row.SubTypeDropPoint) check(drop.Key, "SubTypeDropPoint ");
    if (!row.DropItemLastID.empty() && row.DropItemLastID != item_id::kVanish) {
        check(row.DropItemLastID, "DropItemLastID ");
    }
    return unknown;
}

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
    if (FindBy(rows, &ItemDataBase::ID, std::string()) != nullptr) return "a row has no ID";
    const Knows isItem = KeysOf(rows, [](const ItemDataBase& row) { return row.ID; });
    for (const std::string& id : RequiredItems()) {
        if (!isItem(id)) return fmt::format("the item \"{}\" has no row", id);
    }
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

std::optional<std::string> LevelTableFault(const std::vector<PlayerLevelData>& rows, const Knows& isOrder) {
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
        for (const std::string& id : Split(row.Value, ',')) {
            if (!isItem(id)) return fmt::format("the chain {} names the unknown item \"{}\"", row.Key, id);
        }
        if (Fault fault = Number(fmt::format("LevelThreshold of chain {}", row.Key), row.LevelThreshold, kMaxNumber)) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace plume::table_check
