/*
 * Drives the board with fingers and checks what a drag, a release or a merge does to the items.
 * Hold presses on the first target, moves along the rest and keeps the finger down, and LetGo
 * releases it; Jump is the two together. Tests with many cases open one board and empty it between
 * cases with Replant, then compare Layout's list of cells and ids. Messages listens on the bus
 * where the order of events matters. Bubbles and discoveries are off by default here, since they
 * would put extra items on the board.
 */
#include <limits>

#include "board/items/bubble_flags.h"
#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/tutorial_markers.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/text/localization.h"
#include "foundation/data/pref_keys.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/state/daily_missions_controller.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using enum ITEM_STATUS;

/// Notes the messages of some codes, each as its code and the id that it carries.
class Messages : public Object, public IMessageHandle {
public:
    // Listening starts here, so the tests create it after the board has opened and hear nothing of
    // the opening.
    Messages(std::initializer_list<LarkMessageType> types) {
        for (const LarkMessageType type : types) Bus().AddSubcriber(type, *this);
    }
    // A message without data leaves nothing after the colon: "32: 25:6_1_4 " is a bare 32 followed
    // by a 25 with an id. Data that is present is read as a std::string, so only codes that carry
    // one, or nothing, can be listened to.
    void Handle(const Message& message) override {
        heard += fmt::format("{}:{} ", static_cast<int>(message.type),
                             message.data.empty() ? "" : message.Get<std::string>());
    }
    std::string heard;
};

// The helpers work on the open board, not on the save, so they can be used only after
// PlayQuietBoard.
class DragTest : public BoardTest {
protected:
    /// Opens a board on which merges neither bubble nor open a discovery.
    void PlayQuietBoard(int level, const std::vector<Planted>& items, const std::function<void(GameData&)>& edit = {}) {
        PlayBoard(level, items, edit);
        // Both are set after the board has opened. A test about bubbles turns CanDropBubble on
        // again itself.
        Data().CanDropBubble = false;
        Data().DiscoveryList.clear();
    }

    /// Straight from cell to cell, touching none between.
    void Jump(const std::vector<std::string>& targets) {
        Hold(targets);
        LetGo();
    }

    /// Leaves the board with nothing but the items.
    void Replant(const std::vector<Planted>& items) {
        // Walks over a copy of the list, because destroying an item takes it out of the original.
        for (const ItemPtr& item : std::vector(Data().GetGameData().IIDOnBoard)) {
            GamePlayController::Instance().DestroyItem(item);
        }
        for (const auto& [cell, id, status] : items) SpawnAt(cell, id, status);
        Settle();
    }

    /// "cell=id" for every item, in the order of the cells.
    static std::string Layout() {
        // Reads the cells themselves and not the saved points, so an item that the board shows in
        // the wrong cell is noticed.
        std::string layout;
        for (const IHolder* cell : GamePlayController::Instance().GetAllItemOnBoard()) {
            layout += fmt::format("{}={} ", cell->GetPoint().CellName(), cell->GetChildIngameItemData()->ID);
        }
        return layout;
    }
};

// Follows one merge through everything that it touches: the items, the neighbours, the selection,
// the messages, the sound, the unlocked level, the daily mission, the piggy bank and at last the
// save.
TEST_F(DragTest, TheRoadOfOneMerge) {
    PlayQuietBoard(
        6,
        {{"4_1", "6_1_3"}, {"4_3", "6_1_3", COBWEBBED}, {"3_3", "5_1_1", SEAL_CARTON}, {"3_4", "5_1_1", SEAL_CARTON}});
    const Messages messages{LarkMessageType::OnItemOnBoardChange, LarkMessageType::OnItemMerged};
    Drag({"4_1", "4_3"});
    Wait(0.3);

    EXPECT_EQ(Layout(), "3_3=5_1_1 3_4=5_1_1 4_3=6_1_4 ");
    EXPECT_EQ(ItemAt("4_3")->ITEM_STATUS, NONE);
    // The carton at 3_3 shares a side with the merge at 4_3 and opens to a cobweb; the one at 3_4
    // touches only its corner and stays sealed.
    EXPECT_EQ(ItemAt("3_3")->ITEM_STATUS, COBWEBBED);
    EXPECT_EQ(ItemAt("3_4")->ITEM_STATUS, SEAL_CARTON);
    EXPECT_EQ(GamePlayController::Instance().CurrentSelectedItem, &ViewAt("4_3"));
    // The board's change is announced before the merge, and only the merge carries the id of its
    // result.
    EXPECT_EQ(messages.heard, "32: 25:6_1_4 ");
    EXPECT_EQ(Heard("sfx_merge_03"), 1);
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(6), 4);
    EXPECT_EQ(DailyMissions().GetDailyMissionsSave(mission::kMerge)->Value, "1");
    EXPECT_EQ(TextOf("PiggyCounter"), "1/150");
    Settle();

    Quit();
    // The same layout after a restart shows that the result was saved, together with the absence
    // of the dragged item.
    Play("Merge");
    Settle();
    EXPECT_EQ(Layout(), "3_3=5_1_1 3_4=5_1_1 4_3=6_1_4 ");
}

