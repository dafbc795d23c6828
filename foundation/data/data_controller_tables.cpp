/*
 * Turns the texts supplied by Firebase into the game's tables, and looks into the save files
 * without loading them. PrepareGameData() fills one group of tables together, while the item,
 * level and chain tables are read when first asked for. HeldItemIds() and HeldLevel() use the
 * loaded game if there is one and otherwise decode a file through HeldGame(), which leaves
 * gameData empty and so does not set off the loading.
 */
#include <filesystem>
#include <set>

#include "bridges/firebase_service_controller.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/save_file.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

// The type of the member chooses how the text is parsed, and its former content is replaced.
template <class Record>
void Read(Record& record, const TableText& text) {
    record = text.As<Record>();
}

// For tables that are searched by key: the member pointer names the field under which each row is
// filed.
template <class Row, class Key>
void Append(Table<Row, Key>& table, const TableText& text, Key Row::*key) {
    table.Append(text.As<std::vector<Row>>(), [key](const Row& row) { return row.*key; });
}

}  // namespace

void DataController::PrepareGameData() {
    const FirebaseServiceController& source = Firebase();
    Read(ItemToSellData, source.GetItemToSellData());
    // GetGameData() takes this table being read as the sign that the preparation has run.
    Append(ListGameTasks, source.GetTaskData(), &GameTask::TaskID);
    Read(DoubleBubbleConfig, source.GetDoubleBubbleConfig());
    Append(MilestonesDatas, source.GetMilestonesData(), &MilestonesData::ID);
    Read(DiscoveryList, source.GetDiscoveryList());
    Read(DiscoveryRewards, source.GetDiscoveryRewards());
    Read(newUpdateData, source.GetNewUpdateData());
    Read(abTestIAPData, source.GetABTestIAPData());
    Read(itemsConfig, source.GetShopItemConfig());
    Read(ListCollectionTab, source.GetCollectionTabData());
    // Emptied first, because the call below adds rows instead of replacing them.
    listCollectionReward = {};
    Append(listCollectionReward, source.GetCollectionRewardbData(), &CollectionReward::Item_ID);
    DailyTasks().PrepareGameData();
}

void DataController::LoadVersiondata() {
    Read(version, Firebase().GetVersionApp());
}

// Compares with what LoadVersiondata() has read, so that has to run first.
bool DataController::CheckVersion() const {
    return !version.IsNewerThan(device::AppVersion());
}

// Tries the main file, then the backup, and answers the first that decodes. It does not ask
// whether the game is playable, and it moves or changes no file.
std::optional<GameData> DataController::HeldGame() const {
    for (const std::string& path : {dataPath, dataPathBackUp}) {
        std::error_code error;
        // The error code form reports a failed look at the path without throwing, and the path is
        // passed over.
        if (!std::filesystem::is_regular_file(path, error)) continue;
        try {
            if (const auto content = files::Read(path)) return save_file::Decode(*content, KEY);
        } catch (const std::exception& damaged) {
            // Its loading will say so again, and set it aside.
            log::Debug("{} cannot be read ahead: {}", path, damaged.what());
        }
    }
    return std::nullopt;
}

std::vector<std::string> DataController::HeldItemIds() {
    const auto idsOf = [](const GameData& data) {
        // The set drops repeats, so an item that lies on the board and in the queue is named once,
        // and the ids come out sorted.
        std::set<std::string> ids;
        for (const auto* list : {&data.IIDOnBoard, &data.IIDInInventory, &data.ListItemInQueue}) {
            for (const ItemPtr& record : *list) {
                if (record != nullptr) ids.insert(record->ID);
            }
        }
        return std::vector<std::string>(ids.begin(), ids.end());
    };
    // The loaded game goes first, since it may have moved on from the file.
    if (gameData) return idsOf(*gameData);
    const std::optional<GameData> held = HeldGame();
    return held ? idsOf(*held) : std::vector<std::string>();
}

// Empty when no game is loaded and neither file can be decoded, which is different from a game at
// level 1.
std::optional<int> DataController::HeldLevel() {
    if (gameData) return gameData->Level;
    const std::optional<GameData> held = HeldGame();
    return held ? std::optional(held->Level) : std::nullopt;
}

const Table<ItemDataBase>& DataController::ItemDataBases() {
    if (!items_.IsRead()) Append(items_, Firebase().GetItemData(), &ItemDataBase::ID);
    return items_;
}

const Table<PlayerLevelData, int>& DataController::PlayerLevelDatas() {
    if (!levels_.IsRead()) Append(levels_, Firebase().GetLevelData(), &PlayerLevelData::Level);
    return levels_;
}

const Table<KeyValueMaxLevel, int>& DataController::ListInfoMaxLevel() {
    if (!chains_.IsRead()) {
        // A row whose key is not a number is filed under -1 and does not stop the rest from being
        // read.
        chains_.Append(Firebase().GetInfoMaxLevel().As<std::vector<KeyValueMaxLevel>>(),
                       [](const KeyValueMaxLevel& row) { return ParseInt(row.Key).value_or(-1); });
    }
    return chains_;
}

const DiscoveryReward* DataController::GetDiscoveryReward(int level) const {
    return FindBy(DiscoveryRewards, &DiscoveryReward::Level, level);
}

int DataController::GetMaxLevelItemWithID(int chain) {
    const KeyValueMaxLevel* row = GetInfoMaxLevel(chain);
    // The level is the part after the last underscore: "3_12" gives 12. A missing row or a part
    // that is not a number gives 0.
    return row != nullptr ? ParseInt(Split(row->Value, '_').back()).value_or(0) : 0;
}

// Searches the links backwards, from value to key. With 4 to 7, 5 to 7 and 6 to 8, chain 7 gives 4
// and 5.
std::vector<int> DataController::GetListLinkedItemTypeID(int chain) const {
    std::vector<int> linked;
    for (const KeyValue& link : DoubleBubbleConfig.LinkedItemTypeID) {
        const std::optional<int> key = ParseInt(link.Key);
        if (key && ParseInt(link.Value) == chain) linked.push_back(*key);
    }
    return linked;
}

}  // namespace plume
