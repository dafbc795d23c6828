/*
 * Cross-checks the game's data tables, then simulates play with them. The first three tests follow
 * references from items, levels, rewards and offers to rows, sprites, texts and payment rules
 * through the Expect helpers. The next two drive Pantry, a model of the board and the player's
 * stock, through the levels in table order, handing over rewards only after the order or level
 * that pays them. That sequence decides what is at hand when an order is asked. The last test
 * looks only at what orders and levels pay directly.
 */
#include <map>
#include <set>

#include "bridges/firebase_service_controller.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/graphics/atlas.h"
#include "engine/text/localization.h"
#include "foundation/data/pack.h"
#include "foundation/data/rewards.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "restaurant/state/decoration_data_controller.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

struct Tables : StateTest {
    Tables() { Launch(); }
};

void ExpectItem(const std::string& id) {
    EXPECT_NE(Data().GetItemDataBase(id), nullptr) << id << " has no row";
}

void ExpectSprite(const std::string& name) {
    EXPECT_NE(FindSprite(name), nullptr) << "no sprite " << name;
}

void ExpectText(const std::string& key) {
    EXPECT_TRUE(localization::HasText(key)) << "no text " << key;
}

void ExpectPayable(const std::vector<KeyValue>& rewards, const RewardRule& rule) {
    EXPECT_TRUE(CanGrantRewards(rewards, rule)) << "cannot pay " << ToJson(rewards);
}

// The two lists run in parallel: entry i of both names the same item, with its weight in one and
// its countdown in the other. Weights must add up to 100, so 70 and 30 pass while 70 and 20 fail
// with 90; two empty lists pass with a sum of 0. The size assertion leaves this helper before
// countdowns[i] could run past the end.
void ExpectDropsAgree(const std::vector<KeyValue>& weights, const std::vector<KeyValue>& countdowns) {
    ASSERT_EQ(weights.size(), countdowns.size());
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        ExpectItem(weights[i].Key);
        EXPECT_EQ(weights[i].Key, countdowns[i].Key);
        EXPECT_GE(countdowns[i].GetValueToInt(), 0);
        sum += weights[i].GetValueToInt();
    }
    EXPECT_EQ(sum, weights.empty() ? 0 : 100);
}

