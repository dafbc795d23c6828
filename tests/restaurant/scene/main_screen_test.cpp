/*
 * Plays the main screen, the Decoration scene, across level-ups, restarts, new days and the
 * pop-ups that open on arrival. Serving the last order does not raise the level by itself: the
 * rise comes when the Decoration scene is loaded, so tests call FinishLevel and then load that
 * scene. The same arrival pays the level's rewards and applies its furniture skin. PlantLevels has
 * to come before PlayRestaurant, and Kill followed by Launch or Play shows what had reached the
 * save.
 */
#include <gmock/gmock.h>

#include "bridges/ads_controller.h"
#include "engine/data/text.h"
#include "engine/platform/preferences.h"
#include "engine/world/camera.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/resource_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "minigames/mini_game_controller.h"
#include "restaurant/state/decoration_data_controller.h"
#include "tests/support/game/restaurant_test.h"
#include "widgets/popup.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class MainScreen : public RestaurantTest {
protected:
    void Load(const std::string& scene) {
        SceneController::Instance().LoadScene(scene, true, true);
        WaitForScene();
        Frames(4);
    }

    static void FinishLevel() {
        FinishOrders(Data().GetGameData());
        // The running list of orders is kept apart from the save data, so it has to be rebuilt
        // after the change.
        Data().ReSetListGameCurrentTasks();
    }

    /// Before `PlayRestaurant`: the built-in levels, as `edit` leaves them.
    void PlantLevels(const std::function<void(std::vector<PlayerLevelData>&)>& edit) {
        // PlantSave is used here for its callback alone, which copies the level table out of
        // Data() and leaves the save data as it is. The copy is then edited and planted as the
        // remote "Level_Data".
        std::vector<PlayerLevelData> levels;
        PlantSave(
            [&](GameData&) { levels.assign(Data().PlayerLevelDatas().begin(), Data().PlayerLevelDatas().end()); });
        edit(levels);
        PlantRemoteValue("Level_Data", ToJson(levels));
    }

    /// Drags a loose item of that id onto its twin.
    void Merge(const std::string& id) {
        Names loose;
        Names caught;
        for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) {
            if (item->ID != id) continue;
            if (item->ITEM_STATUS == ITEM_STATUS::NONE) loose.push_back(item->Point.CellName());
            if (item->ITEM_STATUS == ITEM_STATUS::COBWEBBED) caught.push_back(item->Point.CellName());
        }
        // The dragged item has to be a loose one. A second loose item is the first choice as
        // target, and a cobwebbed one, which can be merged onto, will do if there is none.
        Drag({loose.at(0), loose.size() > 1 ? loose[1] : caught.at(0)});
        Wait(1);
    }

    static std::string CellOf(const std::string& id) {
        for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) {
            if (item->ID == id && item->ITEM_STATUS == ITEM_STATUS::NONE) return item->Point.CellName();
        }
        return "no " + id;
    }

    static int Queued(const std::string& id) {
        int count = 0;
        for (const ItemPtr& item : Data().GetGameData().ListItemInQueue) count += item->ID == id ? 1 : 0;
        return count;
    }

    static Names OpenPopups() {
        Names names;
        for (const ui::Popup* popup : FindAllByType<ui::Popup>()) names.push_back(popup->node().name);
        return names;
    }
};

TEST_F(MainScreen, ANewPlayerServesLevelsUpBuysASkinAndFindsItAllAfterARestart) {
    PlayRestaurant(1);
    EXPECT_EQ(TextOf("OnClickTaskBtn"), "0 / 1");
    EXPECT_FALSE(Sees("OnClickDecorationBtn"));
    Wait(0.5);
    Tap("OnClickStartBtn");
    WaitForScene();
    Wait(1);
    for (const char* id : {"1_1_1", "1_1_2", "1_1_3"}) Merge(id);
    // Taps the 1_2_4 until there are two 3_1_1. They merge into a 3_1_2, which then needs a twin
    // of its own to become the 3_1_3 of the first order, so the merges below must run in this
    // order.
    while (Data().CountItem("3_1_1") < 2) {
        Tap(CellOf("1_2_4"));
        Wait(0.8);
    }
    for (const char* id : {"3_1_1", "3_1_2"}) Merge(id);
    Tap("OnBtnFinishClick");
    Wait(4);
    Tap("OnClickLevelBtn");
    Wait(1);
    Tap("OnBtnLevelUpClick");
    WaitForScene();
    Wait(4);
    EXPECT_EQ(Data().Level(), 2);
    EXPECT_TRUE(Sees("1_112_1"));

    const int coins = Data().Gold() - Decorations().GetDecorationData(112).skinPrices[2];
    Tap("OnBtnBuySkinClick");
    Tap("OnClickApplyBtn");
    Wait(1);
    EXPECT_EQ(TextOf("OnClickTaskBtn"), "0 / 2");

    Kill();
    Play("Decoration");
    EXPECT_EQ(Data().Level(), 2);
    EXPECT_EQ(Data().Gold(), coins);
    EXPECT_EQ(Queued("1_1_2"), 1);
    EXPECT_THAT(Decorations().GetDecorationState(112)->skins, ElementsAre(0, 0, 1, -1));
    EXPECT_TRUE(Sees("1_112_2"));
    EXPECT_TRUE(Find("OnClickTaskBubble")->IsInside(*Find("Furniture101")));
}

