#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/core/single_instance.h"
#include "foundation/data/game_data.h"
#include "foundation/data/table.h"
#include "foundation/data/table_rows.h"
#include "foundation/time/timer.h"
#include "game_services/utils.h"

namespace plume {

/// The one owner of the player's state and of the balance tables. Everything reads and changes the state through it,
/// and nothing reaches the disk until someone calls `SaveData`. Lookups answer null for an id without a row.
class DataController : public SingleInstance<DataController>, public ITimer {
public:
    /// Seconds for each unit of energy that comes back, and where it stops coming.
    static constexpr int ENERGY_COOLDOWN = 120;
    static constexpr int ENERGY_MAX = GameData::MAX_ENERGY;
    /// What the reward queue holds at most before a gift is refused.
    static constexpr int MAX_ITEMS_IN_QUEUE = 500;
    static constexpr std::array<std::string_view, 12> LANGUAGE = {"English",  "French",  "Indonesian", "German",
                                                                  "Spanish",  "Italian", "Chinese",    "Korean",
                                                                  "Japanese", "Russian", "Portuguese", "Vietnamese"};
    static constexpr std::array<std::string_view, 12> LANGUAGE_CODE = {"EN", "FR", "ID", "DE", "ES", "IT",
                                                                       "CN", "KR", "JP", "RU", "PT", "VN"};

    // What the screens connect to.

    /// The board should show the queue's next item.
    Signal<> queueChanged;
    /// Whether chests may start to unlock, which they may while no other is.
    Signal<bool> chestsCanOpenChanged;
    /// An item was made for the first time: its id and its level.
    Signal<const std::string&, int> discoveryMade;
    /// An order takes this item: the info bar lets go of it and the board destroys it.
    Signal<const ItemPtr&> itemServed;
    /// The board should mark anew the items that orders and daily tasks ask for.
    Signal<> wantedItemsChanged;
    /// A pack has added a slot to the inventory.
    Signal<> inventorySlotAdded;
    /// The save could not be written, where the one before could, or at its first try: the disk may be full. Each
    /// later save tries again.
    Signal<> savingFailed;

    // Loading and saving.

    /// Reads the tables and the save, then lets the decorations, the player classes and the ad counters load.
    void LoadData(bool loadSceneDeco);
    /// Loads the save, falling back on the backup and then on a new game, and catches up with the time away.
    void LoadLocalData();
    /// A failed write is logged and leaves the old file. `postData` also asks for an upload.
    void SaveData(bool postData = false);
    /// The last save could not be written.
    bool IsSavingFailing() const { return isSavingFailing_; }
    /// Loads the save first if need be.
    GameData& GetGameData();
    /// A valid record becomes the backup; for any other the backup takes over and the answer is false.
    bool CheckDataValid();
    /// False when there was no usable backup, and a new game was made instead.
    bool ResetGameDataFromBackUp();
    /// Makes and saves a new game.
    void ResetData();
    /// The ids of the items on the board, in the inventory and in the queue; before a save is loaded, those of the
    /// save on disk (or its backup), and none when neither can be read.
    std::vector<std::string> HeldItemIds();
    /// The player's level, read in the same way; nothing for a new game.
    std::optional<int> HeldLevel();

    // Tables. Items, levels and chains are read when first asked for.

    void PrepareGameData();
    void LoadVersiondata();
    /// False when a newer version is published.
    bool CheckVersion() const;
    const Table<ItemDataBase>& ItemDataBases();
    const Table<PlayerLevelData, int>& PlayerLevelDatas();
    const Table<KeyValueMaxLevel, int>& ListInfoMaxLevel();
    const ItemDataBase* GetItemDataBase(const std::string& id) { return ItemDataBases().Find(id); }
    const PlayerLevelData* GetPlayerLevelData(int level) { return PlayerLevelDatas().Find(level); }
    const KeyValueMaxLevel* GetInfoMaxLevel(int chain) { return ListInfoMaxLevel().Find(chain); }
    const GameTask* GetGameTaskData(const std::string& id) const { return ListGameTasks.Find(id); }
    const CollectionReward* GetCollectionReward(const std::string& id) const { return listCollectionReward.Find(id); }
    const DiscoveryReward* GetDiscoveryReward(int level) const;
    const MilestonesData* GetCurrentMilestonesData() { return MilestonesDatas.Find(GetGameData().Day); }
    /// The chain's top level; 0 for a chain without a row.
    int GetMaxLevelItemWithID(int chain);
    std::vector<int> GetListLinkedItemTypeID(int chain) const;

