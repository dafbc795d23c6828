#pragma once

#include "foundation/data/item_id.h"
#include "foundation/data/key_value.h"

namespace plume {

/// One recipe of an appliance.
struct CookingTime {
    std::string FoodId;
    /// In seconds.
    int Time = 0;
    std::string ResultId;
    PLUME_FIELDS(FoodId, Time, ResultId)
};

/// A row of "Item_Data": what all items of one id have in common.
struct ItemDataBase {
    std::string ID;
    /// See `item_kind`.
    int ItemType = 0;
    int ItemLevel = 0;
    /// See `item_chain`.
    int ItemTypeID = 0;
    int Rarity = 0;
    /// The base of the gem price for freeing it from a bubble or a cobweb.
    int Cost = 0;
    std::string MergeID;
    /// Empty unless the icon is not named after `ID`.
    std::string IconID;
    /// 0 when it cannot be sold.
    int SellPrice = 0;

    /// 1 when it drops side items by itself. Weights are percent points; countdowns guarantee a drop.
    int SubType = 0;
    std::vector<KeyValue> SubTypeDrop;
    std::vector<KeyValue> SubTypeDropPoint;
    int MaxStackSubType = 0;
    int DropPerStackSubType = 0;
    int SubTypeRecharge = 0;

    /// What a tap drops: weights, and countdowns for the same ids in the same order.
    std::vector<KeyValue> DropItem;
    std::vector<KeyValue> DropItemPoint;
    int NumberDropPerStack = 0;
    int MaxStack = 0;
    /// Seconds for each stack; for a chest or a magic item, the time it takes to unlock.
    int StackRecharge = 0;
    int SpeedUpCost = 0;
    /// What it becomes when emptied: an item, `item_id::kVanish`, or itself when empty.
    std::string DropItemLastID;

    int RemovePrice = 0;
    /// What it adds to the coin bonus of an order that asks for it.
    int RewardPrice = 0;
    std::vector<plume::CookingTime> CookingTime;

    int MaxItemCanDrop() const { return NumberDropPerStack * MaxStack; }
    bool CanDropItem() const {
        return ItemType == item_kind::kTimedProducer || ItemType == item_kind::kRefilledProducer ||
               ItemType == item_kind::kCobwebProducer || ItemType == item_kind::kFreeProducer;
    }
    bool IsTopLevel() const { return MergeID.empty() || MergeID == "0"; }

    PLUME_FIELDS(ID, ItemType, ItemLevel, ItemTypeID, Rarity, Cost, MergeID, IconID, SellPrice, SubType, SubTypeDrop,
                 SubTypeDropPoint, MaxStackSubType, DropPerStackSubType, SubTypeRecharge, DropItem, DropItemPoint,
                 NumberDropPerStack, MaxStack, StackRecharge, SpeedUpCost, DropItemLastID, RemovePrice, RewardPrice,
                 CookingTime)
};

}  // namespace plume
