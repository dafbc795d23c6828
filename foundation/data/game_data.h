#pragma once

#include "engine/core/clock.h"
#include "foundation/data/decoration_state.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

/// How much the player has of one currency.
struct Collectible {
    static constexpr int kGold = 1000000;
    static constexpr int kGem = 2000000;
    static constexpr int kEnergy = 3000000;
    static constexpr int kExp = 4000000;

    int id = 0;
    int amount = 0;
    PLUME_FIELDS(id, amount)
};

/// "collectible_data": what a new game starts with.
struct Collectibles {
    std::vector<Collectible> collectibles;
    PLUME_FIELDS(collectibles)
};

/// A row of "First_Drops_Data": what a family of producers drops first. The board uses it up.
struct InitItemIDs {
    /// "chain_kind".
    std::string ItemIDRoots;
    std::vector<std::string> DropIDs;
    PLUME_FIELDS(ItemIDRoots, DropIDs)
};

/// The save: the player's whole state. Stamps are seconds since 2000-01-01 of the local clock.
struct GameData {
    static constexpr int MAX_ENERGY = 100;

    std::vector<ItemPtr> IIDOnBoard;
    /// Sorted by chain, then level.
    std::vector<ItemPtr> IIDInInventory;
    std::vector<InitItemIDs> ListInitItemIDs;
    std::vector<ItemPtr> ListItemInQueue;
    std::vector<std::string> CurrentTasks;
    std::vector<std::string> DoneTasks;
    /// The current orders that could be served when last tested.
    std::vector<std::string> CheckFADoneTasks;
    /// Chain to the highest level reached.
    std::vector<KeyValue> CurrentUnlockItemLevel;
    std::vector<std::string> Tutorials;
    std::vector<DecorationState> decorationStates;
    std::vector<Collectible> collectibles;
    std::vector<std::string> ListDiscoveryID;
    /// Task id to the stamp of its start.
    std::vector<KeyValue> ListCurrentDailyTasks;
    /// Mission id to its progress; "-1" once claimed.
    std::vector<KeyValue> ListDailyMission;
    double EnergyTimeStamp = Time().LocalNow();
    double unlimitedEnergyTimeStamp = 0;
    /// The seconds that were left at that stamp.
    int unlimitedEnergyTime = 0;
    int Level = 1;
    int Day = 1;
    int InventorySlot = 3;
    double SaveTime = 0;
    std::string userID;
    /// The instance id of the chest being unlocked.
    std::string CurrentUnlockChest;
    int PlayerTier = 0;
    double AdsSpeedUpTimeStamp = 0;
    float user_iap_value = 0;
    /// Today's purchases.
    int BuyEnergyByGem = 0;
    /// Today's claimed chests.
    int DailyMissionMilstone = 0;

    void ResetListDailyMission() { ListDailyMission.clear(); }

    PLUME_FIELDS(IIDOnBoard, IIDInInventory, ListInitItemIDs, ListItemInQueue, CurrentTasks, DoneTasks,
                 CheckFADoneTasks, CurrentUnlockItemLevel, Tutorials, decorationStates, collectibles, ListDiscoveryID,
                 ListCurrentDailyTasks, ListDailyMission, EnergyTimeStamp, unlimitedEnergyTimeStamp,
                 unlimitedEnergyTime, Level, Day, InventorySlot, SaveTime, userID, CurrentUnlockChest, PlayerTier,
                 AdsSpeedUpTimeStamp, user_iap_value, BuyEnergyByGem, DailyMissionMilstone)
};

}  // namespace plume
