/*
 * Takes orders from a level's list to current and then to done. The save holds the ids in
 * CurrentTasks and DoneTasks, while ListGameCurrentTasks holds pointers to the table rows of the
 * current ones, so the two current lists must change together. After a load
 * ReSetListGameCurrentTasks() rebuilds the pointers; from then on finishing an order runs
 * ReCheckGameTask(), which makes current what the level still asks for.
 */
#include <algorithm>
#include <map>

#include "bridges/api_controller.h"
#include "bridges/firebase_service_controller.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

// The keys of a condition task's requirements.
constexpr int kNeedsOrderDone = 1;
constexpr int kNeedsLevel = 2;

/// Lets the served items leave the board before the rest are marked.
constexpr double kRemarkDelay = 0.1;

}  // namespace

// Does not itself make the new level's orders current, which is the work of ReCheckGameTask(). The
// level guard follows only when SaveData() has written the file.
void DataController::SetLevel(int level) {
    GetGameData().Level = level;
    DailyTasks().CheckNewDailyUnlock();
}

float DataController::GetTaskLevelProgress() {
    const PlayerLevelData* level = GetPlayerLevelData(Level());
    if (level == nullptr) return 0;
    // A level that asks for no orders is finished at once, but the last one has nowhere to rise to.
    if (level->TaskRequire.empty()) return GetPlayerLevelData(Level() + 1) != nullptr ? 1 : 0;
    const auto done = std::ranges::count_if(level->TaskRequire, [this](const auto& id) { return IsDoneTask(id); });
    // Two orders done out of four give 0.5. The empty list was answered above, so this never
    // divides by zero.
    return static_cast<float>(done) / static_cast<float>(level->TaskRequire.size());
}

bool DataController::CanLevelUp() {
    const PlayerLevelData* level = GetPlayerLevelData(Level());
    return level != nullptr && EXP() >= level->Exp;
}

// Null when the order is not current. The list's elements are themselves pointers, so the match is
// dereferenced once to give the table row.
const GameTask* DataController::GetCurrentTaskData(std::string_view id) const {
    const auto* found = FindIf(ListGameCurrentTasks, [id](const GameTask* task) { return task->TaskID == id; });
    return found != nullptr ? *found : nullptr;
}

bool DataController::IsDoneTask(std::string_view id) {
    return Contains(GetGameData().DoneTasks, id);
}

bool DataController::IsInCurrentTask(std::string_view id) {
    return Contains(GetGameData().CurrentTasks, id);
}

void DataController::AddCheckFADoneTasks(std::string_view id) {
    AddOnce(GetGameData().CheckFADoneTasks, id);
}

void DataController::RemoveCheckFADoneTasks(std::string_view id) {
    RemoveFirst(GetGameData().CheckFADoneTasks, id);
}

bool DataController::TaskConditionContainItem(std::string_view itemId) const {
    return std::ranges::any_of(ListGameCurrentTasks, [itemId](const GameTask* task) { return task->AsksFor(itemId); });
}

bool DataController::MeetsRequirements(const GameTask& task) {
    return std::ranges::all_of(task.UnlockRequirements, [this](const KeyValue& requirement) {
        const auto kind = ParseInt(requirement.Key);
        if (kind == kNeedsOrderDone) return IsDoneTask(requirement.Value);
        // A requirement of any other kind, or with a key that is not a number, counts as met.
        return kind != kNeedsLevel || Level() >= requirement.GetValueToInt();
    });
}

// More than a question: the count of the items also updates CheckFADoneTasks, adding the order
// when it can be served and removing it when an item is lacking. The early answers above the count
// leave that list as it was.
bool DataController::IsCompleteTask(const std::string& id) {
    const GameTask* task = GetCurrentTaskData(id);
    if (task == nullptr || IsDoneTask(id)) return false;
    if (task->IsConditionTask() && !MeetsRequirements(*task)) return false;
    if (task->CompleteCondition.empty()) return true;

    std::map<std::string_view, int64_t> needed;
    for (const KeyValue& condition : task->CompleteCondition) {
        // Two entries for one item need two of it.
        const int64_t neededSoFar = needed[condition.Key] += condition.GetValueToInt();
        // With entries of 1 and 2 for the same item, the first asks for 1 and the second for 3 in
        // all, so a board with 2 passes the first and fails here.
        if (CountItem(condition.Key) >= neededSoFar) continue;
        RemoveCheckFADoneTasks(id);
        return false;
    }
    AddCheckFADoneTasks(id);
    return true;
}

