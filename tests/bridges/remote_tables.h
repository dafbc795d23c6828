#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridges/firebase_service_controller.h"
#include "engine/platform/assets.h"
#include "foundation/data/table_text.h"
#include "tests/support/game/game_test.h"

namespace plume {

/// A remote table made of the built-in one by `edit`, and why it must be refused.
struct Case {
    std::string key;
    std::function<void(nlohmann::json&)> edit;
    std::string reason;
};

class RemoteTableChecks : public StateTest {
protected:
    /// Launches on the planted value, and tells whether the game took it or fell back on the built-in table; a
    /// refusal must have been logged once, with its reason.
    bool IsTaken(const std::string& key, const std::string& text, const std::string& reason = "");
    std::vector<std::string> Refusals(const std::string& key) const;
};

/// The built-in table of that name.
inline nlohmann::json BuiltIn(const std::string& name) {
    return nlohmann::json::parse(assets::Read(fmt::format("resources/tables/{}.json", name)).value());
}

/// The built-in row of that item.
inline nlohmann::json& RowOf(nlohmann::json& items, const std::string& id) {
    for (nlohmann::json& row : items) {
        if (row["ID"] == id) return row;
    }
    throw std::runtime_error("no row " + id);
}

/// The first producer of the built-in items, which drops what a tap gives.
inline std::string AProducer() {
    for (const nlohmann::json& row : BuiltIn("Item_Data")) {
        if (row.value("NumberDropPerStack", 0) > 0 && row.contains("DropItem") && !row["DropItem"].empty()) {
            return row["ID"];
        }
    }
    throw std::runtime_error("no producer");
}

/// What the getter of that key answers now.
inline TableText Getter(const std::string& key) {
    const std::map<std::string, std::function<TableText()>> getters = {
        {"Item_Data", [] { return Firebase().GetItemData(); }},
        {"task_data", [] { return Firebase().GetTaskData(); }},
        {"DailyTask", [] { return Firebase().GetDailygameTask(); }},
        {"Level_Data", [] { return Firebase().GetLevelData(); }},
        {"Info_Max_Level", [] { return Firebase().GetInfoMaxLevel(); }},
        {"Double_Bubble_Config", [] { return Firebase().GetDoubleBubbleConfig(); }},
        {"Milestones_Data", [] { return Firebase().GetMilestonesData(); }},
        {"DiscoveryRewards", [] { return Firebase().GetDiscoveryRewards(); }},
        {"CollectionRewardData", [] { return Firebase().GetCollectionRewardbData(); }},
        {"Shop_Item_Config", [] { return Firebase().GetShopItemConfig(); }},
        {"First_Board_Data", [] { return Firebase().GetFirstBoardData(); }},
        {"IAP_Config", [] { return Firebase().GetIAPConfigData(); }},
        {"relax_corner", [] { return Firebase().GetRelaxCornerData(); }},
        {"Player_Classify_Data", [] { return Firebase().GetPlayerClassifyData(); }},
        {"Item_To_Sell_Data", [] { return Firebase().GetItemToSellData(); }},
    };
    return getters.at(key)();
}

/// The built-in table of that name as `edit` leaves it.
inline std::string Edited(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json table = BuiltIn(name);
    edit(table);
    return table.dump();
}

/// `entries` rewards of `count` items each.
inline nlohmann::json Flood(int entries, int count) {
    nlohmann::json rewards = nlohmann::json::array();
    for (int i = 0; i < entries; ++i) rewards.push_back({{"Key", "1_1_2"}, {"Value", std::to_string(count)}});
    return rewards;
}

/// Reads every table that a remote value can reach, as play would.
inline void ReadAll() {
    Data().ItemDataBases();
    Data().PlayerLevelDatas();
    Data().ListInfoMaxLevel();
    Data().GetGameData();
}

inline bool RemoteTableChecks::IsTaken(const std::string& key, const std::string& text, const std::string& reason) {
    const size_t before = Refusals(key).size();
    PlantRemoteValue(key, text);
    Launch();
    ReadAll();
    const bool taken = Getter(key).isRemote;
    ReadAll();
    const std::vector<std::string> refusals = Refusals(key);
    EXPECT_EQ(refusals.size() - before, taken ? 0 : 1) << key << ": " << text.substr(0, 80);
    if (!taken && !reason.empty() && refusals.size() > before) {
        EXPECT_THAT(refusals.back(), testing::HasSubstr(reason));
    }
    Quit();
    return taken;
}

inline std::vector<std::string> RemoteTableChecks::Refusals(const std::string& key) const {
    return Logged(fmt::format("The remote table \"{}\" cannot be used", key));
}

}  // namespace plume
