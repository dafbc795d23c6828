#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/platform/assets.h"
#include "tests/support/game/board.h"
#include "tests/support/game/game_test.h"

namespace plume {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

/// A remote table that the service stops holding, or that a bad one replaces, costs the player nothing.
class WithdrawnTables : public GameTest {};

TEST_F(WithdrawnTables, ItemsThatOnlyAWithdrawnItemTableKnewStayWhatTheyAre) {
    // Two new items, as a remote table may add them; the built-in one has no picture for them.
    json items = json::parse(assets::Read("resources/tables/Item_Data.json").value());
    json first;
    for (const json& row : items) {
        if (row["ID"] == "1_1_1") first = row;
    }
    for (const char* id : {"1_1_98", "1_1_99"}) {
        first["ID"] = id;
        items.push_back(first);
    }
    PlantRemoteValue("Item_Data", items.dump());
    const std::vector<Planted> planted = {{"2_2", "1_1_98"}, {"3_3", "1_1_99"}, {"4_4", "1_2_5"}};
    PlantSave([&](GameData& data) {
        ReachLevel(data, 5);
        SetBoard(data, planted);
    });
    Play("Merge");
    Quit();

    for (const char* withdrawn : {"", "[]", "", "lots"}) {
        PlantRemoteValue("Item_Data", withdrawn);
        Play("Merge");
        for (const Planted& item : planted) EXPECT_EQ(IdAt(item.cell), item.id) << item.cell << " " << withdrawn;
        Quit();
    }
    EXPECT_THAT(Logged("becomes a coin"), IsEmpty());
    // What the game lacks for them is only their pictures and names.
    EXPECT_THAT(TakeDefects(), testing::Each(HasSubstr("1_1_9")));
}

}  // namespace
}  // namespace plume
