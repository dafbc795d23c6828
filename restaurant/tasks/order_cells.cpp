/*
 * Reads the level an order waits for and fills a row with cells that compare what is held with
 * what is asked.
 */
#include "restaurant/tasks/order_cells.h"

#include <fmt/format.h>

#include "engine/data/text.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/items/display_item.h"

namespace plume {
namespace {

constexpr std::string_view kLevelRequirement = "2";

}  // namespace

int LevelRequirementOf(const GameTask& task) {
    int level = 0;
    for (const KeyValue& requirement : task.UnlockRequirements) {
        // A value that is no number counts as 0, and among several entries with this key the last
        // decides.
        if (requirement.Key == kLevelRequirement) level = ParseInt(requirement.Value).value_or(0);
    }
    return level;
}

void AddRequirementCells(Node& row, const GameTask& task, float cellSize) {
    for (const KeyValue& wanted : task.CompleteCondition) {
        const int held = Data().CountItem(wanted.Key);
        // A surplus also counts as met, such as 3 held of 2.
        const bool isMet = held >= wanted.GetValueToInt();
        AddDisplayItem(row, {.size = cellSize, .info = true, .tick = true})
            ->SetUpData(IconOf(wanted.Key), wanted.Key, fmt::format("{}/{}", held, wanted.Value), isMet, !isMet, false);
    }
}

}  // namespace plume
