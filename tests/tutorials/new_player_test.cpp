#include <gmock/gmock.h>

#include <map>

#include "board/items/i_item.h"
#include "board/screen/game_play_controller.h"
#include "engine/core/screen.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "foundation/scenes/scene_controller.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/tutorials.h"
#include "tests/tutorials/tutorial_test.h"
#include "tutorials/tutorial.h"
#include "widgets/popup.h"

namespace plume {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// Does what the tutorials point at, and in between plays as simply as one can: serve, merge, tap a producer.
class NewPlayerTest : public TutorialTest {
protected:
    void PlayUntil(const std::function<bool()>& isThere) {
        for (int moves = 0; !isThere(); ++moves) {
            ASSERT_LT(moves, 8000) << "stuck at level " << Data().Level() << " " << WaitingTutorialStep();
            Move();
        }
    }

    void PlayUntilLevel(int level) {
        PlayUntil([level] { return Data().Level() >= level; });
    }

    void StartNewGame() {
        Launch();
        WaitForScene();
    }

private:
    void Move() {
        if (SceneController::Instance().isLoading) return Wait(0.2);
        if (Sees("InterstitialAd")) return CloseInterstitial(*this);
        if (Follow() || LeavePopup()) return;
        if (scenes::ActiveName() == "Merge") {
            PlayOnBoard();
        } else if (!TapIfThere("OnClickApplyBtn")) {
            TapIfThere("OnClickStartBtn");
        }
        Wait(0.3);
    }

    bool TapIfThere(const std::string& name) {
        for (const Seen& seen : See()) {
            if (seen.name != name || !seen.tappable) continue;
            TapAt(screen::ToCanvas(seen.pixel));
            return true;
        }
        return false;
    }

    bool LeavePopup() {
        const std::vector<ui::Popup*> popups = FindAllByType<ui::Popup>();
        if (popups.empty()) return false;
        Wait(0.4);
        if (Tutorial::Current() != nullptr && Tutorial::Current()->IsShowing()) return true;
        if (TapIfThere("OnBtnLevelUpClick") || TapIfThere("OnBtnClaimMilestoneClick")) return true;
        for (const ui::Popup* popup : FindAllByType<ui::Popup>()) {
            if (TapIfThere(popup->closeButton ? popup->closeButton->node().name : "OnClickClose")) break;
        }
        return true;
    }

    void PlayOnBoard() {
        if (!Board().isInit || TapIfThere("OnBtnFinishClick")) return;
        if (Data().AreAllOrdersDone()) return Tap("OnClickLevelBtn");
        if (Cook() || Merge()) return;
        if (Board().HasEmptyCell() && (TapIfThere("ItemInQueueController") || Produce())) return;
        Away(20 * 60);
        Wait(1);
    }

    static GamePlayController& Board() { return GamePlayController::Instance(); }
    static std::vector<ItemPtr> Items() { return Data().GetGameData().IIDOnBoard; }

    /// What the first order asks for; an egg stands for the dish that it becomes.
    static std::map<std::string, int> Wanted() {
        std::map<std::string, int> wanted;
        for (const KeyValue& entry : Data().ListGameCurrentTasks.front()->CompleteCondition) {
            const bool needsEgg = entry.Key.starts_with("9_") && Data().CountItem(entry.Key) == 0;
            ++wanted[needsEgg ? "7" + entry.Key.substr(1) : entry.Key];
        }
        return wanted;
    }

    void Use(const ItemPtr& item) {
        const bool isSelected = Board().CurrentSelectedItem == Board().GetItemController(item->InstanceID);
        if (!isSelected) Tap(item->Point.CellName());
        Tap(item->Point.CellName());
    }

    bool Cook() {
        if (TapIfThere("BTN_Order")) return true;
        const ItemPtr stove = Data().GetRandomIngameItemData("8_8_4");
        if (stove && !stove->strItemCookHolder.empty()) {
            Away(10 * 60);
            Wait(1.1);
            Use(stove);
            return true;
        }
        for (const KeyValue& entry : Data().ListGameCurrentTasks.front()->CompleteCondition) {
            if (!stove || !entry.Key.starts_with("9_") || Data().CountItem(entry.Key) > 0) continue;
            if (const ItemPtr egg = Data().GetRandomIngameItemData("7" + entry.Key.substr(1))) {
                Drag({egg->Point.CellName(), stove->Point.CellName()});
                return true;
            }
        }
        return false;
    }