std::vector<std::string> Listed(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

TEST_F(Tables, EveryItemResolves) {
    for (const ItemDataBase& item : Data().ItemDataBases()) {
        SCOPED_TRACE("Item_Data " + item.ID);
        EXPECT_EQ(ItemId::Of(item.ID), (ItemId{item.ItemTypeID, item.ItemType, item.ItemLevel}));
        // A row without an icon of its own falls back to its ID, so "3_1_2" with an empty IconID
        // needs the sprite "icon_3_1_2".
        ExpectSprite("icon_" + (item.IconID.empty() ? item.ID : item.IconID));
        ExpectText("name_" + item.ID);
        ExpectText("des_" + item.ID);
        if (!item.IsTopLevel()) ExpectItem(item.MergeID);
        if (!item.DropItemLastID.empty() && item.DropItemLastID != item_id::kVanish) ExpectItem(item.DropItemLastID);
        ExpectDropsAgree(item.DropItem, item.DropItemPoint);
        ExpectDropsAgree(item.SubTypeDrop, item.SubTypeDropPoint);
        // An implication: a row that cannot drop passes as it is, while one that can needs a drop
        // list and a positive limit.
        EXPECT_TRUE(!item.CanDropItem() || (!item.DropItem.empty() && item.MaxItemCanDrop() > 0));
        for (const CookingTime& recipe : item.CookingTime) {
            ExpectItem(recipe.FoodId);
            ExpectItem(recipe.ResultId);
        }
        const KeyValueMaxLevel* chain = Data().GetInfoMaxLevel(item.ItemTypeID);
        // A chest or a treat may carry a chain's number without being one of its levels.
        const bool standsAlone = item.ItemType == item_kind::kChest || item.ItemType == item_kind::kConsumable;
        // The chain's row must exist even for an item that stands alone; only membership in its
        // list is waived.
        EXPECT_TRUE(chain != nullptr && (standsAlone || Contains(Listed(chain->Value), item.ID)))
            << "not in Info_Max_Level";
    }
    for (const KeyValueMaxLevel& chain : Data().ListInfoMaxLevel()) {
        SCOPED_TRACE("Info_Max_Level " + chain.Key);
        for (const std::string& source : Listed(chain.Source)) ExpectSprite("icon_" + source);
        for (const std::string* list : {&chain.Value, &chain.Cooking, &chain.SourceCook}) {
            std::ranges::for_each(Listed(*list), ExpectItem);
        }
    }
}

TEST_F(Tables, EveryLevelResolves) {
    for (const PlayerLevelData& level : Data().PlayerLevelDatas()) {
        SCOPED_TRACE(fmt::format("Level_Data {}", level.Level));
        ExpectText(fmt::format("name_level_{}", level.Level));
        ExpectSprite(level.IconID);
        ExpectPayable(level.Rewards, reward_rule::kLevelUp);
        // The checks below are for levels with orders: such a level must be followed by a row for
        // the next one, so the table can only end on a level without orders.
        if (level.TaskRequire.empty()) continue;
        EXPECT_NE(Data().GetPlayerLevelData(level.Level + 1), nullptr);
        EXPECT_NE(Decorations().GetDecorationState(ItemId::Of(level.FunitureID).kind), nullptr);
        for (const std::string& id : level.TaskRequire) {
            SCOPED_TRACE("task_data " + id);
            // Asserted, since the reward check below dereferences the row.
            ASSERT_NE(Data().GetGameTaskData(id), nullptr);
            ExpectText(id + "_title");
            ExpectPayable(Data().GetGameTaskData(id)->Rewards, reward_rule::kTaskClaim);
        }
    }
    for (const MilestonesData& day : Data().MilestonesDatas) {
        SCOPED_TRACE(fmt::format("Milestones_Data {}", day.ID));
        ExpectText(fmt::format("name_day_{}", day.ID));
        ExpectSprite(day.IconID);
        ExpectPayable(day.Rewards, reward_rule::kLevelUp);
    }
}

TEST_F(Tables, EveryRewardAndOfferResolves) {
    for (const DailyGameTask& task : DailyTasks().ListDailyGameTask) {
        SCOPED_TRACE("DailyTask " + task.GameTask.TaskID);
        EXPECT_GE(task.GameTask.Rewards.size(), 2);
        ExpectPayable(task.GameTask.Rewards, reward_rule::kOrder);
    }
    for (const DailyMissionsData& mission : DailyMissions().Missions()) {
        ExpectText(fmt::format("txt_Mission_Name_{}", mission.ID));
        ExpectPayable(mission.Rewards, reward_rule::kHub);
    }
    for (const std::string& id : Data().DiscoveryList) {
        SCOPED_TRACE("DiscoveryList " + id);
        ExpectItem(id);
        ExpectText("Info_" + id);
        // The reward is looked up by the item's level alone, so discoveries of equal level share
        // one.
        const DiscoveryReward* reward = Data().GetDiscoveryReward(ItemId::Of(id).level);
        ASSERT_NE(reward, nullptr);
        ExpectPayable(reward->Rewards, reward_rule::kDiscovery);
    }
    for (const CollectionTab& tab : Data().ListCollectionTab) {
        for (const KeyValue& chain : tab.ItemChain) {
            for (const std::string& id : Listed(chain.Value)) {
                ExpectItem(id);
                EXPECT_NE(Data().GetCollectionReward(id), nullptr) << "CollectionRewardData lacks " << id;
            }
        }
    }
    for (const ShopItemConfig& offer : Data().itemsConfig) ExpectItem(offer.ID);
    for (const ItemToSell& offer : Data().ItemToSellData.ItemToSells) ExpectItem(offer.itemId);
    for (const InitItemIDs& drops : Data().GetGameData().ListInitItemIDs)
        std::ranges::for_each(drops.DropIDs, ExpectItem);

    for (const auto& [table, rule] : {std::pair(Firebase().GetIAPConfigData(), reward_rule::kBoughtPack),
                                      std::pair(Firebase().GetRelaxCornerData(), reward_rule::kRelaxCorner)}) {
        const auto catalogue = table.As<std::map<std::string, std::vector<Pack>>>();
        // at() throws when "packs" is missing, so a renamed key cannot pass as an empty catalogue.
        for (const Pack& pack : catalogue.at("packs")) {
            SCOPED_TRACE(table.name + " " + pack.PackID);
            ExpectPayable(pack.Items, rule);
        }
    }
}

/// A patient player who buys nothing: merges all they hold, frees what they can, taps every producer without end.
class Pantry {
public:
    Pantry() {
        // Only items with status NONE are in stock from the start. The rest are copied by value,
        // so changing their status in the simulation leaves the game's own board data alone.
        for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) {
            if (item->ITEM_STATUS == ITEM_STATUS::NONE) ++held_[item->ID];
            if (item->ITEM_STATUS != ITEM_STATUS::NONE) covered.push_back(*item);
        }
    }

    void Receive(const std::vector<KeyValue>& rewards) {
        for (const KeyValue& reward : rewards) held_[reward.Key] += reward.GetValueToInt();
    }

    /// Chests can be had for coins.
    void BuyChests() {
        for (const ItemDataBase& row : Data().ItemDataBases()) {
            if (row.ItemType == item_kind::kChest) AddDrops(row);
        }
    }

    // Opens the locks this level has reached, then makes one move at a time until none is left. At
    // level 13 the locks for 8 and 13 turn into cobwebs while those for 17 and 27 stay. The loop
    // ends because freeing a cobweb shrinks covered, Produce succeeds only when endless_ grows,
    // and a merge lowers the number of items held. Cartons are looked at after a successful move,
    // which may have freed a cell.
    void PlayAt(int level) {
        for (const auto& [lock, opensAt] : {std::pair(ITEM_STATUS::LOCK_LVL_8, 8),
                                            {ITEM_STATUS::LOCK_LVL_13, 13},
                                            {ITEM_STATUS::LOCK_LVL_17, 17},
                                            {ITEM_STATUS::LOCK_LVL_27, 27}}) {
            for (IngameItemData& item : covered) {
                if (item.ITEM_STATUS == lock && level >= opensAt) item.ITEM_STATUS = ITEM_STATUS::COBWEBBED;
            }
        }
        while (FreeACobweb() || Produce() || MergeAPair()) OpenCartonsBesideFreeCells();
    }

    bool CanMake(const std::string& id) const { return endless_.contains(id); }
    // Not const: the lookup in held_ adds a zero entry for an ID it lacks, which MergeAPair passes
    // over.
    bool Has(const std::string& id) { return held_[id] > 0 || CanMake(id); }

    std::vector<IngameItemData> covered;

private:
    // The ID must have a row, since the lookup's result is dereferenced directly.
    static const ItemDataBase& Row(const std::string& id) { return *Data().GetItemDataBase(id); }

    void AddDrops(const ItemDataBase& row) {
        for (const KeyValue& drop : row.DropItem) endless_.insert(drop.Key);
    }

    // Merges a cobwebbed item with an equal one in stock: one held copy is spent, unless the
    // supply is endless, and one item of the next level is gained. Top-level items have nothing to
    // merge into, so they cannot be freed this way. The iterator is read for the last time before
    // erase invalidates it.
    bool FreeACobweb() {
        const auto cobweb = std::ranges::find_if(covered, [this](const IngameItemData& item) {
            return item.ITEM_STATUS == ITEM_STATUS::COBWEBBED && Has(item.ID) && !Row(item.ID).IsTopLevel();
        });
        if (cobweb == covered.end()) return false;
        if (!CanMake(cobweb->ID)) --held_[cobweb->ID];
        ++held_[Row(cobweb->ID).MergeID];
        covered.erase(cobweb);
        return true;
    }

    void OpenCartonsBesideFreeCells() {
        for (IngameItemData& item : covered) {
            const auto [x, y] = item.Point;
            for (const Point side : {Point(x - 1, y), Point(x + 1, y), Point(x, y - 1), Point(x, y + 1)}) {
                // Free means on the board and absent from covered. An opened carton stays in
                // covered as a cobweb, so one opening does not set off the next within the same
                // pass.
                const bool isFree = side.IsOnBoard() && FindBy(covered, &IngameItemData::Point, side) == nullptr;
                if (isFree && item.ITEM_STATUS == ITEM_STATUS::SEAL_CARTON) item.ITEM_STATUS = ITEM_STATUS::COBWEBBED;
            }
        }
    }

    // Extends endless_ in one pass over the table and tells whether it grew. A new entry may
    // matter to a row already passed, so PlayAt keeps calling until nothing is added.
    bool Produce() {
        const size_t before = endless_.size();
        for (const ItemDataBase& row : Data().ItemDataBases()) {
            if (!Has(row.ID)) continue;
            if (CanMake(row.ID) && !row.IsTopLevel()) endless_.insert(row.MergeID);
            // A producer with a DropItemLastID counts only if it can itself be made without end;
            // for one without it, a single copy is enough.
            if (row.CanDropItem() && (row.DropItemLastID.empty() || CanMake(row.ID))) AddDrops(row);
            for (const CookingTime& recipe : row.CookingTime) {
                if (CanMake(recipe.FoodId)) endless_.insert(recipe.ResultId);
            }
        }
        return endless_.size() > before;
    }

    // Makes one merge per call. Four copies of an item become two of the next level in two calls,
    // and a third call turns those into one of the level after, unless a top level stops the
    // chain.
    bool MergeAPair() {
        for (auto& [id, count] : held_) {
            if (count < 2 || Row(id).IsTopLevel()) continue;
            count -= 2;
            ++held_[Row(id).MergeID];
            return true;
        }
        return false;
    }

    // Finite copies by item ID; an entry may be zero.
    std::map<std::string, int> held_;
    // IDs that can be had in unlimited number. Nothing is removed, so what was makeable at one
    // level stays so at later ones.
    std::set<std::string> endless_;
};

