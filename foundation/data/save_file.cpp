#include "foundation/data/save_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/platform/files.h"
#include "game_services/utils.h"

namespace plume::save_file {
namespace {

// Far beyond anything that play can reach, yet safe to add to, multiply and build a cell for each.
constexpr int kMaxLevel = 10'000;
constexpr int kMaxSlots = 1'000;
constexpr int kMaxCount = 100'000;
/// Any stamp this close to now leaves a difference that fits an `int`.
constexpr double kMaxStampDistance = 2e9;
/// Far longer than any id that a support mail should carry.
constexpr size_t kMaxUserIdLength = 256;
/// Ten times what gifts may fill the queue with, yet small enough for a save to stay quick.
constexpr size_t kMaxItemsInQueue = 5'000;
/// Many times the orders, the items and the lessons there are, with room for those of later tables.
constexpr size_t kMaxDoneOrders = 10'000;
constexpr size_t kMaxDiscoveries = kMaxDoneOrders;
constexpr size_t kMaxLessons = 1'000;
/// Of any other list, such as the chains, the furniture, the currencies, the daily tasks and the first drops: many
/// times what the tables hold.
constexpr size_t kMaxEntries = 1'000;
/// An item's countdowns, cooking times and slots, a family's first drops and a piece's skins: many times the longest
/// row.
constexpr size_t kMaxPerRow = 100;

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

/// Beyond its bound, the newest are dropped: what the player earned first stays.
template <class T>
void KeepAtMost(std::vector<T>& list, size_t most, std::string_view what) {
    if (list.size() <= most) return;
    log::Warning("The save's {} holds {} entries; {} beyond the first {} are dropped", what, list.size(),
                 list.size() - most, most);
    list.resize(most);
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
        KeepAtMost(*countdowns, kMaxPerRow, "countdowns");
    }
    KeepAtMost(item.CookingTime, kMaxPerRow, "cooking times");
    KeepAtMost(item.Type8SlotIDs, kMaxPerRow, "slots");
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
    // One item in two places would be two items: the board's is kept, then the inventory's.
    std::set<std::string> instances;
    for (auto* list : {&data.IIDOnBoard, &data.IIDInInventory, &data.ListItemInQueue}) {
        std::erase_if(*list, [&instances](const ItemPtr& item) {
            if (item->InstanceID.empty() || instances.insert(item->InstanceID).second) return false;
            log::Warning("The saved item {} is there twice; one is dropped", item->InstanceID);
            return true;
        });
    }
    for (const auto* list : {&data.IIDOnBoard, &data.IIDInInventory, &data.ListItemInQueue}) {
        for (const ItemPtr& item : *list) RepairItem(*item);
    }
}

/// What the inventory cannot hold waits in the queue, as an item off the board does.
void RepairInventory(GameData& data) {
    const auto slots = static_cast<size_t>(data.InventorySlot);
    if (data.IIDInInventory.size() <= slots) return;
    log::Warning("The save's inventory holds {} items in {} slots; the rest join the queue", data.IIDInInventory.size(),
                 slots);
    for (auto item = data.IIDInInventory.begin() + static_cast<ptrdiff_t>(slots); item != data.IIDInInventory.end();
         ++item) {
        (*item)->Point = {};
        (*item)->ITEM_STATUS = ITEM_STATUS::NONE;
        data.ListItemInQueue.push_back(*item);
    }
    data.IIDInInventory.resize(slots);
}

/// Each id once, in the order first seen. An id that the tables lack is kept: a later table may have it again.
void KeepOnce(std::vector<std::string>& ids, size_t most, std::string_view what) {
    std::set<std::string> seen;
    std::vector<std::string> once;
    for (std::string& id : ids) {
        if (seen.insert(id).second) once.push_back(std::move(id));
    }
    if (once.size() < ids.size())
        log::Warning("Dropped {} repeated entries from the save's {}", ids.size() - once.size(), what);
    ids = std::move(once);
    KeepAtMost(ids, most, what);
}

void Repair(GameData& data) {
    RepairItems(data);
    RepairStamps({&data.EnergyTimeStamp, &data.unlimitedEnergyTimeStamp, &data.SaveTime, &data.AdsSpeedUpTimeStamp});

    KeepWithin(data.Level, 0, kMaxLevel, "level");
    KeepWithin(data.Day, 1, kMaxLevel, "day");
    KeepWithin(data.InventorySlot, 0, kMaxSlots, "inventory size");
    RepairInventory(data);
    if (data.ListItemInQueue.size() > kMaxItemsInQueue) {
        std::map<std::string, int> dropped;
        for (auto item = data.ListItemInQueue.begin() + kMaxItemsInQueue; item != data.ListItemInQueue.end(); ++item)
            ++dropped[(*item)->ID];
        std::string list;
        for (const auto& [id, count] : dropped) list += fmt::format("{}{} × {}", list.empty() ? "" : ", ", count, id);
        log::Warning("The save's reward queue holds {} items; dropped beyond the first {}: {}",
                     data.ListItemInQueue.size(), kMaxItemsInQueue, list);
        data.ListItemInQueue.resize(kMaxItemsInQueue);
    }
    KeepOnce(data.DoneTasks, kMaxDoneOrders, "done orders");
    KeepOnce(data.CheckFADoneTasks, kMaxDoneOrders, "checked orders");
    KeepOnce(data.Tutorials, kMaxLessons, "lessons");
    KeepOnce(data.ListDiscoveryID, kMaxDiscoveries, "discoveries");
    KeepAtMost(data.CurrentTasks, kMaxDoneOrders, "current orders");
    KeepAtMost(data.ListInitItemIDs, kMaxEntries, "first drops");
    for (InitItemIDs& drops : data.ListInitItemIDs) KeepAtMost(drops.DropIDs, kMaxPerRow, "first drops");
    KeepAtMost(data.decorationStates, kMaxEntries, "furniture");
    for (DecorationState& state : data.decorationStates) KeepAtMost(state.skins, kMaxPerRow, "skins");
    KeepAtMost(data.collectibles, kMaxEntries, "currencies");
    if (data.userID.size() > kMaxUserIdLength) {
        log::Warning("The save's user id of {} bytes is dropped", data.userID.size());
        data.userID.clear();
    }
    KeepWithin(data.unlimitedEnergyTime, 0, INT_MAX, "unlimited energy");
    KeepWithin(data.BuyEnergyByGem, 0, kMaxCount, "energy purchase count");
    KeepWithin(data.DailyMissionMilstone, 0, kMaxCount, "mission chest count");
    for (Collectible& currency : data.collectibles) KeepWithin(currency.amount, 0, INT_MAX, "currency amount");

    const auto countsByNumber = [](const KeyValue& entry) { return IsCount(entry.Key) && IsCount(entry.Value); };
    KeepSound(data.CurrentUnlockItemLevel, "item levels", countsByNumber);
    KeepAtMost(data.CurrentUnlockItemLevel, kMaxEntries, "item levels");
    KeepSound(data.ListDailyMission, "missions", countsByNumber);
    KeepAtMost(data.ListDailyMission, kMaxEntries, "missions");
    KeepSound(data.ListCurrentDailyTasks, "daily tasks", [](const KeyValue& entry) {
        const auto start = ParseDouble(entry.Value);
        return start && IsPlausibleStamp(*start);
    });
    KeepAtMost(data.ListCurrentDailyTasks, kMaxEntries, "daily tasks");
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

void ExpectReadable(const std::string& path) {
    if (const auto why = files::WhyUnreadable(path))
        throw std::runtime_error("cannot read the save " + path + ": " + *why);
}

std::optional<std::string> Read(const std::string& path) {
    ExpectReadable(path);
    if (!files::Exists(path)) return std::nullopt;
    if (auto content = files::Read(path, kMostBytes)) return content;
    if (const auto size = files::SizeOf(path); size && *size > kMostBytes)
        throw json::Error(fmt::format("the file holds {} bytes, more than any save", *size));
    ExpectReadable(path);  // it changed in between
    throw std::runtime_error("cannot read the save " + path);
}

std::string_view Excerpt(std::string_view content) {
    return content.substr(0, kReportedBytes);
}

void SetAside(const std::string& path) {
    files::SetAside(path, kRejectedSuffix, kRejectedKept);
}

std::vector<std::string> SetAsideFiles(const std::string& path) {
    return files::SetAsideFiles(path, kRejectedSuffix);
}

}  // namespace plume::save_file