// The path begins at the cell where the item is picked up and ends where the finger lets go; the
// layout is what must lie on the board afterwards.
TEST_F(DragTest, WhatAReleaseMeans) {
    struct Case {
        const char* what;
        std::vector<Planted> items;
        std::vector<std::string> path;
        std::string layout;
    };
    const Planted a{"4_1", "6_1_1"};
    // Among equally near cells the one with the next higher first number wins: the item pushed out
    // of 1_1 lands on 2_1, the one out of 3_1 on 4_1, and the coin of the merge at 4_2 on 5_2. A
    // seal after a free cell leaves the item on that cell, 4_2, but a locked twin sends it all the
    // way back to 4_1.
    const std::vector<Case> cases{
        {"move", {a}, {"4_1", "7_5"}, "7_5=6_1_1 "},
        {"swap into the nearest free cell", {a, {"1_1", "5_1_1"}}, {"4_1", "1_1"}, "1_1=6_1_1 2_1=5_1_1 "},
        {"a bubble swaps with its twin",
         {{"4_1", "6_1_1", DOUBLE_BUBBLE}, {"3_1", "6_1_1"}},
         {"4_1", "3_1"},
         "3_1=6_1_1 4_1=6_1_1 "},
        {"a cobweb stays", {{"4_1", "6_1_1", COBWEBBED}}, {"4_1", "4_2"}, "4_1=6_1_1 "},
        {"back from a locked twin", {a, {"4_3", "6_1_1", LOCK_LVL_27}}, {"4_1", "4_2", "4_3"}, "4_1=6_1_1 4_3=6_1_1 "},
        {"back from a seal", {a, {"4_2", "5_1_1", SEAL_CARTON}}, {"4_1", "4_2"}, "4_1=6_1_1 4_2=5_1_1 "},
        {"the last free cell before a seal",
         {a, {"4_3", "5_1_1", SEAL_CARTON}},
         {"4_1", "4_2", "4_3"},
         "4_2=6_1_1 4_3=5_1_1 "},
        {"the last cell before leaving the board", {a}, {"4_1", "4_0", "-50,500"}, "4_0=6_1_1 "},
        {"no merge at the top", {{"4_1", "3_1_9"}, {"3_1", "3_1_9"}}, {"4_1", "3_1"}, "3_1=3_1_9 4_1=3_1_9 "},
        {"a high merge pays a coin", {{"4_1", "3_1_6"}, {"4_2", "3_1_6"}}, {"4_1", "4_2"}, "4_2=3_1_7 5_2=204_4_1 "},
        {"no recipe, so a swap", {{"4_1", "17_1_1"}, {"3_1", "8_8_4"}}, {"4_1", "3_1"}, "3_1=17_1_1 4_1=8_8_4 "},
        {"no wand for the top", {{"4_1", "212_9_1"}, {"3_1", "3_1_9"}}, {"4_1", "3_1"}, "3_1=212_9_1 4_1=3_1_9 "},
        {"no scissors for level 1", {{"4_1", "214_9_1"}, {"3_1", "3_1_1"}}, {"4_1", "3_1"}, "3_1=214_9_1 4_1=3_1_1 "},
        {"no magic for vanilla", {{"4_1", "213_9_1"}, {"3_1", "31_1_2"}}, {"4_1", "3_1"}, "3_1=213_9_1 4_1=31_1_2 "},
    };
    // One board serves all the cases; Replant empties it each time, so nothing is left from the
    // case before.
    PlayQuietBoard(9, {});
    for (const auto& [what, items, path, layout] : cases) {
        SCOPED_TRACE(what);
        Replant(items);
        Jump(path);
        Settle();
        EXPECT_EQ(Layout(), layout);
    }
}

