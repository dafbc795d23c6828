#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/ingame_item_data.h"
#include "foundation/data/item_data_base.h"
#include "foundation/data/table_rows.h"

namespace plume::table_check {

/// Whether a table knows an id.
using Knows = std::function<bool(const std::string& id)>;

/// The largest number a table may give where the game multiplies or adds numbers of several rows: a stack's size and
/// count, an order's count, a price, an amount, a time. Products and sums of a few of them stay far inside `int`.
inline constexpr int kMaxNumber = 1'000'000;
/// Drops per stack and stacks: their product is a producer's whole stock.
inline constexpr int kMaxStack = 10'000;
/// Of one item, in an order or a reward.
inline constexpr int kMaxCount = 1'000;
/// Entries of one order's items or of one reward list, whose prices the order cards add up.
inline constexpr size_t kMaxEntries = 100;
/// Of items in all, in one reward list: what one gift may hold. Each of them waits in the reward queue and the save.
inline constexpr int64_t kMostItemsInReward = 100;
/// Of a chance, in percent.
inline constexpr int kMaxPercent = 100;

/// The items the game makes by itself, so that no item table may lack them.
std::vector<std::string> RequiredItems();

/// The ids that an item row names and the table does not know, each as the developer tools report it.
std::vector<std::string> UnknownIdsOfItem(const ItemDataBase& row, const Knows& isItem);
/// The same for an order's items and rewards; `note` starts each message.
std::vector<std::string> UnknownIdsOfOrder(const std::vector<KeyValue>& entries, const std::string& note,
                                           const Knows& isItem, bool mayPayCurrencies);

// Why a remote table cannot replace the built-in one, or nothing when it can. Each needs the table whole, and what it
// names from the other tables.

std::optional<std::string> ItemTableFault(const std::vector<ItemDataBase>& rows,
                                          const std::vector<std::string>& heldItems);
std::optional<std::string> OrderTableFault(const std::vector<GameTask>& rows, const Knows& isItem);
std::optional<std::string> DailyTableFault(const std::vector<DailyGameTask>& rows, const Knows& isItem);
/// `playerLevel`, the level of the player's game if there is one, must have its row; so must the first level.
std::optional<std::string> LevelTableFault(const std::vector<PlayerLevelData>& rows, const Knows& isOrder,
                                           std::optional<int> playerLevel);
/// Every order that the levels in use name must have its row.
std::optional<std::string> OrdersNamedFault(const std::vector<std::string>& named, const Knows& isOrder);
/// Every item that the orders in use ask for must have its row.
std::optional<std::string> ItemsAskedFault(const std::vector<std::string>& asked, const Knows& isItem);
std::optional<std::string> BubbleConfigFault(const DoubleBubbleConfig& config);
/// What any table must keep to, whatever its rows: every number from 0 to `kMaxNumber`, and every reward list
/// within `kMostItemsInReward` items and of whole amounts. `text` must parse.
std::optional<std::string> GeneralFault(std::string_view name, std::string_view text);
/// The board of a new game: every item on a cell of its own, and known.
std::optional<std::string> FirstBoardFault(const std::vector<ItemPtr>& items, const Knows& isItem);
/// A reward list as any table may hold one: at most `kMaxEntries` entries, currencies up to `kMaxNumber`, and at most
/// `kMostItemsInReward` items, each entry of a whole number. `owner` starts the message.
std::optional<std::string> RewardsFault(const std::string& owner, const std::vector<KeyValue>& rewards);
std::optional<std::string> ChainTableFault(const std::vector<KeyValueMaxLevel>& rows, const Knows& isItem);

}  // namespace plume::table_check
