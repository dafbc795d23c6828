#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bridges/firebase_service_controller.h"
#include "engine/platform/assets.h"
#include "foundation/data/item_id.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "tests/support/game/board.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

json BuiltIn(const std::string& name) {
    return json::parse(assets::Read(fmt::format("resources/tables/{}.json", name)).value());
}

/// The built-in row of that item.
json& RowOf(json& items, const std::string& id) {
    for (json& row : items) {
        if (row["ID"] == id) return row;
    }
    throw std::runtime_error("no row " + id);
}

/// The first producer of the built-in items, which drops what a tap gives.
std::string AProducer() {
    for (const json& row : BuiltIn("Item_Data")) {
        if (row.value("NumberDropPerStack", 0) > 0 && row.contains("DropItem") && !row["DropItem"].empty()) {
            return row["ID"];
        }
    }
    throw std::runtime_error("no producer");
}

TableText Getter(const std::string& key) {
    if (key == "Item_Data") return Firebase().GetItemData();
    if (key == "task_data") return Firebase().GetTaskData();
    if (key == "DailyTask") return Firebase().GetDailygameTask();
    if (key == "Level_Data") return Firebase().GetLevelData();
    return Firebase().GetInfoMaxLevel();
}

/// Reads every table that a remote value can reach, as play would.
void ReadAll() {
    Data().ItemDataBases();
    Data().PlayerLevelDatas();
    Data().ListInfoMaxLevel();
    Data().GetGameData();
}

class RemoteTableChecks : public StateTest {
protected:
    /// Launches on the planted value, and tells whether the game took it or fell back on the built-in table; a
    /// refusal must have been logged once, with its reason.
    bool IsTaken(const std::string& key, const std::string& text, const std::string& reason = "") {
        const size_t before = Refusals(key).size();
        PlantRemoteValue(key, text);
        Launch();
        ReadAll();
        const bool taken = Getter(key).isRemote;
        ReadAll();
        const std::vector<std::string> refusals = Refusals(key);
        EXPECT_EQ(refusals.size() - before, taken ? 0 : 1) << key << ": " << text.substr(0, 80);
        if (!taken && !reason.empty() && refusals.size() > before) {
            EXPECT_THAT(refusals.back(), HasSubstr(reason));
        }
        Quit();
        return taken;
    }
    std::vector<std::string> Refusals(const std::string& key) const {
        return Logged(fmt::format("The remote table \"{}\" cannot be used", key));
    }
};

TEST_F(RemoteTableChecks, AnItemTableWithoutTheCoinGivesWayToTheBuiltInOneAlsoAtTheNextLaunch) {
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
    EXPECT_THAT(Refusals("Item_Data"), SizeIs(5));
}

TEST_F(RemoteTableChecks, NumbersThatWouldOverflowAreRefusedAndLargeSaneOnesTaken) {
    const std::string producer = AProducer();
    const auto with = [&](const std::map<std::string, int>& fields, const std::string& id) {
        json items = BuiltIn("Item_Data");
        for (const auto& [field, value] : fields) RowOf(items, id)[field] = value;
        return items.dump();
    };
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
             for (int i = 0; i < 100; ++i) t[0]["CompleteCondition"].push_back(t[0]["CompleteCondition"][0]);
         },
         "101 entries"},
        {"DailyTask", [](json& t) { t[0]["GameTask"]["CompleteCondition"][0]["Value"] = "x"; }, "\"x\""},
        {"DailyTask", [](json& t) { t[0]["TimeLimit"] = -5; }, "TimeLimit"},
        {"Level_Data", [](json& t) { t[1]["TaskRequire"].push_back("0_99_99"); }, "0_99_99"},
        {"Level_Data", [](json& t) { t[1]["Rewards"][0]["Value"] = "many"; }, "\"many\""},
        {"Info_Max_Level", [](json& t) { t[0]["Value"] = "1_1_1,77_7_7"; }, "77_7_7"},
        {"Info_Max_Level", [](json& t) { t[0]["Key"] = "one"; }, "\"one\""},
    };
    for (const auto& [key, edit, reason] : cases) {
        EXPECT_FALSE(IsTaken(key, edited(key, edit), reason)) << key << " " << reason;
    }
}

TEST_F(RemoteTableChecks, SoundRemoteTablesAreTaken) {
    for (const std::string key : {"Item_Data", "task_data", "DailyTask", "Level_Data", "Info_Max_Level"}) {
        EXPECT_TRUE(IsTaken(key, BuiltIn(key).dump(1))) << key;
    }
    json items = BuiltIn("Item_Data");
    RowOf(items, "1_1_1")["SellPrice"] = 77;
    ASSERT_TRUE(IsTaken("Item_Data", items.dump()));
    Launch();
    EXPECT_EQ(Data().GetItemDataBase("1_1_1")->SellPrice, 77);
}

/// Items that a remote table forgot stay what they are, and are never turned into coins.
class RemoteItemTable : public GameTest {};

TEST_F(RemoteItemTable, ThatLacksItemsOnTheBoardLeavesThemAsTheyAre) {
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
        const bool isRequired = id == item_id::kOneCoin || id == item_id::kTimeSkip || id == item_id::kLuckyGift;
        if (few.size() < 40 || isRequired) few.push_back(row);
    }
    PlantRemoteValue("Item_Data", few.dump());
    Play("Merge");
    for (const Planted& item : planted) EXPECT_EQ(IdAt(item.cell), item.id) << item.cell;
    EXPECT_THAT(Logged("becomes a coin"), IsEmpty());
    EXPECT_THAT(Logged("The remote table \"Item_Data\" cannot be used"),
                testing::ElementsAre(HasSubstr("the player holds the item")));
}

}  // namespace
}  // namespace plume
