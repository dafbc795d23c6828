#pragma once

#include <optional>

#include "engine/core/single_instance.h"
#include "foundation/data/item_data_base.h"

namespace plume {

/// Logs every fault of the built-in item table when it starts, and then has `CheckValidTask` go through the orders.
class CheckValidItemdatabase : public SingleInstance<CheckValidItemdatabase> {
public:
    std::vector<ItemDataBase> ItemDataBases;

    /// Whether the item has a row; if not, logs that after `noteCheck`.
    bool CheckValidDataBase(const std::string& ItemID, std::string_view noteCheck) const;
    void CheckRow(const ItemDataBase& row) const;

private:
    void OnStart() override;
    void CheckDrops(const std::string& rowId, const std::vector<KeyValue>& drops, std::string_view dropsName,
                    const std::vector<KeyValue>& countdowns) const;
    void CheckKeys(const std::vector<KeyValue>& entries, std::string_view noteCheck) const;
};

/// Logs every item that the built-in orders and daily tasks name and the item table lacks.
class CheckValidTask : public SingleInstance<CheckValidTask> {
public:
    /// An order as it is written, so that a list left out can be told from an empty one.
    struct Order {
        std::string TaskID;
        std::optional<std::vector<KeyValue>> CompleteCondition;
        std::optional<std::vector<KeyValue>> Rewards;
        PLUME_FIELDS(TaskID, CompleteCondition, Rewards)
    };
    struct DailyOrder {
        Order GameTask;
        PLUME_FIELDS(GameTask)
    };

    std::vector<Order> ListGameTasks;
    std::vector<DailyOrder> ListDailyGameTask;

    void CheckData();
    static void CheckOrder(const Order& order, bool isDaily);
};

}  // namespace plume