TEST_F(DragTest, MergesCarryStockAndCharges) {
    struct Case {
        std::string id;
        int draggedStock, targetStock, stock;
    };
    // The stock of the result is more than the sum of the two: 3 and 4 make 14, 12 and 12 make 28,
    // and 1 and 1 make 6.
    PlayQuietBoard(9, {});
    // A timed producer's first fill tops it up; the others keep what the merge gave them.
    for (const auto& [id, draggedStock, targetStock, stock] : std::vector<Case>{{"1_1_3", 0, 0, 40},
                                                                                {"31_1_3", 0, 0, 12},
                                                                                {"31_3_4", 3, 4, 14},
                                                                                {"31_3_4", 12, 12, 28},
                                                                                {"205_7_1", 1, 1, 6}}) {
        Replant({{"4_1", id}, {"4_2", id}});
        ItemAt("4_1")->CurrentItemCandrop = draggedStock;
        ItemAt("4_2")->CurrentItemCandrop = targetStock;
        Jump({"4_1", "4_2"});
        // Looked at without settling first: the new stock has to be there as soon as the finger
        // lets go.
        EXPECT_EQ(ItemAt("4_2")->CurrentItemCandrop, stock) << id;
    }

    Replant({{"4_1", "212_9_1"}, {"4_2", "212_9_1"}});
    // The dragged wand's charges must not be lost with it: the merged wand shows 3. Merging wands
    // puts nothing into the piggy bank, unlike the merge of plain items above.
    ItemAt("4_1")->CurrentItemCanMagic = 2;
    const int piggyCount = prefs::GetInt(pref_key::kPiggyBankCount);
    Jump({"4_1", "4_2"});
    Settle();
    EXPECT_EQ(TextOf("212_9_2"), "3");
    EXPECT_EQ(prefs::GetInt(pref_key::kPiggyBankCount), piggyCount);
}

TEST_F(DragTest, BubblesFollowTheirRules) {
    PlayQuietBoard(4, {});
    DoubleBubbleConfig& config = Data().DoubleBubbleConfig;
    // Chances of 0 and 100 take the luck out of the test, so each merge below has one possible
    // outcome.
    config.PerLevel = config.Max = {100, 100, 0, 0};
    config.Change209_4_1_Percent = config.LuckyGiftPercent = 0;
    Data().CanDropBubble = true;
    const auto merge = [this](const std::string& id, std::vector<Planted> others = {}) {
        others.insert(others.end(), {{"4_1", id}, {"4_2", id}});
        Replant(others);
        Jump({"4_1", "4_2"});
        // A merge at 4_2 puts its bubble on 5_2 and the lucky gift on 5_3. An empty cell gives an
        // empty id, so a lone space means that neither came.
        return IdAt("5_2") + " " + IdAt("5_3");
    };
    // Wipes the memory of which ids have bubbled and whether the rare ones have come. Without it,
    // the merges after the first would be refused for that reason and not for the one under test.
    const auto forgetBubbles = [] {
        Data().listBubbleID.clear();
        Shared<BubbleFlags>() = {};
    };

    // The bubble holds a second copy of the merge's result, so two 6_1_1 give a bubble with 6_1_2.
    EXPECT_EQ(merge("6_1_1"), "6_1_2 ");
    EXPECT_EQ(ItemAt("5_2")->ITEM_STATUS, DOUBLE_BUBBLE);
    EXPECT_EQ(merge("6_1_1"), " ") << "one bubble for each id";
    EXPECT_EQ(merge("1_1_1"), " ") << "never bubbles";
    EXPECT_EQ(merge("107_6_1"), " ");
    // Two bubbles already lie on the board, so no third one comes. This merge leaves 6_1_3 unused,
    // which is why it can still bubble further down.
    EXPECT_EQ(merge("6_1_2", {{"0_0", "2_1_1", DOUBLE_BUBBLE}, {"0_1", "2_1_2", DOUBLE_BUBBLE}}), " ");

    config.Change209_4_1_Percent = config.LuckyGiftPercent = 100;
    // At 100 percent the rare item takes the bubble's place and the gift comes beside it. The same
    // merge once more gives the plain bubble, as both have been used up.
    EXPECT_EQ(merge("6_1_2"), "209_4_1 300_1_1");
    EXPECT_EQ(merge("6_1_2"), "6_1_3 ") << "both are rare";
    forgetBubbles();
    EXPECT_EQ(merge("5_1_1"), "5_1_2 300_1_1") << "an order wants its next level";
    forgetBubbles();
    std::erase(Data().GetGameData().Tutorials, board_tutorial::kBubble);
    // With the bubble lesson pending again, the rare item comes even though an order wants 5_1_2,
    // and no gift comes with it.
    EXPECT_EQ(merge("5_1_1"), "209_4_1 ");
}

