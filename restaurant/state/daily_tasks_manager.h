#pragma once

#include "engine/core/signal.h"
#include "engine/core/single_instance.h"
#include "foundation/data/table.h"
#include "foundation/data/table_rows.h"

namespace plume {

/// Owns the pool of daily tasks and draws the current ones, one for each item type. It never draws a task that would
/// compete with a main order for a chain, and prefers those whose reward helps one. Nothing here saves.
class DailyTasksManager : public SingleInstance<DailyTasksManager> {
public:
    /// Pool rows by item type, the types in the order of their first row.
    using Groups = std::vector<std::vector<const DailyGameTask*>>;

    /// The orders strip should make cards for the new entries of `GameData::ListCurrentDailyTasks`.
    Signal<> tasksDrawn;

    void PrepareGameData();
    const DailyGameTask* GetDailyGameTaskData(const std::string& TaskID) const {
        return ListDailyGameTask.Find(TaskID);
    }
    bool DailyTaskConditionContainItem(std::string_view itemID) const;

    /// Notes anew what the current main orders ask for.
    void SetUpListItemTaskRequiredType();
    bool IsMainTaskRequiredItemID(std::string_view ItemID) const;
    bool IsMainTaskRequiredItemTypeID(int ItemTypeID) const;

    /// Fresh tasks, missions and daily offers, and energy at its first price again.
    void ResetNewDayData();
    void ResetDailyTask();
    /// Draws for the unlocked item types that have no task.
    void CheckNewDailyUnlock();
    void AddNewListCurrentDailyTasks(const Groups& tmpList);
    /// Replaces, in its place, the current entry with the key of `kv`: by a harder task when it was served, by an
    /// easier one when it ran out, or by none when nothing fits.
    void ResetDailyTask1Type(const KeyValue& kv, bool IsDoneTask);
    void CheckDailyTaskTimeOut();
    void DropTasksNotInPool();

    Table<DailyGameTask> ListDailyGameTask;
    std::vector<int> ListItemTaskRequiredType;
    std::vector<std::string> ListItemTaskRequired;

private:
    Groups UnlockedGroups(const std::vector<int>& exceptTypes) const;
    bool NamesWantedChain(const std::vector<KeyValue>& entries) const;
    /// The task is of that set and leaves the main orders their chains.
    bool Fits(const DailyGameTask& task, int set) const;
    const DailyGameTask* DrawFrom(std::vector<const DailyGameTask*> group) const;
    const DailyGameTask* DrawReplacement(int itemType, int set) const;
};

inline DailyTasksManager& DailyTasks() {
    return DailyTasksManager::Instance();
}

}  // namespace plume
