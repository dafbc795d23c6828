/*
 * Checks which remote tables the game accepts in place of its built-in ones. Most tests take a
 * built-in table, change one thing and ask the fixture whether the result is taken, naming a piece
 * of the expected refusal so that a refusal on other grounds does not pass. A table is judged by
 * itself, against the other tables in use and against what the player's save holds, so some tests
 * plant a save first. Refusals are remembered, which makes the order of attempts matter.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <map>

#include "bridges/firebase_service_controller.h"
#include "engine/platform/assets.h"
#include "foundation/data/item_id.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "tests/bridges/remote_tables.h"
#include "tests/support/game/board.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(RemoteTableChecks, AnItemTableWithoutTheCoinGivesWayToTheBuiltInOneAlsoAtTheNextLaunch) {
    // From nothing at all to a full table without ids: a row that exists but cannot be found by
    // its id is as useless as a missing one.
    json oneRow = json::array({BuiltIn("Item_Data")[0]});
    json withoutIds = BuiltIn("Item_Data");
    for (json& row : withoutIds) row.erase("ID");
    for (const std::string& text : {std::string("[]"), std::string("[{}]"), oneRow.dump(), withoutIds.dump()}) {
        EXPECT_FALSE(IsTaken("Item_Data", text)) << text.substr(0, 80);
    }
    EXPECT_THAT(Refusals("Item_Data").back(), HasSubstr("has no ID"));

    // The kept value is still refused when the game starts offline, and the player's board still has its items.
    Launch();
    EXPECT_NE(Data().GetItemDataBase(item_id::kOneCoin), nullptr);
    EXPECT_FALSE(Firebase().GetItemData().isRemote);
    // Four attempts above and the launch just now, which judged the stored value once more.
    EXPECT_THAT(Refusals("Item_Data"), SizeIs(5));
}

TEST_F(RemoteTableChecks, NumbersThatWouldOverflowAreRefusedAndLargeSaneOnesTaken) {
    const std::string producer = AProducer();
    // Builds the whole item table with the given fields of one row replaced, so that the rest
    // stays valid.
    const auto with = [&](const std::map<std::string, int>& fields, const std::string& id) {
        json items = BuiltIn("Item_Data");
        for (const auto& [field, value] : fields) RowOf(items, id)[field] = value;
        return items.dump();
    };
    // Both single extremes and products count: 2147483647 * 2 does not fit into an int, and 10001
    // * 10000 does fit but is still over the limit. Negative prices are refused as well.
    const struct {
        std::map<std::string, int> fields;
        std::string reason;
    } refused[] = {
        {{{"NumberDropPerStack", 2147483647}, {"MaxStack", 2}}, "NumberDropPerStack"},
        {{{"MaxStack", 2147483647}}, "MaxStack"},
        {{{"NumberDropPerStack", 10001}, {"MaxStack", 10000}}, "NumberDropPerStack"},
        {{{"RewardPrice", 2147483647}}, "RewardPrice"},
        {{{"RewardPrice", -2147483647}}, "RewardPrice"},
        {{{"SellPrice", -1}}, "SellPrice"},
    };
    for (const auto& [fields, reason] : refused) {
        EXPECT_FALSE(IsTaken("Item_Data", with(fields, producer), reason)) << reason;
    }

    // The largest pair that passes: 10000 * 10000 is the 100,000,000 that MaxItemCanDrop returns
    // below, well within an int.
    EXPECT_TRUE(IsTaken("Item_Data", with({{"NumberDropPerStack", 10000}, {"MaxStack", 10000}}, producer)));
    Launch();
    EXPECT_EQ(Data().GetItemDataBase(producer)->MaxItemCanDrop(), 100'000'000);
}

TEST_F(RemoteTableChecks, ValuesOfTheWrongKindOrIdsWithoutARowAreRefused) {
    const std::string producer = AProducer();
    const auto edited = [](const std::string& name, const std::function<void(json&)>& edit) {
        json table = BuiltIn(name);
        edit(table);
        return table.dump();
    };
    // Many tables keep their numbers as texts, so a value can be a string and still be wrong:
    // "lots" is no number, "2147483648" is one more than an int holds, and "0" is a number but no
    // count that an order can ask for.
    const struct {
        std::string key;
        std::function<void(json&)> edit;
        std::string reason;
    } cases[] = {
        {"Item_Data", [&](json& t) { RowOf(t, producer)["DropItem"][0]["Value"] = "lots"; }, "\"lots\""},
        {"Item_Data", [&](json& t) { RowOf(t, producer)["DropItem"][0]["Key"] = "77_7_7"; }, "77_7_7"},
        {"Item_Data", [](json& t) { RowOf(t, "1_1_1")["MergeID"] = "77_7_7"; }, "MergeID"},
        {"task_data", [](json& t) { t[0]["CompleteCondition"][0]["Value"] = "x"; }, "\"x\""},
        {"task_data", [](json& t) { t[0]["CompleteCondition"][0]["Value"] = "0"; }, "count"},
        {"task_data", [](json& t) { t[0]["CompleteCondition"][0]["Key"] = "77_7_7"; }, "77_7_7"},
        {"task_data", [](json& t) { t[0]["Rewards"][0]["Value"] = "2147483648"; }, "no whole number"},
        {"task_data",
         [](json& t) {
             // The first order asks for one thing; a hundred copies of it make the 101 entries
             // named in the refusal.
             for (int i = 0; i < 100; ++i) t[0]["CompleteCondition"].push_back(t[0]["CompleteCondition"][0]);
         },
         "101 entries"},
        {"DailyTask", [](json& t) { t[0]["GameTask"]["CompleteCondition"][0]["Value"] = "x"; }, "\"x\""},
        {"DailyTask", [](json& t) { t[0]["TimeLimit"] = -5; }, "TimeLimit"},
        {"Level_Data", [](json& t) { t[1]["TaskRequire"].push_back("0_99_99"); }, "0_99_99"},
        {"Level_Data", [](json& t) { t[1]["Rewards"][0]["Value"] = "many"; }, "\"many\""},
        {"Info_Max_Level", [](json& t) { t[0]["Value"] = "1_1_1,77_7_7"; }, "77_7_7"},
        {"Info_Max_Level", [](json& t) { t[0]["Key"] = "one"; }, "\"one\""},
        // A member that no reader knows, of a kind that the checks cannot read.
        {"Item_Data", [](json& t) { t[0]["Rewards"] = json::parse(R"([{"Key": "a", "Value": {}}])"); },
         "no pair of texts"},
    };
    for (const auto& [key, edit, reason] : cases) {
        EXPECT_FALSE(IsTaken(key, edited(key, edit), reason)) << key << " " << reason;
    }
}

TEST_F(RemoteTableChecks, NumbersOfAnyTableOutsideWhatItsArithmeticCanTakeAreRefused) {
    // Put into one field at a time, with either sign, to show that the field has a bound before
    // any arithmetic uses it.
    static constexpr int kMost = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"Double_Bubble_Config",
         [](json& t) {
             t["UnlockLevelID"] = 1;
             t["PerLevel"][0] = kMost;
         },
         "PerLevel"},
        {"Double_Bubble_Config", [](json& t) { t["PerLevel"][1] = -kMost; }, "PerLevel"},
        {"Double_Bubble_Config", [](json& t) { t["Max"][0] = kMost; }, "Max"},
        {"Double_Bubble_Config", [](json& t) { t["MainTaskRequiredPercent"] = kMost; }, "MainTaskRequiredPercent"},
        {"Double_Bubble_Config", [](json& t) { t["GemBonusMax"][0] = 101; }, "GemBonusMax"},
        {"Double_Bubble_Config", [](json& t) { t["GemBonus"][0] = -kMost; }, "GemBonus"},
        {"Shop_Item_Config", [](json& t) { t[0]["Limit"] = -1; }, "Limit"},
        {"IAP_Config", [](json& t) { t["packs"][0]["packLifeTime"] = kMost; }, "packLifeTime"},
        {"IAP_Config", [](json& t) { t["packs"][0]["Price"] = 1e308; }, "Price"},
        {"Player_Classify_Data", [](json& t) { t["TimerInter"] = -kMost; }, "TimerInter"},
        {"Item_To_Sell_Data", [](json& t) { t["ItemToSells"][0]["price"] = kMost; }, "price"},
        {"First_Board_Data", [](json& t) { t[0]["Point"]["X"] = -1; }, "X"},
        {"Milestones_Data", [](json& t) { t[0]["Rewards"][0]["Value"] = "-5"; }, "is -5, outside 0"},
    };
    for (const auto& [key, edit, reason] : cases) {
        EXPECT_FALSE(IsTaken(key, Edited(key, edit), reason)) << key << " " << reason;
    }
    EXPECT_TRUE(IsTaken("Double_Bubble_Config", Edited("Double_Bubble_Config", [](json& t) {
                            // One list of four numbers is assigned to all three members, from
                            // right to left. It shows that 100 itself is still accepted.
                            t["PerLevel"] = t["Max"] = t["BasePercent"] = {100, 100, 100, 100};
                        })));
}

TEST_F(RemoteTableChecks, RewardListsThatGiveMoreItemsThanAGiftMayHoldAreRefusedWhole) {
    // Two limits are at work, each of 100: the items that a list gives in total, and the entries
    // it has. Flood(11, 10) is 110 items in just 11 entries and breaks the first; Flood(101, 1) is
    // refused for its number of entries.
    const Case cases[] = {
        {"Level_Data",
         [](json& t) {
             for (json& level : t) {
                 // Without orders to look up, the levels can be refused for their rewards alone.
                 level["TaskRequire"] = json::array();
                 level["Rewards"] = Flood(100, 1000);
             }
         },
         "100000 items"},
        {"Level_Data", [](json& t) { t[2]["Rewards"] = Flood(1, 101); }, "101 items"},
        {"task_data", [](json& t) { t[3]["Rewards"] = Flood(11, 10); }, "110 items"},
        {"DailyTask", [](json& t) { t[0]["GameTask"]["Rewards"] = Flood(2, 51); }, "102 items"},
        {"Milestones_Data", [](json& t) { t[0]["Rewards"] = Flood(100, 1000); }, "100000 items"},
        {"DiscoveryRewards", [](json& t) { t[0]["Rewards"] = Flood(50, 3); }, "150 items"},
        {"IAP_Config", [](json& t) { t["packs"][0]["Items"] = Flood(1, 1000); }, "1000 items"},
        {"relax_corner", [](json& t) { t["packs"][2]["Items"] = Flood(101, 1); }, "rewards, more than 100"},
        {"CollectionRewardData", [](json& t) { t[0]["Value"] = 101; }, "101 items"},
    };
    for (const auto& [key, edit, reason] : cases) {
        EXPECT_FALSE(IsTaken(key, Edited(key, edit), reason)) << key << " " << reason;
    }
    // A hundred items is what a gift may hold, and currencies are no items.
    EXPECT_TRUE(IsTaken("Level_Data", Edited("Level_Data", [](json& t) {
                            // One entry of 100 items reaches the limit without passing it, and the
                            // 100000 coins on top are not counted.
                            t[2]["Rewards"] = Flood(1, 100);
                            t[2]["Rewards"].push_back({{"Key", "Coin"}, {"Value", "100000"}});
                        })));
    // A hundred entries of one item each meet both limits exactly.
    EXPECT_TRUE(
        IsTaken("Milestones_Data", Edited("Milestones_Data", [](json& t) { t[0]["Rewards"] = Flood(100, 1); })));
}

/// The items without the chain of that item, and without every mention of it: whole in itself.
json WithoutChainOf(const json& items, const std::string& id) {
    // The chain is the id up to and including its first underscore, "1_" for "1_2_4", so that "1_"
    // does not match "11_1_1". An id without an underscore gives an empty prefix, which would
    // match every text.
    const std::string chain = id.substr(0, id.find('_') + 1);
    // A missing member arrives here as null, which is no text and so belongs to no chain.
    const auto isOfChain = [&chain](const json& text) {
        return text.is_string() && text.get<std::string>().starts_with(chain);
    };
    json kept = json::array();
    // Each row is a copy, so the caller's table stays as it was.
    for (json row : items) {
        if (isOfChain(row["ID"])) continue;
        for (const char* list : {"DropItem", "DropItemPoint", "SubTypeDrop", "SubTypeDropPoint"}) {
            if (!row.contains(list) || !row[list].is_array()) continue;
            json left = json::array();
            for (const json& entry : row[list]) {
                if (!isOfChain(entry["Key"])) left.push_back(entry);
            }
            row[list] = left;
        }
        if (row.contains("CookingTime") && row["CookingTime"].is_array()) {
            json left = json::array();
            for (const json& recipe : row["CookingTime"]) {
                // A recipe goes if either its ingredient or its result is of the chain; one of
                // them left over would name an item without a row.
                if (!isOfChain(recipe.value("FoodId", json())) && !isOfChain(recipe.value("ResultId", json())))
                    left.push_back(recipe);
            }
            row["CookingTime"] = left;
        }
        if (isOfChain(row.value("DropItemLastID", json()))) row["DropItemLastID"] = "";
        kept.push_back(row);
    }
    return kept;
}

/// The id of the first order that level 9 names in the built-in levels.
std::string AnOrderOfLevel9() {
    for (const json& level : BuiltIn("Level_Data")) {
        if (level["Level"] == 9) return level["TaskRequire"][0];
    }
    throw std::runtime_error("no level 9");
}

TEST_F(RemoteTableChecks, TablesLackingRowsThatTheTablesInUseNameAreRefused) {
    // The board keeps one plain item and the queue and inventory are emptied, so that what the
    // player holds does not become the reason for a refusal.
    PlantSave([](GameData& data) {
        ReachLevel(data, 9);
        SetBoard(data, {{"0_0", "1_1_1"}});
        data.ListItemInQueue.clear();
        data.IIDInInventory.clear();
    });
    const std::string order = AnOrderOfLevel9();
    std::string asked;
    for (const json& row : BuiltIn("task_data")) {
        if (row["TaskID"] == order) asked = row["CompleteCondition"][0]["Key"];
    }
    // An empty id would make WithoutChainOf remove every row with a text id, and the last case
    // would no longer test the missing item.
    ASSERT_FALSE(asked.empty());
    const Case cases[] = {
        {"task_data", [](json& t) { t = json::array(); }, "which has no row"},
        {"task_data",
         [&](json& t) {
             for (auto row = t.begin(); row != t.end(); ++row) {
                 if ((*row)["TaskID"] == order) {
                     // Erasing invalidates the iterator, so the loop has to stop here.
                     t.erase(row);
                     break;
                 }
             }
         },
         order},
        {"Level_Data", [](json& t) { t = json::array(); }, "level 1 has no row"},
        {"Level_Data",
         [](json& t) {
             for (auto row = t.begin(); row != t.end(); ++row) {
                 if ((*row)["Level"] == 9) {
                     t.erase(row);
                     break;
                 }
             }
         },
         "level 9 has no row"},
        {"Item_Data", [&](json& t) { t = WithoutChainOf(t, asked); }, "asks for the item \"" + asked},
    };
    for (const auto& [key, edit, reason] : cases) {
        EXPECT_FALSE(IsTaken(key, Edited(key, edit), reason)) << key << " " << reason;
    }

    // Orders and levels published together are judged together: a level may name a new order that its own table has.
    json orders = BuiltIn("task_data");
    // A copy of an existing order is valid in everything but its place, so the new id is the one
    // thing under test.
    json newOrder = orders[0];
    newOrder["TaskID"] = "0_9_77";
    orders.push_back(newOrder);
    PlantRemoteValue("task_data", orders.dump());
    // Index 8 is the ninth row. The order it now names exists just in the planted orders, not in
    // the built-in ones.
    EXPECT_TRUE(IsTaken("Level_Data", Edited("Level_Data", [](json& t) { t[8]["TaskRequire"].push_back("0_9_77"); })));
    Launch();
    EXPECT_TRUE(Firebase().GetTaskData().isRemote);
    Quit();
}

TEST_F(RemoteTableChecks, ARefusedValueIsNeverTakenAgainButANewOneIsJudgedAfresh) {
    // Refused while the player holds the one item that it lacks, which nothing else names.
    static constexpr std::string_view kLacked = "23_6_1";
    // The queue counts as held by the player, so a table without this item's row is refused
    // although the table is consistent in itself.
    PlantSave([](GameData& data) { data.ListItemInQueue.push_back(MakeItem(std::string(kLacked))); });
    json rows = BuiltIn("Item_Data");
    rows.erase(std::find_if(rows.begin(), rows.end(), [](const json& row) { return row["ID"] == kLacked; }));
    const std::string items = rows.dump();
    EXPECT_FALSE(IsTaken("Item_Data", items, "the player holds the item \"23_6_1\""));

    // Once the item is gone it would pass, but the same value stays refused, at every launch.
    PlantSave([](GameData& data) { data.ListItemInQueue.clear(); });
    // The reason has changed: the table is no longer examined, but recognised as the one turned
    // down.
    EXPECT_FALSE(IsTaken("Item_Data", items, "refused before"));
    EXPECT_FALSE(IsTaken("Item_Data", items, "refused before"));
    // The same rows with indentation give a different text and are judged as a new value. The
    // memory is of the text, not of its meaning.
    EXPECT_TRUE(IsTaken("Item_Data", rows.dump(1)));
}

TEST_F(RemoteTableChecks, SoundRemoteTablesAreTaken) {
    for (const std::string key : {"Item_Data", "task_data", "DailyTask", "Level_Data", "Info_Max_Level"}) {
        // Printed with indentation, the built-in rows must pass the same checks as any remote
        // table, which guards against a check too strict for sound data.
        EXPECT_TRUE(IsTaken(key, BuiltIn(key).dump(1))) << key;
    }
    json items = BuiltIn("Item_Data");
    // A price changed on purpose tells the remote table from the built-in one; identical rows
    // could not show which is in use.
    RowOf(items, "1_1_1")["SellPrice"] = 77;
    ASSERT_TRUE(IsTaken("Item_Data", items.dump()));
    Launch();
    EXPECT_EQ(Data().GetItemDataBase("1_1_1")->SellPrice, 77);
}

/// Items that a remote table forgot stay what they are, and are never turned into coins.
class RemoteItemTable : public GameTest {};

TEST_F(RemoteItemTable, ThatLacksItemsOnTheBoardLeavesThemAsTheyAre) {
    // Five items from five different chains, at least one of which has no row in the shortened
    // table below.
    const std::vector<Planted> planted = {
        {"1_1", "1_2_5"}, {"2_1", "4_2_4"}, {"3_1", "8_8_4"}, {"4_1", "7_1_1"}, {"5_1", "3_1_3"}};
    PlantSave([&](GameData& data) {
        ReachLevel(data, 5);
        SetBoard(data, planted);
    });
    json items = BuiltIn("Item_Data");
    json few = json::array();
    for (const json& row : items) {
        const std::string id = row["ID"];
        // These three are kept wherever they stand in the table, so that the refusal concerns the
        // items on the board and not a missing basic item.
        const bool isRequired = id == item_id::kOneCoin || id == item_id::kTimeSkip || id == item_id::kLuckyGift;
        if (few.size() < 40 || isRequired) few.push_back(row);
    }
    PlantRemoteValue("Item_Data", few.dump());
    Play("Merge");
    // The table is refused whole, so the built-in rows still describe each planted item and it
    // keeps its id.
    for (const Planted& item : planted) EXPECT_EQ(IdAt(item.cell), item.id) << item.cell;
    EXPECT_THAT(Logged("becomes a coin"), IsEmpty());
    // Exactly one refusal is logged, and its ground is what the player holds.
    EXPECT_THAT(Logged("The remote table \"Item_Data\" cannot be used"),
                testing::ElementsAre(HasSubstr("the player holds the item")));
}

}  // namespace
}  // namespace plume