// The figures are the largest and smallest that a config could hold in practice. Adding two of
// them overflows an int, which is undefined in C++, so the sum has to be kept in range on the way
// and not just at the end.
TEST_F(DragTest, BubbleChancesStayWithinAHundredPercentWhateverTheirFigures) {
    static constexpr int kMost = std::numeric_limits<int>::max();
    PlayQuietBoard(4, {});
    DoubleBubbleConfig& config = Data().DoubleBubbleConfig;
    config.Change209_4_1_Percent = config.LuckyGiftPercent = 0;
    config.MainTaskRequiredPercent = config.MainTaskRequiredItemTypeIDPercent = kMost;
    config.GemBonus = {-1, -1, -1, -1};
    config.GemBonusMax = {kMost, kMost, kMost, kMost};
    Data().CanDropBubble = true;
    const auto bubbles = [&](int perLevel, int most) {
        config.PerLevel = {perLevel, perLevel, perLevel, perLevel};
        config.Max = {most, most, most, most};
        Data().listBubbleID.clear();
        Shared<BubbleFlags>() = {};
        Replant({{"4_1", "6_1_1"}, {"4_2", "6_1_1"}});
        Jump({"4_1", "4_2"});
        // The null check comes first because a merge without a bubble leaves 5_2 empty.
        return ItemAt("5_2") != nullptr && ItemAt("5_2")->ITEM_STATUS == DOUBLE_BUBBLE;
    };
    EXPECT_TRUE(bubbles(kMost, kMost));
    config.MainTaskRequiredPercent = config.MainTaskRequiredItemTypeIDPercent = -kMost;
    config.GemBonusMax = {-kMost, -kMost, -kMost, -kMost};
    // The upper limit beats the chance for the level: the largest chance under the smallest limit
    // gives no bubble.
    EXPECT_FALSE(bubbles(kMost, -kMost));
    EXPECT_FALSE(bubbles(-kMost, -kMost));
}

TEST_F(DragTest, AnIngredientGoesIntoItsApplianceAndCooksThroughHintsAndRestarts) {
    PlayQuietBoard(9, {{"4_1", "7_1_2"}, {"4_3", "8_8_4"}, {"0_0", "8_8_4"}});
    const Messages messages{LarkMessageType::OnItemCooked};
    Drag({"4_1", "4_3"});
    Settle();
    EXPECT_EQ(Layout(), "0_0=8_8_4 4_3=8_8_4 ");
    // The ingredient has left the board and lives on only as this id inside the stove.
    EXPECT_EQ(ItemAt("4_3")->strItemCookHolder, "7_1_2");
    EXPECT_EQ(messages.heard, "38:7_1_2 ");

    // Opening an order, ending the merge hint and selecting the other stove all touch the
    // animations of the items. None of them may stop or restart the cooking.
    Tap("BTN_Order");
    ViewAt("4_3").KillCanMergeAnimation();
    Tap("0_0");
    Wait(19);
    // The end of the cooking falls between these two looks, and its sound must come exactly once.
    EXPECT_EQ(Heard("sfx_cook_done"), 0);
    Wait(3);
    EXPECT_EQ(Heard("sfx_cook_done"), 1);

    // The finished dish is collected only after a restart, so the stove has to remember it. It
    // comes out on 5_3, the next cell, and the sign for collecting goes with it.
    Quit();
    Play("Merge");
    Use("4_3");
    Settle();
    EXPECT_EQ(IdAt("5_3"), "9_1_2");
    EXPECT_FALSE(ViewAt("4_3").Effects().IsShowing(ITEM_EFFECT::effCanCollectCook));
}