    Table<GameTask> ListGameTasks;
    Table<MilestonesData, int> MilestonesDatas;
    Table<CollectionReward> listCollectionReward;
    std::vector<CollectionTab> ListCollectionTab;
    std::vector<std::string> DiscoveryList;
    std::vector<DiscoveryReward> DiscoveryRewards;
    std::vector<ShopItemConfig> itemsConfig;
    plume::DoubleBubbleConfig DoubleBubbleConfig;
    plume::ItemToSellData ItemToSellData;
    NewUpdateData newUpdateData;
    ABTestIAPData abTestIAPData;
    VersionApp version;

    // Currencies. These neither report nor save (see `Earn` and `Spend`); sums stop at the ends of an `int`.

    /// Adds an empty entry when the save has none.
    Collectible& GetCollectibleById(int id);
    int Gold() { return GetCollectibleById(Collectible::kGold).amount; }
    int Gem() { return GetCollectibleById(Collectible::kGem).amount; }
    int Energy() { return GetCollectibleById(Collectible::kEnergy).amount; }
    int EXP() { return GetCollectibleById(Collectible::kExp).amount; }
    void SetGold(int value) { GetCollectibleById(Collectible::kGold).amount = value; }
    void SetGem(int value) { GetCollectibleById(Collectible::kGem).amount = value; }
    void SetEXP(int value) { GetCollectibleById(Collectible::kExp).amount = value; }
    /// Dropping from a full bar starts the wait for the next unit.
    void SetEnergy(int value);
    void AddGold(int value);
    void AddGem(int value);
    /// Spending is free during unlimited energy, and otherwise credits its daily mission.
    void AddEnergy(int value, bool UpdateUI);

    bool IsUnlimitedEnergy();
    /// The whole seconds since `UnlimitedEnergyTimeStamp`, never below 0.
    int CalculateTimePassUnlimitedEnergy();
    void AddUnlimitedEnergy(int minutes);
    int UnlimitedEnergyDuration() { return GetGameData().unlimitedEnergyTime; }
    void SetUnlimitedEnergyDuration(int seconds);
    double UnlimitedEnergyTimeStamp() { return GetGameData().unlimitedEnergyTimeStamp; }
    void SetUnlimitedEnergyTimeStamp(double stamp) { GetGameData().unlimitedEnergyTimeStamp = stamp; }

    // Board, inventory and reward queue.

    void RemoveIngameItemData(ItemPtr record);
    /// These two see only plain items on the board.
    int CountItem(std::string_view id);
    ItemPtr GetRandomIngameItemData(std::string_view id);
    bool CanPutItemInInventory();
    void AddItemInventory(ItemPtr record);
    void RemoveItemInventory(ItemPtr record);
    /// What the inventory is sorted by.
    int GetItemValue(const IngameItemData& record);
    void AddItemInQueue(ItemPtr record, bool autoInit);
    void RemoveItemInQueue(ItemPtr record);
    int CountItemInQueue();
    /// Whether the queue has room for that many more items.
    bool CanQueueItems(int64_t count);
    /// The highest level of the chain that the player has made; 0 when none.
    int GetCurrentUnlockItemLevel(int chain);
    /// Shows the discovery reward the first time that a listed item is made.
    void CheckGetReward(const std::string& itemId, int level);
    /// Whether the shop's six-item list offers it.
    bool CheckSaleItem(std::string_view id) const;

