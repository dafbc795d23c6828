#include <set>

#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/behaviours/delay_send_message.h"
#include "foundation/ui/loading/loading_scene_controller.h"
#include "tests/support/game/game_test.h"
#include "widgets/buttons.h"

namespace plume {
namespace {

using Names = std::vector<std::string>;

/// Notes the scene that each `OnLoadingCompleted` finds.
struct Arrivals : Object, IMessageHandle {
    void Handle(const Message& /*message*/) override {
        EXPECT_FALSE(SceneController::Instance().isLoading);
        heard.push_back(scenes::ActiveName());
    }
    Names heard;
};

/// The real boot, between playable scenes that hold nothing but a button.
class SceneFlowTest : public GameTest {
protected:
    void Boot() {
        Launch();
        for (const char* name : {"Decoration", "Merge", "DrawScene"}) {
            scenes::Register(name, [](Node& scene) { ui::AddButton(scene, "Button", {}); });
        }
        scenes::Register("Broken", [](Node& /*scene*/) { throw std::runtime_error("no floor"); });
        Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, arrivals);
    }
    void BootToRestaurant() {
        Boot();
        WaitForScene();
        arrivals.heard.clear();
    }
    static SceneController& Flow() { return SceneController::Instance(); }
    static Names OpenScenes() {
        Names names;
        for (const Node* scene : scenes::Root().Children()) {
            if (scene != &scenes::Persistent()) names.push_back(scene->name);
        }
        return names;
    }

    Arrivals arrivals;
};

TEST_F(SceneFlowTest, TheFirstLaunchGoesFromTheMarkThroughAFillingBarToTheRestaurant) {
    PlantSave([](GameData& data) { ReachLevel(data, 5); });
    Boot();
    Wait(3.4);
    EXPECT_EQ(OpenScenes(), Names{"Boot"});
    Wait(0.4);
    EXPECT_GE(Flow().progressBar->fillAmount, 0.35f) << "the first quarter is skipped";
    Wait(1);
    EXPECT_FALSE(CanTap("Button"));
    WaitForScene();
    EXPECT_EQ(Flow().progressBar->fillAmount, 1);
    EXPECT_EQ(OpenScenes(), Names{"Decoration"});
    EXPECT_EQ(arrivals.heard, Names{"Decoration"});
    EXPECT_TRUE(CanTap("Button"));
}

TEST_F(SceneFlowTest, LaterLaunchesSometimesOpenTheBoardOnceThePlayerIsPastLevelThree) {
    for (const int level : {3, 4}) {
        PlantSave([level](GameData& data) { ReachLevel(data, level); });
        std::set<std::string> opened;
        for (int launch = 0; launch < 12; ++launch) {
            BootToRestaurant();
            opened.insert(scenes::ActiveName());
            Quit();
        }
        EXPECT_EQ(opened.contains("Merge"), level > 3);
        EXPECT_TRUE(opened.contains("Decoration"));
    }
}

TEST_F(SceneFlowTest, ASwitchSwallowsTouchesAndFurtherRequestsAndRunsInAPausedGame) {
    BootToRestaurant();
    Time().SetTimeScale(0);
    Flow().LoadScene("Merge", true, true);
    Flow().LoadSceneMergeToDeco("DrawScene");
    EXPECT_TRUE(WaitUntil([&] { return !scenes::Find("Loading") || CanTap("Button"); }, 1.2));
    EXPECT_EQ(OpenScenes(), Names{"Merge"});
    Wait(2);
    EXPECT_EQ(arrivals.heard, Names{"Merge"});
}

TEST_F(SceneFlowTest, AForcedSwitchTakesOverAtAnyMomentAndLeavesNothingBehind) {
    BootToRestaurant();
    for (const auto& [fromStore, seconds] : {std::pair{true, 0.1}, {true, 0.42}, {true, 0.9}, {false, 0.5}}) {
        Flow().LoadScene("Merge", fromStore, true);
        Wait(seconds);
        Flow().ForceLoadScene("DrawScene", true, true);
        Wait(4);
        EXPECT_EQ(OpenScenes(), Names{"DrawScene"}) << seconds;
        EXPECT_EQ(std::exchange(arrivals.heard, {}), Names{"DrawScene"}) << seconds;
        EXPECT_TRUE(CanTap("Button")) << seconds;
    }
}

TEST_F(SceneFlowTest, ASwitchThatCannotBeMadeLeavesThePlayerWhereTheyWere) {
    BootToRestaurant();
    for (const auto& [name, fromStore, toStore] : {std::tuple{"Merge", false, false},
                                                   {"Nowhere", true, true},
                                                   {"Broken", true, true},
                                                   {"Broken", false, true}}) {
        const size_t linesBefore = Logged(name).size();
        Flow().LoadScene(name, fromStore, toStore);
        Wait(3);
        EXPECT_GT(Logged(name).size(), linesBefore);
        EXPECT_FALSE(Flow().isLoading) << name;
        EXPECT_EQ(OpenScenes(), Names{"Decoration"}) << name;
        EXPECT_TRUE(CanTap("Button")) << name;
    }
    EXPECT_EQ(TakeDefects().size(), 2);
}

TEST_F(SceneFlowTest, ResetLoadsTheDataAnewAndGoesOnToTheRestaurant) {
    BootToRestaurant();
    const Names orders = std::exchange(Data().GetGameData().CurrentTasks, {});
    Flow().LoadScene("Reset", true, false);
    Wait(5);
    EXPECT_EQ(arrivals.heard, (Names{"Reset", "Decoration"}));
    EXPECT_EQ(OpenScenes(), Names{"Decoration"});
    EXPECT_EQ(Data().GetGameData().CurrentTasks, orders);
}

TEST_F(SceneFlowTest, TheOverlaysOwnSequenceAndADelayedMessageEachAnnounceOnce) {
    BootToRestaurant();
    scenes::Load("Loading", scenes::Mode::Additive)->Get<LoadingSceneController>()->FadeInOut();
    auto& delayed = scenes::Active().Add<DelaySendMessage>();
    delayed.delay = 1;
    delayed.messageType = LarkMessageType::OnLoadingCompleted;
    Wait(2.7);
    EXPECT_EQ(arrivals.heard.size(), 1);
    Wait(3);
    EXPECT_EQ(arrivals.heard.size(), 2);
}

class SceneFlowShots : public SceneFlowTest {
protected:
    void ShootSplashAndOverlay(const std::string& suffix, std::string_view bar, const std::string& cover) {
        Wait(3.3);
        Shoot("splash" + suffix);
        EXPECT_EQ(Flow().progressBar->SpriteName(), bar);
        WaitForScene();
        Flow().LoadScene("Merge", true, true);
        Wait(0.2);
        Shoot("loading_drawing" + suffix);
        Wait(0.4);
        Shoot("loading" + suffix);
        EXPECT_TRUE(scenes::Root().Find(cover)->IsActive());
    }
};

TEST_F(SceneFlowShots, Everyday) {
    Boot();
    Wait(1.5);
    Shoot("boot");
    ShootSplashAndOverlay("", "bar_fill_green", "loading_cover");
}

TEST_F(SceneFlowShots, Christmas) {
    PlantRemoteValue("Christmas_data", R"({"Open": true, "timeStart": "2026/03/01", "timeEnd": "2026/04/01"})");
    Boot();
    Wait(1.5);
    ShootSplashAndOverlay("_christmas", "bar_fill_christmas", "loading_cover_christmas");
}

}  // namespace
}  // namespace plume
