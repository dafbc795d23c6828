/*
 * Converts three-number ids to and from text, and sorts chain numbers into the groups that the
 * game's rules ask about. The group tests look at the chain alone, so kind and level never change
 * their answer.
 */
#include "foundation/data/item_id.h"

#include <fmt/core.h>

#include <array>

#include "engine/data/lists.h"
#include "engine/data/text.h"

namespace plume {

std::optional<ItemId> ItemId::Parse(std::string_view id) {
    const std::vector<std::string> parts = Split(id, '_');
    // "204_4_1" splits into 204, 4 and 1; "Coin" has a single part and is refused before the
    // numbers are read.
    if (parts.size() != 3) return std::nullopt;
    const auto chain = ParseInt(parts[0]);
    const auto kind = ParseInt(parts[1]);
    const auto level = ParseInt(parts[2]);
    if (!chain || !kind || !level) return std::nullopt;
    return ItemId{*chain, *kind, *level};
}

std::string ItemId::ToString() const {
    return fmt::format("{}_{}_{}", chain, kind, level);
}

std::string ItemId::Root() const {
    return fmt::format("{}_{}", chain, kind);
}

namespace item_chain {

bool IsDish(int chain) {
    return Contains(std::array{9, 23, 24, 26, 27, 33, 34, 35, 36}, chain);
}

bool IsIngredient(int chain) {
    return Contains(std::array{7, 17, 18, 20, 21}, chain);
}

// Includes each chain of `IsIngredient` and none of `IsDish`, so a new ingredient chain must be
// added here too if magic is to work on it.
bool IsMagicTarget(int chain) {
    return Contains(std::array{2, 3, 5, 6, 7, 11, 12, 13, 15, 17, 18, 20, 21, 30, 32}, chain);
}

bool IsMagic(int chain) {
    return chain == kMagicLevelUp || chain == kMagicCopy || chain == kMagicSplit;
}

bool IsCurrency(int chain) {
    return chain == kEnergy || chain == kCoins || chain == kGems;
}

}  // namespace item_chain
}  // namespace plume