TEST_F(Tables, EveryTaskCanBeMadeByItsLevelAndEveryCellCanBeFreed) {
    Pantry pantry;
    const auto expectMakeable = [&pantry](const GameTask& task) {
        for (const KeyValue& wanted : task.CompleteCondition) {
            // CanMake rather than Has: a few held copies are not enough for an order to count as
            // makeable.
            EXPECT_TRUE(pantry.CanMake(wanted.Key)) << task.TaskID << " asks too early for " << wanted.Key;
        }
    };
    for (const PlayerLevelData& level : Data().PlayerLevelDatas()) {
        pantry.PlayAt(level.Level);
        for (const DailyGameTask& daily : DailyTasks().ListDailyGameTask) {
            if (daily.LevelUnlock == level.Level) expectMakeable(daily.GameTask);
        }
        for (const std::string& id : level.TaskRequire) {
            // The order is checked before its own rewards are received, so it cannot depend on
            // them.
            expectMakeable(*Data().GetGameTaskData(id));
            pantry.Receive(Data().GetGameTaskData(id)->Rewards);
            pantry.PlayAt(level.Level);
        }
        pantry.Receive(level.Rewards);
    }
    // Chests come in only after the orders were checked, so no order passes by relying on one.
    // INT_MAX then opens the locks that are left, and whatever is still in covered has no way out.
    pantry.BuyChests();
    pantry.PlayAt(INT_MAX);
    for (const IngameItemData& item : pantry.covered) {
        ADD_FAILURE() << "First_Board_Data " << item.Point.CellName() << ": " << item.ID << " stays covered";
    }
}

