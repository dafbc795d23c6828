#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "bridges/firebase_service_controller.h"
#include "engine/core/screen.h"
#include "engine/platform/assets.h"
#include "foundation/data/save_file.h"
#include "tests/support/game/game_test.h"
#include "tests/whole_game/shaken_game.h"

namespace plume {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;

/// The balance tables as a careless maker might publish them: numbers at the limits, words for numbers, ids that no
/// row has, rows gone. Whatever they hold, play goes on and nothing the player has is lost.
class ShakenRemoteTables : public ShakenGame {
protected:
    std::string Mutated(const std::string& name) {
        json table = json::parse(assets::Read(fmt::format("resources/tables/{}.json", name)).value());
        for (int left = 1 + Below(6); left > 0; --left) Mutate(table);
        if (Below(3) == 0) Stretch(table);
        return table.dump();
    }

    /// Taps and drags at random, on whatever shows.
    void Shake(int moves) {
        for (int move = 0; move < moves && !HasFailure(); ++move) {
            std::vector<Vec2> points;
            for (const Seen& seen : See()) {
                if (seen.tappable) points.push_back(screen::ToCanvas(seen.pixel));
            }
            if (points.empty()) {
                Wait(0.5);
                continue;
            }
            const Vec2 from = points[Below(points.size())];
            if (Below(3) == 0) {
                DragThrough({from, points[Below(points.size())]});
            } else {
                TapAt(from);
            }
            Wait(Below(4) == 0 ? 2 : 0.3);
        }
    }

private:
    /// Mostly a wrong value of the right kind, which reads well and means harm; now and then one of another kind.
    json Wrong(const json& meant) {
        static const json kNumbers[] = {2147483647, -2147483647, -2147483648LL, -1, 0, 10'000, 10'001, 1'000'000};
        static const json kTexts[] = {"lots", "x", "",        "77_7_7",      "-2147483648",  "2147483647",
                                      "-1",   "0", "204_4_1", "999_999_999", "1_1_1,77_7_7", "1e9"};
        static const json kOthers[] = {nullptr, json::array(), json::object(), 2147483648LL, true};
        const int roll = Below(10);
        if (meant.is_boolean() && roll != 0) return !meant.get<bool>();
        if (roll == 0) return kOthers[Below(std::size(kOthers))];
        if (meant.is_number() || (roll == 1 && meant.is_string())) return kNumbers[Below(std::size(kNumbers))];
        return kTexts[Below(std::size(kTexts))];
    }

    void Mutate(json& table) {
        if (table.is_array() && !table.empty() && Below(5) == 0) {
            const auto from = table.begin() + Below(table.size());
            table.erase(from, Below(2) == 0 ? from + 1 : table.end());  // a row gone, or all from one on
            return;
        }
        json* node = &table;
        for (int depth = 0; depth < 5 && (node->is_object() || node->is_array()) && !node->empty(); ++depth) {
            auto at = node->begin();
            std::advance(at, Below(node->size()));
            if (depth > 0 && node->is_object() && Below(8) == 0) {
                node->erase(at.key());  // a field left out
                return;
            }
            node = &*at;
        }
        if (!node->is_object() && !node->is_array()) *node = Wrong(*node);
    }

    /// Figures at the edge of what they may be or of `int`: a reward list at the most that a gift may give, just past
    /// it or far past it, and a chance or any other number at the limits.
    void Stretch(json& table) {
        std::vector<json*> lists, numbers;
        Collect(table, "", lists, numbers);
        if (!lists.empty() && Below(2) == 0) {
            static const std::pair<int, int> kFloods[] = {{100, 1}, {1, 100}, {1, 101}, {101, 1}, {100, 1000}};
            const auto [entries, count] = kFloods[Below(std::size(kFloods))];
            json rewards = json::array();
            for (int i = 0; i < entries; ++i) rewards.push_back({{"Key", "1_1_2"}, {"Value", std::to_string(count)}});
            *lists[Below(lists.size())] = rewards;
            if (table.is_array() && Below(2) == 0) {
                for (json& row : table) {  // and an order-free way to every level's rewards
                    if (row.is_object() && row.contains("TaskRequire")) row["TaskRequire"] = json::array();
                }
            }
        } else if (!numbers.empty()) {
            static const json kLimits[] = {2147483647, -2147483647, 101, -1};
            for (int left = 1 + Below(3); left > 0; --left) *numbers[Below(numbers.size())] = kLimits[Below(4)];
            if (table.is_object() && table.contains("UnlockLevelID")) table["UnlockLevelID"] = 1;
        }
    }

    static void Collect(json& node, std::string_view name, std::vector<json*>& lists, std::vector<json*>& numbers) {
        if (node.is_number()) numbers.push_back(&node);
        if (node.is_array() && (name == "Rewards" || name == "Items" || name == "rewards")) lists.push_back(&node);
        if (node.is_object()) {
            for (auto& [key, member] : node.items()) Collect(member, key, lists, numbers);
        } else if (node.is_array()) {
            for (json& element : node) Collect(element, name, lists, numbers);
        }
    }
};

/// The tables that the game reads at start or in play. Those of the mini-games are left to their own tests.
const char* const kTables[] = {"Item_Data",
                               "task_data",
                               "DailyTask",
                               "Level_Data",
                               "Info_Max_Level",
                               "Milestones_Data",
                               "DiscoveryRewards",
                               "DiscoveryList",
                               "Shop_Item_Config",
                               "CollectionItemData",
                               "CollectionRewardData",
                               "First_Board_Data",
                               "First_Drops_Data",
                               "IAP_Config",
                               "relax_corner",
                               "Double_Bubble_Config",
                               "Christmas_data",
                               "Player_Classify_Data",
                               "Item_To_Sell_Data",
                               "new_update",
                               "ab_test_iap",
                               "version_data"};

TEST_F(ShakenRemoteTables, MutatedRemoteTablesAndTheirKeptCopyCostNothing) {
    PlantSave([](GameData& data) {
        ReachLevel(data, 9);
        SetAmount(data, Collectible::kGold, 3000);
        SetAmount(data, Collectible::kGem, 300);
        for (const char* id : {"1_2_5", "4_2_4", "8_8_4", "7_1_1", "107_6_1", "212_9_1", "214_9_1", "209_4_1"}) {
            data.ListItemInQueue.push_back(MakeItem(id));
        }
    });
    for (const std::string name : kTables) {
        if (Below(3) != 0) PlantRemoteValue(name, Mutated(name));
    }
    Play("Merge");
    Shake(40);
    Quit();

    // Offline, the kept values come back.
    Play("Merge");
    Shake(20);
    Quit();
    EXPECT_THAT(Logged("becomes a coin"), IsEmpty());
    // No reward list floods the queue, and so the save.
    EXPECT_LT(std::filesystem::file_size(DataFile(save_file::kName)), 2'000'000u);
    EXPECT_THAT(TakeDefects(), testing::Each(testing::Not(HasSubstr("exception"))));
}

}  // namespace
}  // namespace plume
