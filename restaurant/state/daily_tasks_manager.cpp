/*
 * Groups the unlocked pool rows by item type, picks at most one row from each group and saves it
 * as a task id with its start time. Serving a task, or letting it run out, swaps its entry for a
 * row of the same type one set up or down. What the main orders ask for decides which rows fit, so
 * those lists are rebuilt at the start of every draw.
 */
#include "restaurant/state/daily_tasks_manager.h"

#include <algorithm>

#include "bridges/firebase_service_controller.h"
#include "engine/core/random.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/time/global_timer.h"
#include "restaurant/state/daily_missions_controller.h"

namespace plume {
namespace {

constexpr size_t kMaxCurrentTasks = 6;
constexpr int kEasiestSet = 1;
constexpr int kHardestSet = 12;

/// The day starts a few sets below the hardest one unlocked.
int StartingSet(int highestUnlocked) {
    constexpr int kLeastBelow = 3;
    constexpr int kMostBelow = 5;
    // With 5 as the highest set, 5 - 5 = 0 falls below the easiest, so 1 is returned without a
    // random step. From 6 up, even the largest step lands on set 1 or above.
    if (highestUnlocked - kMostBelow < kEasiestSet) return kEasiestSet;
    return highestUnlocked - random::Between(kLeastBelow, kMostBelow);
}

std::vector<KeyValue>& CurrentEntries() {
    return Data().GetGameData().ListCurrentDailyTasks;
}

// The value holds the start time, which CheckDailyTaskTimeOut later subtracts from the present.
KeyValue StartingNow(const DailyGameTask& task) {
    return {task.GameTask.TaskID, NumberText(Timer().GetUnixTimeStampNow())};
}

}  // namespace

void DailyTasksManager::PrepareGameData() {
    // A pool that has been read is left alone, so a second call does not append the same rows
    // again.
    if (ListDailyGameTask.IsRead()) return;
    ListDailyGameTask.Append(Firebase().GetDailygameTask().As<std::vector<DailyGameTask>>(),
                             [](const DailyGameTask& row) { return row.GameTask.TaskID; });
}

bool DailyTasksManager::DailyTaskConditionContainItem(std::string_view itemID) const {
    return std::ranges::any_of(CurrentEntries(), [&](const KeyValue& entry) {
        const DailyGameTask* task = GetDailyGameTaskData(entry.Key);
        // An entry whose id is not in the pool asks for nothing.
        return task != nullptr && task->GameTask.AsksFor(itemID);
    });
}

// Keeps two lists because the tests differ: a task is turned down when a condition shares an item
// type with an order, while DrawFrom looks for rewards that are the exact item.
void DailyTasksManager::SetUpListItemTaskRequiredType() {
    ListItemTaskRequiredType.clear();
    ListItemTaskRequired.clear();
    for (const GameTask* order : Data().ListGameCurrentTasks) {
        for (const KeyValue& condition : order->CompleteCondition) {
            const ItemDataBase* item = Data().GetItemDataBase(condition.Key);
            if (item == nullptr) continue;
            AddOnce(ListItemTaskRequiredType, item->ItemTypeID);
            AddOnce(ListItemTaskRequired, item->ID);
        }
    }
}

bool DailyTasksManager::IsMainTaskRequiredItemID(std::string_view ItemID) const {
    return Contains(ListItemTaskRequired, ItemID);
}

bool DailyTasksManager::IsMainTaskRequiredItemTypeID(int ItemTypeID) const {
    return Contains(ListItemTaskRequiredType, ItemTypeID);
}

void DailyTasksManager::ResetNewDayData() {
    Data().GetGameData().BuyEnergyByGem = 0;
    for (int pack = 1; pack <= pref_key::kDailyOfferPacks; ++pack) prefs::SetInt(pref_key::DailyOfferPack(pack), 0);
    ResetDailyTask();
    DailyMissions().ReSetDailyMissions();
}

void DailyTasksManager::ResetDailyTask() {
    // Emptied first because the draw below only appends.
    CurrentEntries().clear();
    AddNewListCurrentDailyTasks(UnlockedGroups({}));
}

void DailyTasksManager::CheckNewDailyUnlock() {
    if (CurrentEntries().size() == kMaxCurrentTasks) return;
    std::vector<int> currentTypes;
    for (const KeyValue& entry : CurrentEntries()) {
        // An entry without a pool row has no known type, so it does not keep any type from being
        // drawn.
        if (const DailyGameTask* task = GetDailyGameTaskData(entry.Key)) currentTypes.push_back(task->ItemType);
    }
    AddNewListCurrentDailyTasks(UnlockedGroups(currentTypes));
}

void DailyTasksManager::AddNewListCurrentDailyTasks(const Groups& tmpList) {
    SetUpListItemTaskRequiredType();
    for (const auto& group : tmpList) {
        // A group with no fitting row adds nothing, so there can be fewer tasks than unlocked
        // types.
        if (const DailyGameTask* pick = DrawFrom(group)) CurrentEntries().push_back(StartingNow(*pick));
    }
    Data().wantedItemsChanged.Emit();
    tasksDrawn.Emit();
}

void DailyTasksManager::ResetDailyTask1Type(const KeyValue& kv, bool IsDoneTask) {
    std::vector<KeyValue>& entries = CurrentEntries();
    // Looked up by key because `kv` may be a copy, as it is when CheckDailyTaskTimeOut calls. A
    // key that is no longer listed changes nothing.
    const auto entry = std::ranges::find(entries, kv.Key, &KeyValue::Key);
    if (entry == entries.end()) return;

    SetUpListItemTaskRequiredType();
    const DailyGameTask* next = nullptr;
    if (const DailyGameTask* old = GetDailyGameTaskData(kv.Key)) {
        // From set 4, a served task leads to 5 and an expired one to 3. At the ends the clamp
        // repeats the set: 12 stays 12 when served, 1 stays 1 when expired.
        next = DrawReplacement(old->ItemType, std::clamp(old->SetNo + (IsDoneTask ? 1 : -1), kEasiestSet, kHardestSet));
    }
    if (next != nullptr) {
        *entry = StartingNow(*next);
    } else {
        entries.erase(entry);
    }
    Data().wantedItemsChanged.Emit();
}

void DailyTasksManager::CheckDailyTaskTimeOut() {
    // Walks a copy, because ResetDailyTask1Type may erase from the live list and invalidate the
    // iterators of a loop over it.
    for (const KeyValue& entry : std::vector(CurrentEntries())) {
        const DailyGameTask* task = GetDailyGameTaskData(entry.Key);
        // The limit itself counts as expired: a task started at 1000 with a limit of 600 is
        // replaced from 1600 on.
        if (task != nullptr && Timer().GetUnixTimeStampNow() - entry.GetValueToDouble() >= task->TimeLimit) {
            ResetDailyTask1Type(entry, false);
        }
    }
}

// The timeout check passes over entries without a pool row, so they would otherwise hold their
// places until the daily reset.
void DailyTasksManager::DropTasksNotInPool() {
    const size_t dropped =
        std::erase_if(CurrentEntries(), [this](const KeyValue& entry) { return !GetDailyGameTaskData(entry.Key); });
    if (dropped > 0) log::Warning("Dropped {} saved daily tasks that are no longer in the pool", dropped);
}

DailyTasksManager::Groups DailyTasksManager::UnlockedGroups(const std::vector<int>& exceptTypes) const {
    Groups groups;
    for (const DailyGameTask& task : ListDailyGameTask) {
        if (task.LevelUnlock > Data().Level() || Contains(exceptTypes, task.ItemType)) continue;
        // A group receives its first row as soon as it is created, so `front()` never meets an
        // empty one.
        auto* group = FindIf(groups, [&task](const auto& rows) { return rows.front()->ItemType == task.ItemType; });
        (group != nullptr ? *group : groups.emplace_back()).push_back(&task);
    }
    return groups;
}

bool DailyTasksManager::NamesWantedChain(const std::vector<KeyValue>& entries) const {
    return std::ranges::any_of(entries, [this](const KeyValue& entry) {
        const ItemDataBase* item = Data().GetItemDataBase(entry.Key);
        return item != nullptr && IsMainTaskRequiredItemTypeID(item->ItemTypeID);
    });
}

bool DailyTasksManager::Fits(const DailyGameTask& task, int set) const {
    // Only the conditions can rule a task out; rewards are weighed by the two draw methods as a
    // preference.
    return task.SetNo == set && !NamesWantedChain(task.GameTask.CompleteCondition);
}

const DailyGameTask* DailyTasksManager::DrawFrom(std::vector<const DailyGameTask*> group) const {
    int highestSet = 0;
    // The highest set is found across the whole group, before the unfitting rows are erased. The
    // group is a copy, so the caller's rows stay as they were.
    for (const DailyGameTask* task : group) highestSet = std::max(highestSet, task->SetNo);
    const int set = StartingSet(highestSet);
    std::erase_if(group, [&](const DailyGameTask* task) { return !Fits(*task, set); });

    for (const DailyGameTask* task : group) {
        for (const KeyValue& reward : task->GameTask.Rewards) {
            // The first fitting row that rewards an item wanted by an order wins outright; chance
            // decides only when there is none.
            if (IsMainTaskRequiredItemID(reward.Key)) return task;
        }
    }
    return group.empty() ? nullptr : random::Pick(group);
}

const DailyGameTask* DailyTasksManager::DrawReplacement(int itemType, int set) const {
    std::vector<const DailyGameTask*> candidates;
    std::vector<const DailyGameTask*> preferred;
    for (const DailyGameTask& task : ListDailyGameTask) {
        if (task.ItemType != itemType || !Fits(task, set)) continue;
        candidates.push_back(&task);
        // Matches by item type, which is broader than the exact item in DrawFrom, and chance still
        // picks among the matches.
        if (NamesWantedChain(task.GameTask.Rewards)) preferred.push_back(&task);
    }
    // Testing `candidates` is enough: `preferred` is used only when it has rows, so Pick is never
    // given an empty list.
    return candidates.empty() ? nullptr : random::Pick(preferred.empty() ? candidates : preferred);
}

}  // namespace plume
