/*
 * Plants remote values over the built-in board and item tables and checks which table the game
 * ends up using. The first test sends each spoilt board through IsTaken, which launches, reads the
 * tables and matches the logged reason. The second follows one item through several launches, with
 * the save and the planted value carried from run to run.
 */
#include <gmock/gmock.h>

#include "bridges/firebase_service_controller.h"
#include "bridges/kept_item_table.h"
#include "engine/platform/files.h"
#include "tests/bridges/remote_tables.h"

namespace plume {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(RemoteTableChecks, TheFirstBoardMustHaveEachItemKnownAndOnACellOfItsOwn) {
    const Case cases[] = {
        {"First_Board_Data",
         [](json& t) {
             // Moves items 1 to 19 onto the cell of item 0, so the second row already clashes with
             // the first.
             for (int i = 1; i < 20; ++i) t[i]["Point"] = t[0]["Point"];
         },
         "holds two items"},
        {"First_Board_Data", [](json& t) { t[0]["Point"]["X"] = 9; }, "off the board"},
        {"First_Board_Data", [](json& t) { t[1]["Point"]["Y"] = 7; }, "off the board"},
        {"First_Board_Data", [](json& t) { t[2]["ID"] = "77_7_7"; }, "unknown item \"77_7_7\""},
    };
    for (const auto& [key, edit, reason] : cases) {
        EXPECT_FALSE(IsTaken(key, Edited(key, edit), reason)) << reason;
    }
    // Unedited, the same table is accepted, so the refusals above come from the edits.
    EXPECT_TRUE(IsTaken("First_Board_Data", BuiltIn("First_Board_Data").dump(1)));
}

/// An item that only a remote item table knew.
constexpr const char* kNewItem = "1_1_99";

TEST_F(RemoteTableChecks, AnItemTableThatIsWithdrawnOrReplacedBadlyStaysWhileThePlayerHoldsItsOwnItems) {
    json items = BuiltIn("Item_Data");
    json row = RowOf(items, "1_1_1");
    row["ID"] = kNewItem;
    items.push_back(row);
    // Each call is a whole run, so the answer comes from what a fresh launch loads, not from
    // memory.
    const auto knowsTheItem = [this] {
        Launch();
        ReadAll();
        const bool knows = Data().GetItemDataBase(kNewItem) != nullptr;
        Quit();
        return knows;
    };

    ASSERT_TRUE(IsTaken("Item_Data", items.dump()));
    PlantSave([](GameData& data) { data.ListItemInQueue.push_back(MakeItem(kNewItem)); });
    PlantRemoteValue("Item_Data", "");
    EXPECT_TRUE(knowsTheItem()) << "withdrawn";
    EXPECT_TRUE(knowsTheItem()) << "withdrawn, a launch later";
    // Unlike the withdrawn value, this one is a table, but an empty one, and its refusal must
    // leave the kept file in place.
    PlantRemoteValue("Item_Data", "[]");
    EXPECT_TRUE(knowsTheItem()) << "refused";
    EXPECT_TRUE(files::Read(DataFile(KeptItemTable::kFileName)).has_value());

    // Once the player holds none of them, the built-in table takes its place for good.
    PlantSave([](GameData& data) { data.ListItemInQueue.clear(); });
    EXPECT_FALSE(knowsTheItem());
    EXPECT_FALSE(files::Exists(DataFile(KeptItemTable::kFileName)));
    EXPECT_THAT(Logged("cannot stand in"), IsEmpty());
}

}  // namespace
}  // namespace plume