TEST_F(MainScreen, ALevelUpPaysTwiceWhenAskedAndIsOnTheDiskWholeFromItsFirstFrame) {
    PlayRestaurant(4, [](GameData& data) { std::erase(data.Tutorials, "ShowCollection"); });
    const std::vector<KeyValue> rewards = Data().GetPlayerLevelData(4)->Rewards;
    FinishLevel();
    // Doubles the rewards of the coming level-up. It has to be back at 1 afterwards, or the next
    // level would pay twice as well.
    Data().x2Rewards = 2;
    SceneController::Instance().LoadScene("Decoration", true, true);
    ASSERT_TRUE(WaitUntil([] { return Data().Level() == 5; }));
    EXPECT_EQ(Data().x2Rewards, 1);

    // Killed as soon as the level reads 5, so rewards, skin, orders and tutorial must have been
    // saved together with it.
    Kill();
    Launch();
    EXPECT_EQ(Data().Level(), 5);
    EXPECT_EQ(Queued(rewards[0].Key), 2 * rewards[0].GetValueToInt());
    EXPECT_EQ(Decorations().GetDecorationState(102)->Skin(), 1);
    EXPECT_EQ(Data().GetGameData().CurrentTasks, Data().GetPlayerLevelData(5)->TaskRequire);
    EXPECT_TRUE(Data().IsDoneTutorial("ShowCollection"));
}

TEST_F(MainScreen, BadLevelRowsAreSkippedAndTheLastLevelNeverRises) {
    PlantLevels([](auto& levels) {
        levels.resize(4);
        // Index 0 is level 1. Of its three rows the first two add no gold; 204_4_3 twice pays 2 *
        // GoldItem[2]. The furniture ids then fail in three ways: a skin that does not exist, no
        // skin at all, and a piece that is no number.
        levels[0].Rewards = {{"Coin", "5"}, {"no item", "1"}, {"204_4_3", "2"}};
        levels[0].FunitureID = "1_112_9";
        levels[1].FunitureID = "1_101";
        levels[2].FunitureID = "1_table_1";
    });
    PlayRestaurant(1);
    const int coins = Data().Gold();
    FinishLevel();
    Load("Decoration");
    EXPECT_EQ(Data().Gold(), coins + 2 * ResourceHelper::GoldItem[2]);
    EXPECT_THAT(Logged("has no skin 9"), testing::SizeIs(1));

    // Level 2 rises to 3 and 3 to 4. With the table cut to four rows, 4 is the last, so the third
    // round changes nothing.
    for (const int expected : {3, 4, 4}) {
        FinishLevel();
        Load("Decoration");
        EXPECT_EQ(Data().Level(), expected);
        EXPECT_TRUE(Sees("OnClickStartBtn")) << "no skin was applied, so there is none to choose";
    }
    EXPECT_EQ(Decorations().GetDecorationState(101)->Skin(), 0);
}

TEST_F(MainScreen, ALevelThatAsksForNoOrderRisesOnArrival) {
    PlantLevels([](auto& levels) {
        levels.resize(3);
        levels[1].TaskRequire.clear();
        levels[2].TaskRequire.clear();
    });
    // Level 2 has no orders, so arriving is enough to rise to 3. Level 3 has none either, but the
    // table ends there.
    PlayRestaurant(2);
    EXPECT_EQ(Data().Level(), 3) << "nothing was left to do at level 2";
    Load("Decoration");
    EXPECT_EQ(Data().Level(), 3) << "the last level stays";
    EXPECT_EQ(Data().GetTaskLevelProgress(), 0) << "so the top bar does not offer it";
}