    bool Merge() {
        std::map<std::string, int> wanted = Wanted();
        for (const ItemPtr& moved : Items()) {
            if (moved->ITEM_STATUS != ITEM_STATUS::NONE) continue;
            const ItemDataBase& row = *Data().GetItemDataBase(moved->ID);
            if (row.ItemType == item_kind::kConsumable || row.ItemType == item_kind::kFreeProducer) {
                if (row.ItemType == item_kind::kFreeProducer && !Board().HasEmptyCell()) continue;
                Use(moved);
                return true;
            }
            for (const ItemPtr& twin : Items()) {
                if (twin == moved || twin->ID != moved->ID || !twin->CanMerge() || row.IsTopLevel()) continue;
                const int used = twin->ITEM_STATUS == ITEM_STATUS::NONE ? 2 : 1;
                if (Data().CountItem(moved->ID) - used < wanted[moved->ID]) continue;
                Drag({moved->Point.CellName(), twin->Point.CellName()});
                return true;
            }
        }
        return false;
    }

    bool Produce() {
        int maker = 0;
        for (const auto& [id, count] : Wanted()) {
            if (Data().CountItem(id) < count) maker = ItemId::Of(id).chain <= 3 ? 1 : 4;
        }
        for (const ItemPtr& item : Items()) {
            const bool isMaker = ItemId::Of(item->ID).chain == maker && item->ITEM_STATUS == ITEM_STATUS::NONE;
            if (!isMaker || item->CurrentItemCandrop <= 0 || Data().Energy() == 0) continue;
            Use(item);
            return true;
        }
        return false;
    }
};

using NewPlayerShots = NewPlayerTest;

TEST_F(NewPlayerShots, EachTutorialOnTheWayToLevelEightComesOnceAndTheReportsInOrder) {
    shootsSteps = true;
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(PlayUntilLevel(8));
    // The daily orders wait for the visit to the board that follows the cooking lesson.
    ASSERT_NO_FATAL_FAILURE(PlayUntil([this] { return stepsMet.back() == "tut_daily_clock"; }));

    std::vector<std::string> byLevel = tutorialsMet;
    for (const char* byChance :
         {"204_4_1", "202_4_5", "tutorialDoubBubble", "tutorialRecharge", "20000000", "FirstBuyEnergy"}) {
        EXPECT_LE(std::erase(byLevel, byChance), 1) << byChance;
    }
    EXPECT_THAT(byLevel,
                ElementsAre("10000000", "3_1_3", "Story_2", "11100000", "TutShowOrderInfo",
                            "GetItemFromInventoryTutorial", "FakeCustomerTutorial", "ShowCollection", "ShopTutorial",
                            "ShowPiggyBank", "ShowDailyMission", "CookingTutorial", "tut_dailyTask_2"));
    EXPECT_THAT(stepsMet, IsSupersetOf({"tut_welcome_play", "tut_merge_level_up", "tut_renovated_play",
                                        "tut_order_chain", "tut_basket_close", "tut_builder_level_up", "tut_shop_close",
                                        "tut_piggy_close", "tut_missions_chests", "tut_cook_done"}));
    // The thirteenth belongs to a tutorial of level 2.
    EXPECT_THAT(Reports(),
                ElementsAre("1_game_start", "2_click_renovate", "3_merge_1stItem", "4_tap_fridge", "5_order_level1",
                            "6_claim_level1", "7_backmerge_level2", "8_storagebox_try", "13_taporder_level2",
                            "9_1storder_level2", "10_2ndorder_level2", "11_claim_level2", "12_takeitem_level2",
                            "14_1storder_level3", "15_2ndorder_level3", "16_3rdorder_level3", "17_4thorder_level3",
                            "18_claim_level3"));
}

TEST_F(NewPlayerTest, TheOpeningFitsATallPhone) {
    options.screenSize = {1080, 2340};
    StartNewGame();
    PlayUntilLevel(4);
    EXPECT_EQ(Reports().size(), 18);
}

TEST_F(NewPlayerTest, TheOpeningFitsATablet) {
    options.screenSize = {1536, 2048};
    StartNewGame();
    PlayUntilLevel(4);
    EXPECT_EQ(Reports().size(), 18);
}

class KilledPlayerTest : public NewPlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(KilledPlayerTest, PlaysOnAfterARestart) {
    StartNewGame();
    ASSERT_NO_FATAL_FAILURE(FollowUntil(GetParam()));
    const std::string interrupted = Tutorial::Current()->id;
    Kill();
    StartNewGame();
    PlayUntilLevel(3);
    EXPECT_THAT(tutorialsMet, testing::Not(testing::Contains(interrupted)));
}

INSTANTIATE_TEST_SUITE_P(AtStep, KilledPlayerTest,
                         testing::Values("tut_welcome_letter", "tut_merge_second", "tut_merge_berries",
                                         "tut_merge_level", "tut_renovated_keep", "tut_queue_store"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace plume
