#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plume {

/// The three numbers of an item id, "chain_kind_level". Order ids and furniture references have the same form.
struct ItemId {
    int chain = 0;
    int kind = 0;
    int level = 0;

    /// Nothing unless the text is three whole numbers joined by "_".
    static std::optional<ItemId> Parse(std::string_view id);
    /// All zero for a text that is no id, such as "Coin".
    static ItemId Of(std::string_view id) { return Parse(id).value_or(ItemId{}); }

    std::string ToString() const;
    /// "chain_kind", under which a producer's scripted first drops are kept.
    std::string Root() const;
    ItemId AtLevel(int otherLevel) const { return {chain, kind, otherLevel}; }
    bool operator==(const ItemId&) const = default;
};

/// The values of `ItemDataBase::ItemType`.
namespace item_kind {
inline constexpr int kPlain = 1;
inline constexpr int kTimedProducer = 2;
inline constexpr int kRefilledProducer = 3;
inline constexpr int kConsumable = 4;
inline constexpr int kCobwebProducer = 5;
inline constexpr int kChest = 6;
inline constexpr int kFreeProducer = 7;
inline constexpr int kAppliance = 8;
inline constexpr int kMagic = 9;
}  // namespace item_kind

/// The values of `ItemDataBase::ItemTypeID` that rules know about.
namespace item_chain {
inline constexpr int kEnergy = 202;
inline constexpr int kCoins = 204;
inline constexpr int kGems = 206;
inline constexpr int kTimeSkip = 209;
inline constexpr int kUnlimitedEnergy = 210;
inline constexpr int kInventorySlot = 211;
inline constexpr int kMagicLevelUp = 212;
inline constexpr int kMagicCopy = 213;
inline constexpr int kMagicSplit = 214;

bool IsDish(int chain);
/// It can go into an appliance.
bool IsIngredient(int chain);
/// A magic item can be dropped on it.
bool IsMagicTarget(int chain);
bool IsMagic(int chain);
/// As a reward it is paid at once, and never enters the queue.
bool IsCurrency(int chain);
}  // namespace item_chain

/// Ids with a meaning of their own.
namespace item_id {
/// What a burst bubble, or an item without a row, turns into.
inline constexpr const char* kOneCoin = "204_4_1";
inline constexpr const char* kTimeSkip = "209_4_1";
inline constexpr const char* kLuckyGift = "300_1_1";
/// As a `DropItemLastID`: the emptied producer disappears.
inline constexpr const char* kVanish = "999_999_999";
}  // namespace item_id

}  // namespace plume