void DataController::TakeTaskItems(const GameTask& task) {
    for (const KeyValue& condition : task.CompleteCondition) {
        for (int left = condition.GetValueToInt(); left > 0; --left) {
            // Looked up afresh for each unit, since the last one taken has left the board. When
            // the board runs out, the rest of this condition is skipped and the next one goes on.
            const ItemPtr item = GetRandomIngameItemData(condition.Key);
            if (!item) break;
            // Sent while the item is still on the board; the local pointer keeps the record alive
            // through the removal that follows.
            itemServed.Emit(item);
            RemoveIngameItemData(item);  // with no board in the scene, nobody else has
        }
    }
}

void DataController::OnFinishTask(const GameTask& task) {
    Firebase().LogEventTaskEnd(task.TaskID);
    TakeTaskItems(task);
    OnFastFinishTask(task);
}

// Finishes an order without taking items from the board or logging its end, both of which
// OnFinishTask() does first.
void DataController::OnFastFinishTask(const GameTask& task) {
    std::erase(ListGameCurrentTasks, GetCurrentTaskData(task.TaskID));
    std::erase(GetGameData().CurrentTasks, task.TaskID);
    // Has to come before ReCheckGameTask(). The id has just left the current orders, and were it
    // not yet among the done ones, the level's list would make it current again.
    AddOnce(GetGameData().DoneTasks, task.TaskID);
    ReCheckGameTask();
    RemoveCheckFADoneTasks(task.TaskID);
}

// Keeps the address of the row, so the argument must be the table's own row and not a copy. The
// caller is the one to put the id into the save's CurrentTasks.
void DataController::MakeCurrent(const GameTask& task) {
    ListGameCurrentTasks.push_back(&task);
    const std::string started = pref_key::OrderStarted(task.TaskID);
    // The start of an order is reported once: rebuilding the list after a load comes through here
    // again and stops at the stored key.
    if (prefs::HasKey(started)) return;
    Firebase().LogEventTaskStart(task.TaskID);
    Api().TrackTask(TaskTracking("ta_" + task.TaskID, "tastart"));
    prefs::SetString(started, "");
}

void DataController::ReSetListGameCurrentTasks() {
    std::vector<std::string>& current = GetGameData().CurrentTasks;
    ListGameCurrentTasks.clear();
    // The old ids are moved out and the list is refilled while they are walked, which drops
    // unknown, done and repeated orders. Saved ids a, a, b with b done leave just a.
    for (const std::string& id : std::exchange(current, {})) {
        const GameTask* task = GetGameTaskData(id);
        if (task == nullptr) {
            log::Warning("The saved order {} has no row and is dropped", id);
        } else if (!IsDoneTask(id) && AddOnce(current, id)) {
            MakeCurrent(*task);
        }
    }
    CheckCanDropBubble();
}

void DataController::ReCheckGameTask() {
    if (const PlayerLevelData* level = GetPlayerLevelData(Level())) {
        for (const std::string& id : level->TaskRequire) {
            const GameTask* task = GetGameTaskData(id);
            if (task == nullptr) log::Error("Level {} names the order {}, which has no row", Level(), id);
            // Skipping done and current orders lets this run after every finished order and every
            // load without listing one twice.
            if (task == nullptr || IsDoneTask(id) || IsInCurrentTask(id)) continue;
            AddGameDataCurrentTask(id);
            MakeCurrent(*task);
        }
    }
    CheckCanDropBubble();
    DailyTasks().CheckNewDailyUnlock();
    After(RealSeconds(kRemarkDelay), [this] { wantedItemsChanged.Emit(); });
}

}  // namespace plume
