#include "foundation/data/save_file.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "game_services/utils.h"

namespace plume::save_file {
namespace {

// Far beyond anything that play can reach, yet safe to add to, multiply and build a cell for each.
constexpr int kMaxLevel = 10'000;
constexpr int kMaxSlots = 1'000;
constexpr int kMaxCount = 100'000;
/// Any stamp this close to now leaves a difference that fits an `int`.
constexpr double kMaxStampDistance = 2e9;

void KeepWithin(int& number, int min, int max, std::string_view what) {
    if (number >= min && number <= max) return;
    log::Warning("The save's {} of {} is out of range", what, number);
    number = std::clamp(number, min, max);
}

bool IsPlausibleStamp(double stamp) {
    return std::abs(stamp - Time().LocalNow()) <= kMaxStampDistance;
}

void RepairStamps(std::initializer_list<double*> stamps) {
    for (double* stamp : stamps) {
        if (IsPlausibleStamp(*stamp)) continue;
        log::Warning("The save's stamp {} is out of range", *stamp);
        *stamp = 0;
    }
}

bool IsCount(const std::string& text) {
    const auto count = ParseInt(text);
    return count && *count >= -1 && *count <= kMaxCount;
}

void KeepSound(std::vector<KeyValue>& list, std::string_view what, bool (*isSound)(const KeyValue&)) {
    const size_t dropped = std::erase_if(list, [isSound](const KeyValue& entry) { return !isSound(entry); });
    if (dropped > 0) log::Warning("Dropped {} unreadable entries from the save's {}", dropped, what);
}

void RepairItem(IngameItemData& item) {
    if (item.ITEM_STATUS < ITEM_STATUS::NONE || item.ITEM_STATUS > ITEM_STATUS::LOCK_LVL_27) {
        log::Warning("The saved item {} has an unknown status", item.ID);
        item.ITEM_STATUS = ITEM_STATUS::NONE;
    }
    for (int* count :
         {&item.CurrentItemCanMagic, &item.Stack, &item.CurrentItemCandrop, &item.CurrentSubTypeItemCandrop}) {
        KeepWithin(*count, 0, kMaxCount, "item stock");
    }
    KeepWithin(item.UnlockStart, IngameItemData::kUnlockNotStarted, IngameItemData::kUnlocked, "unlock state");
    RepairStamps({&item.DropItemTimeStamp, &item.CookItemTimeMax, &item.CookItemTimeStamp, &item.SubTypeDropTimeStamp,
                  &item.BubbleTimeStamp, &item.InInventoryTimeStamp});
    // A shortened list is copied afresh from the item's row at its next drop.
    for (auto* countdowns : {&item.DropItemPoint, &item.SubTypeDropPoint}) {
        KeepSound(*countdowns, "countdowns", [](const KeyValue& entry) { return ParseInt(entry.Value).has_value(); });
    }
}

void RepairItems(GameData& data) {
    std::erase_if(data.IIDOnBoard, [&data](const ItemPtr& item) {
        if (item->Point.IsOnBoard()) return false;
        log::Warning("The saved item {} lies off the board at {}; it joins the queue", item->ID,
                     item->Point.ToString());
        item->Point = {};
        item->ITEM_STATUS = ITEM_STATUS::NONE;
        data.ListItemInQueue.push_back(item);
        return true;
    });
    for (const auto* list : {&data.IIDOnBoard, &data.IIDInInventory, &data.ListItemInQueue}) {
        for (const ItemPtr& item : *list) RepairItem(*item);
    }
}

void Repair(GameData& data) {
    RepairItems(data);
    RepairStamps({&data.EnergyTimeStamp, &data.unlimitedEnergyTimeStamp, &data.SaveTime, &data.AdsSpeedUpTimeStamp});

    KeepWithin(data.Level, 0, kMaxLevel, "level");
    KeepWithin(data.Day, 1, kMaxLevel, "day");
    KeepWithin(data.InventorySlot, 0, kMaxSlots, "inventory size");
    KeepWithin(data.unlimitedEnergyTime, 0, INT_MAX, "unlimited energy");
    KeepWithin(data.BuyEnergyByGem, 0, kMaxCount, "energy purchase count");
    KeepWithin(data.DailyMissionMilstone, 0, kMaxCount, "mission chest count");
    for (Collectible& currency : data.collectibles) KeepWithin(currency.amount, 0, INT_MAX, "currency amount");

    const auto countsByNumber = [](const KeyValue& entry) { return IsCount(entry.Key) && IsCount(entry.Value); };
    KeepSound(data.CurrentUnlockItemLevel, "item levels", countsByNumber);
    KeepSound(data.ListDailyMission, "missions", countsByNumber);
    KeepSound(data.ListCurrentDailyTasks, "daily tasks", [](const KeyValue& entry) {
        const auto start = ParseDouble(entry.Value);
        return start && IsPlausibleStamp(*start);
    });
}

}  // namespace

std::string Encode(const GameData& data, std::string_view key) {
    return zuno::Utils::XOROperator(ToJson(data), key);
}

GameData Decode(std::string_view content, std::string_view key) {
    auto data = FromJson<GameData>(zuno::Utils::XOROperator(content, key));
    Repair(data);
    return data;
}

}  // namespace plume::save_file
