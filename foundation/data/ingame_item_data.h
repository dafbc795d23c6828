#pragma once

#include <memory>

#include "foundation/data/item_data_base.h"
#include "foundation/data/point.h"

namespace plume {

enum class ITEM_STATUS {
    NONE = 0,
    DOUBLE_BUBBLE = 1,
    COBWEBBED = 2,
    SEAL_CARTON = 3,
    SEAL_TO_NONE = 4,
    LOCK_LVL_8 = 5,
    LOCK_LVL_13 = 6,
    LOCK_LVL_17 = 7,
    LOCK_LVL_27 = 8,
};

/// One item on the board, in the inventory or in the reward queue, with the rules that need nothing but the item
/// and its row.
struct IngameItemData {
    /// The values of `UnlockStart`.
    static constexpr int kUnlockNotStarted = 0;
    static constexpr int kUnlocking = 1;
    static constexpr int kUnlocked = 2;

    IngameItemData() = default;
    IngameItemData(std::string id, plume::Point point) : ID(std::move(id)), Point(point) {}

    bool CanMove() const;
    bool CanMerge() const;
    bool CanCooking() const;

    /// Credits the stacks that have recharged by now. An item's first recharge fills it.
    void SetCurrentItemCandrop(const ItemDataBase& row);
    void SetCurrentSubTypeItemCandrop(const ItemDataBase& row);
    /// Chooses the next drop and moves the countdowns on.
    std::string GetItemCanDropID(const ItemDataBase& row);
    /// The same for a side drop; empty when the roll chose none.
    std::string GetItemSubTypeCanDropID(const ItemDataBase& row);
    /// Moves `CookItemTimeStamp` on by the time that the ingredient takes.
    void SetCurrentItemCookReady(const ItemDataBase& row, std::string_view strIdCookItem);

    /// 32 hexadecimal digits.
    static std::string NewInstanceID();

    std::string ID;
    plume::Point Point;
    std::string InstanceID = NewInstanceID();
    plume::ITEM_STATUS ITEM_STATUS = plume::ITEM_STATUS::NONE;
    /// For each id, the drops left until it is guaranteed.
    std::vector<KeyValue> DropItemPoint;
    std::vector<plume::CookingTime> CookingTime;
    int CurrentItemCanMagic = 1;
    /// Not 0 while there is stock.
    int Stack = 0;
    int CurrentItemCandrop = 0;
    /// A producer recharges from here; a chest or a magic item began to unlock here.
    double DropItemTimeStamp = 0;
    /// When the running cooking order is done, and how far it has come; both 0 when there is none.
    double CookItemTimeMax = 0;
    double CookItemTimeStamp = 0;
    /// The ingredient in the appliance.
    std::string strItemCookHolder;
    /// Set while a cooking order runs.
    bool IsCookItemReady = false;
    std::vector<KeyValue> SubTypeDropPoint;
    int StackSubType = 0;
    double SubTypeDropTimeStamp = 0;
    int CurrentSubTypeItemCandrop = 0;
    double BubbleTimeStamp = 0;
    double InInventoryTimeStamp = 0;
    int UnlockStart = kUnlockNotStarted;
    std::vector<std::string> Type8SlotIDs;

    PLUME_FIELDS(ID, Point, InstanceID, ITEM_STATUS, DropItemPoint, CookingTime, CurrentItemCanMagic, Stack,
                 CurrentItemCandrop, DropItemTimeStamp, CookItemTimeMax, CookItemTimeStamp, strItemCookHolder,
                 IsCookItemReady, SubTypeDropPoint, StackSubType, SubTypeDropTimeStamp, CurrentSubTypeItemCandrop,
                 BubbleTimeStamp, InInventoryTimeStamp, UnlockStart, Type8SlotIDs)
};

/// An item keeps its identity as it moves between the save's lists, and its view shares it.
using ItemPtr = std::shared_ptr<IngameItemData>;

ItemPtr MakeItem(std::string id, Point point = {}, ITEM_STATUS status = ITEM_STATUS::NONE);

}  // namespace plume
