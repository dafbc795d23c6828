#pragma once

#include <optional>

#include "foundation/data/key_value.h"

namespace plume {

/// A row of "task_data": an order.
struct GameTask {
    std::string TaskID;
    int TaskType = 0;
    /// Condition tasks only. Key "1": that order must be done; key "2": that player level must be reached.
    std::vector<KeyValue> UnlockRequirements;
    /// Item id to the number that the board must hold.
    std::vector<KeyValue> CompleteCondition;
    /// "restaurant_furniture_skin".
    std::string FunitureID;
    std::vector<KeyValue> Rewards;

    bool IsConditionTask() const { return TaskType == 4 || TaskType == 5; }
    bool AsksFor(std::string_view itemId) const;
    PLUME_FIELDS(TaskID, TaskType, UnlockRequirements, CompleteCondition, FunitureID, Rewards)
};

/// A row of "DailyTask": a timed extra order.
struct DailyGameTask {
    plume::GameTask GameTask;
    /// At most one task of each type is current.
    int ItemType = 0;
    int LevelUnlock = 0;
    /// Its difficulty, 1 to 12.
    int SetNo = 0;
    /// In seconds.
    int TimeLimit = 0;
    PLUME_FIELDS(GameTask, ItemType, LevelUnlock, SetNo, TimeLimit)
};

/// A row of "Level_Data".
struct PlayerLevelData {
    int Level = 0;
    int Exp = 0;
    std::vector<KeyValue> Rewards;
    /// The ids of the level's orders.
    std::vector<std::string> TaskRequire;
    /// What the level-up renovates: "restaurant_furniture", and optionally "_skin".
    std::string FunitureID;
    std::string StoryID;
    std::string IconID;
    PLUME_FIELDS(Level, Exp, Rewards, TaskRequire, FunitureID, StoryID, IconID)
};

/// A row of "Milestones_Data": one day of the story.
struct MilestonesData {
    int ID = 0;
    int Exp = 0;
    std::vector<KeyValue> Rewards;
    std::vector<int> LevelRequire;
    std::string IconID;
    PLUME_FIELDS(ID, Exp, Rewards, LevelRequire, IconID)
};

/// A row of "Info_Max_Level": one chain. Its lists are texts separated by ",".
struct KeyValueMaxLevel {
    /// The chain's number.
    std::string Key;
    /// Its item ids in level order.
    std::string Value;
    /// Item ids or sprite names; for a dish, its appliance.
    std::string Source;
    int LevelThreshold = 0;
    std::string Cooking;
    /// For a dish, the ingredient of each level.
    std::string SourceCook;
    /// When not empty, the chain's panel has no cooking tab.
    std::string DropItem;

    int GetKeyToInt() const { return KeyValue{.Key = Key}.GetKeyToInt(); }
    PLUME_FIELDS(Key, Value, Source, LevelThreshold, Cooking, SourceCook, DropItem)
};

/// "Double_Bubble_Config": the chances of a bubble or a lucky gift after a merge.
struct DoubleBubbleConfig {
    int UnlockLevelID = 0;
    std::vector<std::string> NoneDropBubble;
    std::vector<int> BasePercent;
    std::vector<int> PerLevel;
    std::vector<int> Max;
    int Change209_4_1_Percent = 0;
    int LuckyGiftPercent = 0;
    int MainTaskRequiredPercent = 0;
    int MainTaskRequiredItemTypeIDPercent = 0;
    std::vector<int> GemBonus;
    std::vector<int> GemBonusMax;
    int MaxDoubleBubble = 0;
    /// The chain in `Key` is linked to the chain in `Value`.
    std::vector<KeyValue> LinkedItemTypeID;
    PLUME_FIELDS(UnlockLevelID, NoneDropBubble, BasePercent, PerLevel, Max, Change209_4_1_Percent, LuckyGiftPercent,
                 MainTaskRequiredPercent, MainTaskRequiredItemTypeIDPercent, GemBonus, GemBonusMax, MaxDoubleBubble,
                 LinkedItemTypeID)
};

/// A row of "Shop_Item_Config": an item that the six-item list may offer.
struct ShopItemConfig {
    std::string ID;
    std::vector<KeyValue> Cost;
    int Ads = 0;
    int Type_ID = 0;
    int LevelThreshold = 0;
    int Limit = 0;

    std::optional<KeyValue> GetCost(std::string_view costType) const;
    PLUME_FIELDS(ID, Cost, Ads, Type_ID, LevelThreshold, Limit)
};

/// A row of "DiscoveryRewards": what the first item of that level pays.
struct DiscoveryReward {
    int Level = 0;
    std::vector<KeyValue> Rewards;
    PLUME_FIELDS(Level, Rewards)
};

/// A row of "CollectionItemData".
struct CollectionTab {
    std::string TabName;
    int TabType = 0;
    std::vector<KeyValue> ItemChain;
    PLUME_FIELDS(TabName, TabType, ItemChain)
};

/// A row of "CollectionRewardData".
struct CollectionReward {
    std::string Item_ID;
    std::string Key;
    int Value = 0;
    PLUME_FIELDS(Item_ID, Key, Value)
};

struct ItemToSell {
    std::string itemId;
    int price = 0;
    float scale = 0;
    PLUME_FIELDS(itemId, price, scale)
};

/// "Item_To_Sell_Data": the items that the shop sells for gems.
struct ItemToSellData {
    std::vector<ItemToSell> ItemToSells;
    PLUME_FIELDS(ItemToSells)
};

/// "new_update": whether to tell the player of a newer version, and whether they may put it off.
struct NewUpdateData {
    bool show = false;
    bool obligatory = false;
    PLUME_FIELDS(show, obligatory)
};

/// "ab_test_iap": which of two looks each offer has.
struct ABTestIAPData {
    bool isStarterPack1New = false;
    bool isStarterPack2New = false;
    bool isRelaxCornerNew = false;
    PLUME_FIELDS(isStarterPack1New, isStarterPack2New, isRelaxCornerNew)
};

/// "version_data": the newest published version.
struct VersionApp {
    std::string androidVersion;
    std::string iosVersion;
    int RateUs = 1;
    std::vector<std::string> CheatIDs;

    /// Compares as many parts as `androidVersion` has, skipping its empty ones; a part that is missing or no number
    /// reads as 0.
    bool IsNewerThan(std::string_view appVersion) const;
    PLUME_FIELDS(androidVersion, iosVersion, RateUs, CheatIDs)
};

}  // namespace plume