/// Each maker's first working level: the lowest row of its chain that produces or cooks.
std::map<int, std::string> Makers() {
    std::map<int, std::string> makers;
    for (const ItemDataBase& row : Data().ItemDataBases()) {
        const bool works = row.ItemType == item_kind::kTimedProducer || row.ItemType == item_kind::kRefilledProducer ||
                           row.ItemType == item_kind::kAppliance;
        const auto known = makers.find(row.ItemTypeID);
        // Replaces a known row only by one of a lower ItemLevel, so the result does not depend on
        // the table's order.
        if (works && (known == makers.end() || Data().GetItemDataBase(known->second)->ItemLevel > row.ItemLevel))
            makers[row.ItemTypeID] = row.ID;
    }
    return makers;
}

TEST_F(Tables, ANewMakerArrivesEveryThreeOrFourLevels) {
    constexpr int kFewestLevelsBetween = 3;
    constexpr int kMostLevelsBetween = 4;
    const std::map<int, std::string> makers = Makers();
    std::map<std::string, int> arrivals;
    const auto note = [&](Pantry& pantry, int level) {
        for (const auto& [chain, id] : makers) {
            // Keeps the first level at which the maker is at hand; here one held copy is enough.
            if (!arrivals.contains(id) && pantry.Has(id)) arrivals[id] = level;
        }
    };
    Pantry pantry;
    int lastLevel = 0;
    for (const PlayerLevelData& level : Data().PlayerLevelDatas()) {
        if (level.TaskRequire.empty()) continue;
        lastLevel = level.Level;
        pantry.PlayAt(level.Level);
        note(pantry, level.Level);
        for (const std::string& id : level.TaskRequire) {
            pantry.Receive(Data().GetGameTaskData(id)->Rewards);
            pantry.PlayAt(level.Level);
            note(pantry, level.Level);
        }
        pantry.Receive(level.Rewards);
    }
    // Being a set, this counts makers that arrive at the same level as one step. Arrivals at 1, 4
    // and 8 pass with gaps of 3 and 4, while 1 and 3 fail with a gap of 2.
    std::set<int> levels;
    for (const auto& [chain, id] : makers) {
        EXPECT_TRUE(arrivals.contains(id)) << id << " never arrives";
        if (arrivals.contains(id)) levels.insert(arrivals[id]);
    }
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(*levels.begin(), 1) << "the first level has no maker";
    int previous = *levels.begin();
    for (const int level : levels) {
        if (level == previous) continue;
        EXPECT_GE(level - previous, kFewestLevelsBetween) << "makers at levels " << previous << " and " << level;
        EXPECT_LE(level - previous, kMostLevelsBetween) << "no maker from level " << previous << " to " << level;
        previous = level;
    }
    // The stretch after the last arrival has only an upper limit, as the levels may end soon after
    // it.
    EXPECT_LE(lastLevel - previous, kMostLevelsBetween) << "no maker after level " << previous;
}

TEST_F(Tables, EveryItemThatATutorialExplainsIsMetByLevelFifteen) {
    constexpr int kLatestLevel = 15;
    std::set<std::string> met;
    const auto receive = [&met](const std::vector<KeyValue>& rewards) {
        for (const KeyValue& reward : rewards) met.insert(reward.Key);
    };
    for (const PlayerLevelData& level : Data().PlayerLevelDatas()) {
        // Rewards of level 15 itself no longer count. The break relies on the rows standing in
        // ascending order of level.
        if (level.Level >= kLatestLevel) break;
        for (const std::string& id : level.TaskRequire) receive(Data().GetGameTaskData(id)->Rewards);
        receive(level.Rewards);
    }
    for (const std::string id : {"23_6_1", "27_4_1", "107_6_1"}) {
        ExpectItem(id);
        EXPECT_TRUE(met.contains(id)) << "no order or level pays " << id << " before level " << kLatestLevel;
    }
}

}  // namespace
}  // namespace plume
