/*
 * Runs the whole game, or its state alone, and prepares the files that the next launch reads.
 * PlantSave launches and quits the app by itself, while the remote values are written straight to
 * their file; Play then launches the game on top of them. The free functions change a GameData in
 * place, so they serve both inside PlantSave's edit and on a running game.
 */
#include "tests/support/game/game_test.h"

#include <map>

#include "app/game.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/files.h"
#include "foundation/data/save_file.h"
#include "foundation/data/table_rows.h"
#include "foundation/data/table_text.h"
#include "foundation/scenes/scene_controller.h"
#include "stand_ins/local_analytics.h"
#include "stand_ins/local_remote_config.h"

namespace plume {

// The base is built before extent_ has its value, so the lambda reads it at the start of the app
// and not here. PlantSave relies on this when it swaps the extent for one launch.
GameTest::GameTest(Extent extent) : AppTest([this] { Start(); }), extent_(extent) {}

void GameTest::Start() const {
    if (extent_ == Extent::WholeGame) return StartGame();
    ProvideServices();
    AddStateManagers();
    scenes::Register("Empty", [](Node& /*scene*/) {});
    scenes::Load("Empty");
}

void GameTest::Play(const std::string& scene) {
    Launch();
    // LoadScene needs the controller, which may appear only some frames after the launch.
    ASSERT_TRUE(WaitUntil([] { return SceneController::TryInstance() != nullptr; }));
    SceneController::Instance().LoadScene(scene, false, true);
    WaitForScene();
    ASSERT_EQ(scenes::ActiveName(), scene);
}

void GameTest::WaitForScene() {
    // The load canvas can outlast the loading itself, so both must be over; a controller that does
    // not exist yet counts as not ready.
    ASSERT_TRUE(WaitUntil([] {
        const SceneController* controller = SceneController::TryInstance();
        return controller != nullptr && !controller->isLoading && !controller->loadCanvas->IsActive();
    }));
}

void GameTest::PlantSave(const std::function<void(GameData&)>& edit) {
    // The save is edited with the state managers alone, so no screen plays on it meanwhile. The
    // test's own extent comes back for the real launch.
    const Extent extent = std::exchange(extent_, Extent::StateOnly);
    Launch();
    edit(Data().GetGameData());
    // The path, the key and the record all come from the running data, so the file is written
    // before Quit.
    files::Write(Data().dataPath, save_file::Encode(Data().GetGameData(), Data().KEY));
    Quit();
    extent_ = extent;
}

void GameTest::PlantRemoteOrders(const std::string& orders) {
    auto table = FromJson<std::vector<GameTask>>(orders);
    for (GameTask& order : TableText::BuiltIn("task_data").As<std::vector<GameTask>>()) {
        // A planted order wins over the built-in one of the same id: planted A and X with built-in
        // A and B give the planted A and X, then B.
        if (FindBy(table, &GameTask::TaskID, order.TaskID) == nullptr) table.push_back(std::move(order));
    }
    PlantRemoteValue("task_data", ToJson(table));
}

void GameTest::PlantRemoteValue(const std::string& key, const std::string& text) {
    const std::string path = DataFile(LocalRemoteConfig::kFileName);
    // The file is read first so that values planted earlier under other keys remain; a file that
    // does not exist counts as an empty object.
    auto values = FromJson<std::map<std::string, std::string>>(files::Read(path).value_or("{}"));
    values[key] = text;
    files::Write(path, ToJson(values));
}

std::vector<std::string> GameTest::Events(const std::string& name) const {
    // This depends on how a line is laid out: the parameters follow the name directly and end the
    // line's object. Dropping the last character removes the outer brace, so a tail of {"n":1}}
    // becomes {"n":1}.
    const std::string opening = R"("event":")" + name + R"(","parameters":)";
    std::vector<std::string> events;
    for (const std::string& line : Split(files::Read(DataFile(LocalAnalytics::kFileName)).value_or(""), '\n')) {
        const size_t found = line.find(opening);
        if (found == std::string::npos) continue;
        events.push_back(line.substr(found + opening.size()));
        events.back().pop_back();
    }
    return events;
}

std::string GameTest::DataFile(std::string_view name) const {
    return options.dataFolder + "/" + std::string(name);
}

void SkipTutorials(GameData& data) {
    // The whole list is replaced, so tutorials recorded before are dropped unless they are named
    // here.
    data.Tutorials = Split(
        "10000000 ShowPiggyBank ShowDailyMission ShowCollection Story_2 Story_OpenRes2 ShowRateUsPrefab "
        "TutShowOrderInfo FakeCustomerTutorial 0_1_1_1 15000000 13000000 17000000 12000000 tut_dailyTask_2 3_1_3 "
        "11100000 GetItemFromInventoryTutorial ShopTutorial CookingTutorial DailyTutorial 23_6_1 27_4_1 20000000 "
        "204_4_1 107_6_1 202_4_5 tutorialDoubBubble tutorialRecharge 16100000 FirstBuyEnergy",
        ' ');
}

void ReachLevel(GameData& data, int level) {
    SkipTutorials(data);
    data.Level = level;
    data.CurrentTasks.clear();
    data.DoneTasks.clear();
    for (const PlayerLevelData& row : Data().PlayerLevelDatas()) {
        // For level 3, the orders of levels 1 and 2 are done, those of level 3 are current, and
        // higher levels are passed over.
        if (row.Level > level) continue;
        auto& orders = row.Level < level ? data.DoneTasks : data.CurrentTasks;
        orders.insert(orders.end(), row.TaskRequire.begin(), row.TaskRequire.end());
    }
    for (const MilestonesData& day : Data().MilestonesDatas) {
        // A day is over once its last required level is below the player's. If day 2 ends with
        // level 5, level 6 gives day 3, but level 5 does not. Later matches overwrite earlier
        // ones, and without a match the day stays as it was.
        if (!day.LevelRequire.empty() && day.LevelRequire.back() < level) data.Day = day.ID + 1;
    }
}

IngameItemData& PutItem(GameData& data, const std::string& id, Point cell, ITEM_STATUS status) {
    // Clearing the cell first keeps two records from sharing it.
    std::erase_if(data.IIDOnBoard, [cell](const ItemPtr& item) { return item->Point == cell; });
    // The reference is to the record, not to its slot in the list, so it holds while the list
    // grows.
    return *data.IIDOnBoard.emplace_back(MakeItem(id, cell, status));
}

void SetAmount(GameData& data, int collectibleId, int amount) {
    // An amount that is already held is replaced, not added to; an unknown id gets a new entry.
    Collectible* held = FindBy(data.collectibles, &Collectible::id, collectibleId);
    (held != nullptr ? *held : data.collectibles.emplace_back()) = {collectibleId, amount};
}

}  // namespace plume
