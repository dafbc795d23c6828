/*
 * Keeps the player's items in three lists of the save, the board, the inventory and the queue, and
 * answers what they hold or have room for. The lists are reached through GetGameData(), so the
 * first call may load the save. Changes to the queue and to the chest being unlocked are announced
 * by signals, while the board and inventory methods here change their lists silently.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"

namespace plume {
namespace {

// The predicate keeps a view of the id, so it must not outlive the caller's string. Bubbled or
// cobwebbed items do not match, so they count neither as stock nor as something an order can take.
auto IsPlain(std::string_view id) {
    return [id](const ItemPtr& item) { return item->ITEM_STATUS == ITEM_STATUS::NONE && item->ID == id; };
}

}  // namespace

// The removals take their record by value, since callers often pass the very element that goes.
// NOLINTBEGIN(performance-unnecessary-value-param)
void DataController::RemoveIngameItemData(ItemPtr record) {
    RemoveFirst(GetGameData().IIDOnBoard, record);
}

void DataController::RemoveItemInventory(ItemPtr record) {
    RemoveFirst(GetGameData().IIDInInventory, record);
}

void DataController::RemoveItemInQueue(ItemPtr record) {
    RemoveFirst(GetGameData().ListItemInQueue, record);
    queueChanged.Emit();
}
// NOLINTEND(performance-unnecessary-value-param)

int DataController::CountItem(std::string_view id) {
    return static_cast<int>(std::ranges::count_if(GetGameData().IIDOnBoard, IsPlain(id)));
}

// Answers null when no plain item has the id. The pointer is the board's own record, so it can be
// handed to RemoveIngameItemData().
ItemPtr DataController::GetRandomIngameItemData(std::string_view id) {
    std::vector<ItemPtr> plain;
    std::ranges::copy_if(GetGameData().IIDOnBoard, std::back_inserter(plain), IsPlain(id));
    return plain.empty() ? nullptr : random::Pick(plain);
}

bool DataController::CanPutItemInInventory() {
    return std::ssize(GetGameData().IIDInInventory) < GetGameData().InventorySlot;
}

// Does not test for room: CanPutItemInInventory() has to be asked first.
void DataController::AddItemInventory(ItemPtr record) {
    std::vector<ItemPtr>& stored = GetGameData().IIDInInventory;
    stored.push_back(std::move(record));
    // An exchange sort: the order it leaves equal items in is the one that players' saves have.
    for (size_t i = 0; i < stored.size(); ++i) {
        for (size_t j = i + 1; j < stored.size(); ++j) {
            // Equal items can still change places. With 2a, 2b, 1 the swap of 1 and 2a gives 1,
            // 2b, 2a, where a stable sort would give 1, 2a, 2b.
            if (GetItemValue(*stored[j]) < GetItemValue(*stored[i])) std::swap(stored[i], stored[j]);
        }
    }
}

int DataController::GetItemValue(const IngameItemData& record) {
    constexpr int kChainWeight = 1000;
    const ItemDataBase* row = GetItemDataBase(record.ID);
    // Chain 3 at level 5 is worth 3005, so chains stay together as long as levels are below 1000.
    // An item without a row is worth 0 and sorts to the front.
    return row != nullptr ? row->ItemTypeID * kChainWeight + row->ItemLevel : 0;
}

void DataController::AddItemInQueue(ItemPtr record, bool autoInit) {
    GetGameData().ListItemInQueue.push_back(std::move(record));
    // Without autoInit the listeners learn of the item only at the next notice.
    if (autoInit) queueChanged.Emit();
}

int DataController::CountItemInQueue() {
    return static_cast<int>(GetGameData().ListItemInQueue.size());
}

bool DataController::CanQueueItems(int64_t count) {
    return count >= 0 && CountItemInQueue() + count <= MAX_ITEMS_IN_QUEUE;
}

int DataController::GetCurrentUnlockItemLevel(int chain) {
    const KeyValue* reached = FindIf(GetGameData().CurrentUnlockItemLevel,
                                     [chain](const KeyValue& entry) { return ParseInt(entry.Key) == chain; });
    // A chain without an entry is at level 0; a key that is not a number matches no chain.
    return reached != nullptr ? reached->GetValueToInt() : 0;
}

void DataController::CheckGetReward(const std::string& itemId, int level) {
    if (Contains(DiscoveryList, itemId) && AddOnce(GetGameData().ListDiscoveryID, itemId)) {
        discoveryMade.Emit(itemId, level);
    }
}

bool DataController::CheckSaleItem(std::string_view id) const {
    for (int slot = 0; slot < pref_key::kSaleSlots; ++slot) {
        if (prefs::GetString(pref_key::SaleItem(slot)) == id) return true;
    }
    return false;
}

void DataController::RemoveListBubbleID(std::string_view id) {
    RemoveFirst(listBubbleID, id);
}

bool DataController::IsContainInListBubbleID(std::string_view id) const {
    return Contains(listBubbleID, id);
}

void DataController::SetCurrentUnlockChest(std::string instanceId) {
    GetGameData().CurrentUnlockChest = std::move(instanceId);
    // Listeners receive true when no chest is being unlocked.
    chestsCanOpenChanged.Emit(GetGameData().CurrentUnlockChest.empty());
}

void DataController::CheckCurrentUnlockChest(std::string_view instanceId) {
    if (GetGameData().CurrentUnlockChest == instanceId) SetCurrentUnlockChest("");
}

}  // namespace plume