// Two charges are used up here. The first cuts 6_1_3 into two 6_1_2 and leaves the scissors on the
// target's cell; the second cuts one of those into two 6_1_1, and the scissors are gone.
TEST_F(DragTest, MagicReplacesItsTargetAndSpendsACharge) {
    PlayQuietBoard(9, {{"4_1", "214_9_1"}, {"4_3", "6_1_3"}, {"0_0", "6_1_1"}},
                   [](GameData&) { ItemAt("4_1")->CurrentItemCanMagic = 2; });
    Hold({"4_1", "4_3"});
    EXPECT_EQ(ViewAt("4_3").GetDimmableImage().alpha, 1);
    // Only the picture of what does not fit is dimmed; its marks and its cell stay clear.
    EXPECT_LT(ViewAt("0_0").GetDimmableImage().alpha, 1);
    EXPECT_EQ(ViewAt("0_0").node().alpha, 1);
    LetGo();
    EXPECT_EQ(ViewAt("0_0").GetDimmableImage().alpha, 1);
    Wait(1);
    // The app goes to the background while the question is open, and confirming it afterwards must
    // still work.
    Away(5);
    Tap("BTN_OnClickConfirm");
    Settle();
    EXPECT_EQ(Layout(), "0_0=6_1_1 4_3=214_9_1 5_3=6_1_2 5_4=6_1_2 ");

    Jump({"4_3", "5_3"});
    Wait(0.4);
    Tap("BTN_OnClickConfirm");
    Settle();
    EXPECT_EQ(Layout(), "0_0=6_1_1 5_4=6_1_2 6_3=6_1_1 6_4=6_1_1 ");
    // The clock must run at its normal pace again once the magic is over.
    EXPECT_EQ(Time().TimeScale(), 1);
}

TEST_F(DragTest, TheInventoryTakesPlainItemsWhileItHasRoom) {
    PlayQuietBoard(
        9, {{"0_0", "6_1_1"}, {"0_1", "6_1_2"}, {"1_0", "5_1_1", DOUBLE_BUBBLE}, {"2_0", "8_8_4"}, {"3_0", "107_6_1"}},
        [](GameData& data) {
            data.InventorySlot = 1;
            ItemAt("2_0")->strItemCookHolder = "7_1_1";
            ItemAt("3_0")->UnlockStart = IngameItemData::kUnlocking;
            ItemAt("3_0")->DropItemTimeStamp = Time().LocalNow();
        });
    const Messages messages{LarkMessageType::OnItemSpawned};
    const auto toastAfterStoring = [this](const std::string& cell) {
        // The toast is read soon after the release, and the longer wait then lets it go, so that
        // the next call does not read it again.
        Jump({cell, "BtnInventory"});
        Wait(0.3);
        const std::string toast = Sees("Toast") ? TextOf("Toast") : "";
        Wait(1);
        Settle();
        return toast;
    };
    // The three refusals come first, while the only slot is still free, so a lack of room cannot
    // be their cause. The bubble is refused without a word, just as 6_1_1 is taken without one;
    // only the layout below tells the two apart.
    EXPECT_EQ(toastAfterStoring("1_0"), "");
    EXPECT_EQ(toastAfterStoring("2_0"), Translate("warning_inventory"));
    EXPECT_EQ(toastAfterStoring("3_0"), Translate("warning_inventory"));
    EXPECT_EQ(toastAfterStoring("0_0"), "");
    EXPECT_EQ(toastAfterStoring("0_1"), "Inventory's full");

    EXPECT_EQ(Layout(), "0_1=6_1_2 1_0=5_1_1 2_0=8_8_4 3_0=107_6_1 ");
    ASSERT_EQ(Data().GetGameData().IIDInInventory.size(), 1);
    EXPECT_EQ(Data().GetGameData().IIDInInventory[0]->Point, kInventoryPoint);
    // One item was stored and one message came, so the refused ones announce nothing.
    EXPECT_EQ(messages.heard, "26:6_1_1 ");
}

TEST_F(DragTest, TheStoveStaysPutWhileTheLessonWaitsForTheEgg) {
    PlayQuietBoard(7, {{"4_1", "8_8_4"}});
    // The marker in the scene is what pins the stove: the same jump fails while isDoneTut is false
    // and works once it is true.
    auto& step = scenes::Active().AddChild("Step").Add<CookingStepMarker>();
    Jump({"4_1", "4_2"});
    EXPECT_EQ(Layout(), "4_1=8_8_4 ");
    step.isDoneTut = true;
    Jump({"4_1", "4_2"});
    EXPECT_EQ(Layout(), "4_2=8_8_4 ");
}

TEST_F(DragTest, TheItemFollowsTheFirstFingerAtOnceAndGoesHomeWhenTheFocusIsLost) {
    PlayQuietBoard(9, {{"4_1", "6_1_1"}, {"4_3", "6_1_1"}});
    const Node& view = ViewAt("4_1").node();
    // The input is driven directly, with no frame in between, so the item has to move within the
    // call itself.
    TheInput().Press(0, PointOf("4_1"));
    TheInput().Move(0, PointOf("4_3"));
    EXPECT_LT(Distance(view.CanvasPosition(), PointOf("4_3")), 0.1f);

    // The second finger tries to drag the twin to 7_3 and must be ignored while the first one
    // holds an item.
    TheInput().Press(1, PointOf("4_3"));
    TheInput().Move(1, PointOf("7_3"));
    TheInput().Release(1, PointOf("7_3"));
    // The held item lies over its twin when the focus goes. It must return to 4_1 and not merge,
    // as it would on a release.
    Away(3);
    Settle();
    EXPECT_EQ(Layout(), "4_1=6_1_1 4_3=6_1_1 ");
}

