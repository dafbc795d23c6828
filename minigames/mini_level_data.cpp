/*
 * Reads the mini-game tables and checks the names of level cards and reward boxes. ParseLevelList
 * keeps only rows that ParseName accepts, so code that takes rows from it can rely on a valid
 * level range.
 */
#include "minigames/mini_level_data.h"

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "foundation/data/table_text.h"

namespace plume {
namespace {

constexpr int kHighestLevelNumber = 9999;

TableText TableOf(std::string_view name, TypeOfMiniGame list) {
    return TableText::BuiltIn(fmt::format("{}_{}", name, list == TypeOfMiniGame::normal ? "normal" : "challenge"));
}

}  // namespace

std::optional<MiniLevelData::Levels> MiniLevelData::ParseName() const {
    const std::vector<std::string> parts = Split(name, '_');
    const bool isCard =
        (type == MiniLevelType::emoji || type == MiniLevelType::draw) && parts.size() == 2 && parts[0] == "lvl";
    // The first part of a box's name is free; only the number of parts matters here.
    const bool isBox = type == MiniLevelType::reward && parts.size() == 3;
    if (!isCard && !isBox) return std::nullopt;
    // A card has two parts, so both reads hit the same number: lvl_3 gives 3 to 3, and box_1_5
    // gives 1 to 5. Text that is no number becomes 0, which the range check then refuses.
    const Levels levels{ParseInt(parts[1]).value_or(0), ParseInt(parts.back()).value_or(0)};
    if (levels.first < 1 || levels.last < levels.first || levels.last > kHighestLevelNumber) return std::nullopt;
    return levels;
}

std::vector<LeftRightItem> LoadPairs(TypeOfMiniGame list) {
    return TableOf("mini_pairs", list).As<std::vector<LeftRightItem>>();
}

std::vector<Figure> LoadFigures(TypeOfMiniGame list) {
    return TableOf("mini_figures", list).As<std::vector<Figure>>();
}

std::vector<MiniLevelData> ParseLevelList(std::string_view text) {
    auto rows = FromJson<std::vector<MiniLevelData>>(text);
    std::erase_if(rows, [](const MiniLevelData& row) {
        if (row.ParseName()) return false;
        log::Error("The mini-game entry \"{}\" has a malformed name and is left out", row.name);
        return true;
    });
    return rows;
}

}  // namespace plume