TEST_F(MainScreen, TheSecondRestaurantOpensWithTheLevelUpToTwentyOne) {
    PlayRestaurant(20, [](GameData& data) { std::erase(data.Tutorials, "Story_OpenRes2"); });
    EXPECT_FALSE(Sees("Restaurant2"));
    FinishLevel();
    Load("Decoration");
    Wait(1);
    EXPECT_TRUE(scenes::Active().Find("2_201_0")->IsActiveInScene());
    EXPECT_GT(FindByType<Camera>()->bounds->max.x, 2400);
    // The new restaurant is open, but the task bubble is held back until the chooser is closed.
    EXPECT_FALSE(scenes::Active().Find("Furniture201")->Find("OnClickTaskBubble")->IsActive());

    Tap("OnClickCloseBtn");
    EXPECT_TRUE(Data().IsDoneTutorial("Story_OpenRes2"));
    EXPECT_TRUE(scenes::Active().Find("Furniture201")->Find("OnClickTaskBubble")->IsActive());
}

TEST_F(MainScreen, TheShopButtonComesWithTheLevelUpThatOpensTheShop) {
    PlayRestaurant(TopBarController::kShopLevel - 1);
    EXPECT_FALSE(Sees("OpenShop")) << "before its level the shop does nothing, so its button is not shown";
    FinishLevel();
    Load("Decoration");
    Wait(1);
    ASSERT_EQ(Data().Level(), TopBarController::kShopLevel);
    Tap("OnClickCloseBtn");  // the chooser of the new furniture's looks
    Tap("OnClickClose");     // the starter pack that the level brings
    Wait(1);
    Tap("OpenShop");
    EXPECT_TRUE(Sees("ShopPanelController"));
}

TEST_F(MainScreen, ThePopUpChainOpensTheFirstThingDueAndNothingElse) {
    struct Case {
        const char* what;
        int level;
        std::function<void()> arrange;
        Names opened;
    };
    const auto firstCheck = [] { Data().FirstCheckOpen = true; };
    const auto afterGame = [] { Data().FirstCheckOpen = MiniGameController::Instance().isAfterGame = true; };
    const auto shopSeen = [firstCheck](double hoursAgo) {
        return [=] {
            firstCheck();
            // The shop comes up again after six hours, 21600 s. 6.1 hours put the stamp 21960 s
            // back, just past that, and 5.9 hours 21240 s, just short of it.
            prefs::SetString("FirstCheckOpenShop", NumberText(Time().LocalNow() - hoursAgo * 3600));
        };
    };
    const auto chestTaken = [] { prefs::SetInt("Ad_EnergyChest_1", DateTime::Now().DayOfYear()); };
    const auto piggyBankFull = [] {
        prefs::SetInt(pref_key::kPiggyBankCount, 100000);
        prefs::SetInt(pref_key::kPiggyCounter.key, pref_key::kPiggyCounter.ready);
    };
    const auto fromBoard = [] { Ads().ShowStarter = true; };
    const auto promptDue = [] { prefs::DeleteKey("remove_ads_popup_timestamp"); };
    // The order matters, because the cases share one game: "back again within a minute" holds
    // because the case before it has just opened the starter pack.
    const std::vector<Case> cases{
        {"nothing due", 8, [] {}, {}},
        {"after a mini-game", 8, afterGame, {"MiniGamePanelController"}},
        {"too early for the hub", 3, afterGame, {}},
        {"too early for offers", 5, shopSeen(7), {}},
        {"the shop after six hours", 8, shopSeen(6.1), {"ShopPanelController"}},
        {"the starter pack, when the shop was seen lately", 8, shopSeen(5.9), {"StarterPackPanel"}},
        {"the starter pack, when today's chest is taken",
         8,
         [=] { shopSeen(7)(), chestTaken(); },
         {"StarterPackPanel"}},
        {"a full piggy bank before that", 8, [=] { firstCheck(), piggyBankFull(); }, {"PiggyBankPanelController"}},
        {"back from the board", 8, fromBoard, {"StarterPackPanel"}},
        {"back again within a minute", 8, fromBoard, {}},
        {"an offer that has asked for it",
         8,
         [] { prefs::SetInt(pref_key::kShouldOpenStarter, 1); },
         {"StarterPackPanel"}},
        {"the daily question", 8, promptDue, {"RemoveAdsPopup"}},
        {"a level-up silences all", 8, [=] { afterGame(), promptDue(), FinishLevel(); }, {}},
    };

    PlayRestaurant(8);
    for (const Case& each : cases) {
        ReachLevel(Data().GetGameData(), each.level);
        Data().ReSetListGameCurrentTasks();
        // Clears what earlier cases left behind. A bank still full, for one, would open ahead of
        // the starter pack in later cases.
        MiniGameController::Instance().isAfterGame = false;
        prefs::SetInt(pref_key::kPiggyBankCount, 0);
        prefs::SetInt(pref_key::kStarterCounter.key, pref_key::kStarterCounter.ready);
        // The state is arranged 0.6 s into the load, before the new scene is up to look at it. On
        // arrival the chain then finds what this case has set.
        SceneController::Instance().LoadScene("Decoration", true, true);
        Wait(0.6);
        each.arrange();
        WaitForScene();
        Wait(1);
        EXPECT_EQ(OpenPopups(), each.opened) << each.what;
    }
}