TEST_F(DragTest, AnItemMayChangeOrGoUnderTheFinger) {
    PlayQuietBoard(9, {{"4_1", "6_1_1", DOUBLE_BUBBLE}, {"0_0", "204_4_1"}, {"2_2", "5_1_1"}},
                   [](GameData&) { ItemAt("4_1")->BubbleTimeStamp -= 50; });
    Hold({"4_1", "4_2"});
    Wait(10);
    // The bubble has become the coin 204_4_1 while held. The drag goes on with the coin, which
    // merges with the one at 0_0.
    Jump({"0_0"});
    Settle();
    EXPECT_EQ(Layout(), "0_0=204_4_2 2_2=5_1_1 ");

    // Its view comes straight back from the pool for another item, which the finger must not take along.
    Hold({"2_2", "2_3"});
    GamePlayController::Instance().DestroyItem(ItemAt("2_2"));
    SpawnAt("7_0", "2_1_1");
    Wait(1);
    // The finger moves on after its item is gone. The new item must stay at 7_0, though it may
    // have the same view.
    Jump({"5_5"});
    Settle();
    EXPECT_EQ(Layout(), "0_0=204_4_2 7_0=2_1_1 ");
}

TEST_F(DragTest, NoFlurryOfTouchesLosesOrDoublesAnItem) {
    PlayQuietBoard(9, {{"4_3", "1_2_4"}, {"0_0", "3_1_1", COBWEBBED}, {"8_6", "2_1_1", SEAL_CARTON}},
                   [](GameData& data) { SetAmount(data, Collectible::kEnergy, 5000); });
    // Merging keeps this sum, and each drop adds one to it.
    const auto worth = [] {
        // An item of level n counts 2^(n-1), so two of level 1 weigh as much as the one of level 2
        // that they become. A drop spends one energy for an item worth one, so the total with the
        // energy stays the same.
        int sum = 0;
        for (const ItemPtr& item : Data().GetGameData().IIDOnBoard) sum += 1 << (ItemId::Of(item->ID).level - 1);
        return sum + Data().Energy();
    };
    const int before = worth();
    const auto somewhere = [this] {
        // Three times in four the finger goes to a cell with an item, since blind touches would
        // rarely meet one; otherwise it goes to any of the 63 cells.
        const ItemPtr item = random::Pick(Data().GetGameData().IIDOnBoard);
        return PointOf((random::Below(0, 4) == 0 ? Point(random::Below(0, 63)) : item->Point).CellName());
    };
    for (int round = 0; round < 500; ++round) {
        const int finger = random::Below(0, 2);
        // The fridge is itself dragged about, so its place is looked up in every round.
        const Vec2 fridge =
            GamePlayController::Instance().GetItemHoldersContainItem("1_2_4")[0]->GetTransform().CanvasPosition();
        switch (random::Below(0, 8)) {
            case 0: TapAt(fridge); break;
            case 1: TheInput().Press(finger, somewhere()); break;
            case 2: TheInput().Move(finger, random::Below(0, 5) == 0 ? screen::Canvas().max * 2 : somewhere()); break;
            case 3: TheInput().Release(finger, somewhere()); break;
            case 4: TheInput().Cancel(); break;
            // The two points are drawn separately, so this is a tap or a whole drag without a
            // frame in between.
            default: TheInput().Press(finger, somewhere()), TheInput().Release(finger, somewhere());
        }
        // The number of frames may be zero, which lets several gestures fall into one frame.
        Frames(random::Below(0, 6));
    }
    // A finger may still be down after the last round, with an item lifted off its cell.
    TheInput().Cancel();
    Settle();
    // These two make sure that the flurry really used the producer and merged items; had nothing
    // happened, the sum would be unchanged for no merit.
    EXPECT_LT(Data().Energy(), 4990);
    EXPECT_GT(Heard("sfx_merge_01"), 0);
    EXPECT_EQ(worth(), before);
}

}  // namespace
}  // namespace plume