    void CheckCanDropBubble() { CanDropBubble = Level() >= DoubleBubbleConfig.UnlockLevelID; }
    void AddListBubbleID(std::string id) { listBubbleID.push_back(std::move(id)); }
    void RemoveListBubbleID(std::string_view id);
    bool IsContainInListBubbleID(std::string_view id) const;
    void SetCurrentUnlockChest(std::string instanceId);
    /// Call when a chest leaves the board.
    void CheckCurrentUnlockChest(std::string_view instanceId);

    // Level and orders. Whoever finishes an order pays it, credits its mission and saves.

    int Level() { return GetGameData().Level; }
    void SetLevel(int level);
    /// The share of the level's orders that are done; 0 on a level without any.
    float GetTaskLevelProgress();
    /// Never on a level without orders, such as the last.
    bool AreAllOrdersDone() { return GetTaskLevelProgress() == 1; }
    bool CanLevelUp();
    const GameTask* GetCurrentTaskData(std::string_view id) const;
    bool IsDoneTask(std::string_view id);
    bool IsInCurrentTask(std::string_view id);
    void AddGameDataCurrentTask(std::string id) { GetGameData().CurrentTasks.push_back(std::move(id)); }
    /// Whether the order can be served now; the answer is noted in `CheckFADoneTasks`.
    bool IsCompleteTask(const std::string& id);
    void AddCheckFADoneTasks(std::string_view id);
    void RemoveCheckFADoneTasks(std::string_view id);
    bool TaskConditionContainItem(std::string_view itemId) const;
    /// Takes what an order or a daily task asks for off the board, each item chosen at random.
    void TakeTaskItems(const GameTask& task);
    /// Takes the order's items and finishes it.
    void OnFinishTask(const GameTask& task);
    void OnFastFinishTask(const GameTask& task);
    void ReSetListGameCurrentTasks();
    /// Makes current the level's orders that are neither current nor done.
    void ReCheckGameTask();

    std::vector<const GameTask*> ListGameCurrentTasks;

    // Tutorials.

    bool IsDoneTutorial(std::string_view id);
    /// Saves at once, so that an interrupted tutorial never repeats.
    void AddDoneTutorial(std::string_view id);

    static double ConvertToUnixTime(DateTime date) { return zuno::Utils::ConvertToUnixTime(date); }
    static DateTime ConvertFromUnixTime(double stamp) { return zuno::Utils::ConvertFromUnixTime(stamp); }

    void OnTick() override;

    // Kept for this run only.

    bool CanDropBubble = false;
    /// A pop-up is open.
    bool showPopup = false;
    bool inventoryShow = false;
    /// How many times the next level-up pays.
    int x2Rewards = 1;
    /// The restaurant has not yet made its first pop-up check of the run.
    bool FirstCheckOpen = true;
    /// The items in bubbles now, so that none is offered twice at once.
    std::vector<std::string> listBubbleID;
    bool shouldPostData = false;
    double postDataTimeStamp = 0;

    std::string KEY;
    std::string dataPath;
    std::string dataPathBackUp;

private:
    /// The save on disk (or its backup), before it is loaded.
    std::optional<GameData> HeldGame() const;
    void OnRegistration() override;
    void OnCreate() override;

    void LoadMainFile();
    /// Reports what is missing, if anything.
    bool HasBoardAndLevel();
    /// The backup can be read, and has a board and a level.
    bool HasPlayableBackUp() const;
    void ApplyOfflineEnergy();
    void CatchUpDailyData();
    void RaiseLevelGuard();
    void ResetLevelGuard();
    bool MeetsRequirements(const GameTask& task);
    void MakeCurrent(const GameTask& task);

    std::optional<GameData> gameData;
    bool isSavingFailing_ = false;
    Table<ItemDataBase> items_;
    Table<PlayerLevelData, int> levels_;
    Table<KeyValueMaxLevel, int> chains_;
};

inline DataController& Data() {
    return DataController::Instance();
}

}  // namespace plume