TEST_F(MainScreen, TutorialsStartOnceAtTheirLevelAfterTheChooserHasArmedThem) {
    // Leaves the two tutorials of the loop undone. Level 5 rises to 6 for ShowPiggyBank and 6 to 7
    // for ShowDailyMission; arriving does not complete them, the tap on the chooser's apply button
    // does.
    PlayRestaurant(5, [](GameData& data) { data.Tutorials = {"ShowCollection"}; });
    EXPECT_TRUE(Data().IsDoneTutorial("10000000"));
    for (const char* tutorial : {"ShowPiggyBank", "ShowDailyMission"}) {
        FinishLevel();
        Load("Decoration");
        Wait(1);
        EXPECT_FALSE(Data().IsDoneTutorial(tutorial));
        Tap("OnClickApplyBtn");
        EXPECT_TRUE(Data().IsDoneTutorial(tutorial));
    }
    EXPECT_EQ(Events("tutorial_begin").size(), 1U);
}

TEST_F(MainScreen, PlayWaitsForTheDaysMilestoneAndTheControlsForTheBanner) {
    PlayRestaurant(5, [](GameData& data) { data.Day = 1; });
    Wait(1);
    // Reports the banner as absent first, so that the height measured next is known to be the
    // lower one.
    Bus().Send(LarkMessageType::OnBannerStateChange, false);
    const float low = PointOf("OnClickStartBtn").y;
    Bus().Send(LarkMessageType::OnBannerStateChange, true);
    EXPECT_FLOAT_EQ(PointOf("OnClickStartBtn").y, low + 110);

    Tap("OnClickStartBtn");
    Wait(2);
    EXPECT_EQ(scenes::ActiveName(), "Decoration");
    EXPECT_THAT(OpenPopups(), ElementsAre("PanelLevelController"));
}

TEST_F(MainScreen, AnOrdersDetailWaitsForTheRestaurantAndBlocksTouchesMeanwhile) {
    PlayRestaurant(19);
    Load("Merge");
    Names shown;
    Decorations().taskDetailDue.Connect(Data(), [&](const GameTask& task) { shown.push_back(task.TaskID); });
    const GameTask& order = *Data().ListGameCurrentTasks.front();
    // Called from the Merge scene, so the detail has to wait for the restaurant to load. Touches
    // are blocked until it is shown; then the blocker and isCompletingTask must both be gone.
    Decorations().ShowTaskDetail(order);
    ASSERT_TRUE(WaitUntil([this] { return Sees("BlockCanvas"); }));
    EXPECT_TRUE(Decorations().isCompletingTask);
    EXPECT_THAT(shown, IsEmpty());

    WaitForScene();
    Wait(1);
    EXPECT_THAT(shown, ElementsAre(order.TaskID));
    EXPECT_FALSE(Sees("BlockCanvas") || Decorations().isCompletingTask);
    EXPECT_LT(Distance(FindByType<Camera>()->centre, Vec2{-3.87f, 3.15f} * kWorldUnit), 1);
}

TEST_F(MainScreen, MidnightStartsANewDayInEitherSceneAndWhileAway) {
    PlayRestaurant(8);
    for (const char* scene : {"Decoration", "Merge"}) {
        Load(scene);
        for (const double secondsBeforeMidnight : {3.0, -600.0}) {
            Data().GetGameData().BuyEnergyByGem = 2;
            // 3 brings the clock to three seconds before midnight, -600 to ten minutes past it. At
            // ten in the morning, 36000 s into the day, that means 50397 s or 51000 s away.
            Away(DateTime::kSecondsPerDay - DateTime::Now().SecondsIntoDay() - secondsBeforeMidnight);
            // After -600 the day has already changed and the reset may have come at once, so the
            // old value is checked just for 3.
            if (secondsBeforeMidnight > 0) {
                EXPECT_EQ(Data().GetGameData().BuyEnergyByGem, 2) << scene;
            }
            Wait(5);
            EXPECT_EQ(Data().GetGameData().BuyEnergyByGem, 0) << scene << secondsBeforeMidnight;
        }
    }
}

}  // namespace
}  // namespace plume
