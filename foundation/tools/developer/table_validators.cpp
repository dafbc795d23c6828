/*
 * Checks the built-in tables against each other and logs what does not fit. The item check loads
 * its rows, tests every id they refer to, and then calls the order check, which looks ids up in
 * those same rows. That order matters, because the order check finds no items until the rows are
 * loaded. A fault does not stop the run, so the closing "Pass" lines mean that a stage is through,
 * not that it found nothing.
 */
#include "foundation/tools/developer/table_validators.h"

#include "engine/core/log.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "foundation/data/item_id.h"
#include "foundation/data/table_checks.h"
#include "foundation/data/table_text.h"

namespace plume {

void CheckValidItemdatabase::OnStart() {
    ItemDataBases = TableText::BuiltIn("Item_Data").As<std::vector<ItemDataBase>>();
    for (const ItemDataBase& row : ItemDataBases) CheckRow(row);
    log::Info("Passs Check ItemDataBase");
    // Without a `CheckValidTask` instance the run ends with the items.
    if (CheckValidTask* orders = CheckValidTask::TryInstance()) orders->CheckData();
}

bool CheckValidItemdatabase::CheckValidDataBase(const std::string& ItemID, std::string_view noteCheck) const {
    if (FindBy(ItemDataBases, &ItemDataBase::ID, ItemID) != nullptr) return true;
    log::Error("{}Invalid ItemID {}", noteCheck, ItemID);
    return false;
}

void CheckValidItemdatabase::CheckRow(const ItemDataBase& row) const {
    // A top level row is excused from naming a valid item to merge into.
    if (!row.IsTopLevel()) CheckValidDataBase(row.MergeID, "MergeID ");

    CheckDrops(row.ID, row.DropItem, "DropItem", row.DropItemPoint);
    // The drop chances of a row must add up to 100: 60, 30 and 10 pass, while 60 and 30 are
    // logged. A value that is no number counts as 0 and so shows up as a wrong total. A row
    // without drops is not held to the sum.
    int64_t percent = 0;
    for (const KeyValue& drop : row.DropItem) percent += ParseInt(drop.Value).value_or(0);
    if (!row.DropItem.empty() && percent != 100) log::Error("Invalid {} DropItemPoint Total", row.ID);
    CheckKeys(row.DropItemPoint, "DropItemPoint ");

    CheckDrops(row.ID, row.SubTypeDrop, "SubTypeDrop", row.SubTypeDropPoint);
    CheckKeys(row.SubTypeDropPoint, "SubTypeDropPoint ");

    // An empty id and `kVanish` are both allowed here and are not looked up as items.
    if (!row.DropItemLastID.empty() && row.DropItemLastID != item_id::kVanish) {
        CheckValidDataBase(row.DropItemLastID, "DropItemLastID ");
    }
}

// Each drop needs an item row and an entry with the same key in `countdowns`. With drops A and B
// and a countdown for A alone, B is logged. The reverse direction is not tested here; `CheckKeys`
// only makes sure that the countdown keys are items.
void CheckValidItemdatabase::CheckDrops(const std::string& rowId, const std::vector<KeyValue>& drops,
                                        std::string_view dropsName, const std::vector<KeyValue>& countdowns) const {
    for (const KeyValue& drop : drops) {
        CheckValidDataBase(drop.Key, fmt::format("{} ", dropsName));
        if (countdowns.empty()) {
            log::Error("Invalid NO DropItemPoint ItemID {}", rowId);
        } else if (FindBy(countdowns, &KeyValue::Key, drop.Key) == nullptr) {
            log::Error("Invalid {} {}Point NOT CONTAIN ItemID {}", rowId, dropsName, drop.Key);
        }
    }
}

void CheckValidItemdatabase::CheckKeys(const std::vector<KeyValue>& entries, std::string_view noteCheck) const {
    for (const KeyValue& entry : entries) CheckValidDataBase(entry.Key, noteCheck);
}

void CheckValidTask::CheckData() {
    for (Order& order : TableText::BuiltIn("task_data").As<std::vector<Order>>()) {
        ListGameTasks.push_back(std::move(order));
    }
    for (const Order& order : ListGameTasks) CheckOrder(order, false);
    log::Info("Pass CheckValidTask ");

    ListDailyGameTask = TableText::BuiltIn("DailyTask").As<std::vector<DailyOrder>>();
    for (const DailyOrder& daily : ListDailyGameTask) CheckOrder(daily.GameTask, true);
    log::Info("Pass CheckValidTask DailyTask");
}

void CheckValidTask::CheckOrder(const Order& order, bool isDaily) {
    const std::string_view kind = isDaily ? "DailyTask " : "";
    // A list missing from the table is logged and goes no further, while an empty one is passed on
    // to the id check. The lookup borrows the item rows by reference, which is enough because it
    // is used only within this call.
    const auto check = [&](const std::optional<std::vector<KeyValue>>& list, std::string_view name, bool mayPayCoins) {
        if (!list) return log::Error("Error {}{} NULL {}", kind, name, order.TaskID);
        const CheckValidItemdatabase& items = CheckValidItemdatabase::Instance();
        const table_check::Knows isItem = [&items](const std::string& id) {
            return FindBy(items.ItemDataBases, &ItemDataBase::ID, id) != nullptr;
        };
        const std::string note = fmt::format("CheckValidTask {}{} ItemID", kind, name);
        for (const std::string& fault : table_check::UnknownIdsOfOrder(*list, note, isItem, mayPayCoins)) {
            log::Error("{}", fault);
        }
    };
    // The last argument is true just for the rewards of daily tasks.
    check(order.CompleteCondition, "CompleteCondition", false);
    check(order.Rewards, "Reward", isDaily);
}

}  // namespace plume
