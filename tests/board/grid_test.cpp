/*
 * Sets up small boards and checks how the controller finds free cells, records additions, chooses
 * a pair to hint and animates it. A test either calls the controller that Board() fetches or
 * touches cells by name, where 5_3 is x 5 and y 3. That controller is one shared instance, so a
 * hinted pair outlasts the call that found it. In the timed tests each wait starts where the last
 * one ended, so their order matters.
 */
#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "engine/graphics/image.h"
#include "engine/platform/files.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using enum ITEM_STATUS;
using GridTest = BoardTest;

GamePlayController& Board() {
    return GamePlayController::Instance();
}

/// The cells of the hinted pair: the item to move, then its target.
std::string Hint() {
    // Dropped first, so that a pair left from an earlier search cannot pass for the new answer.
    Board().HardKillCanMerge();
    Board().CheckCanMerge();
    if (!Board().icCanMerge1) return "";
    return Board().icCanMerge1->GetIngameItemData()->Point.CellName() + " " +
           Board().icCanMerge2->GetIngameItemData()->Point.CellName();
}

TEST_F(GridTest, TheNearestEmptyCellIsFoundRingByRing) {
    PlayBoard(5, {});
    // Takes the nearest free cell count times and returns the names in the order found. The spawn
    // inside the loop is what moves the search on. Count must not exceed the free cells, as the
    // result is dereferenced.
    const auto fillAround = [](Point from, int count) {
        std::string cells;
        for (int i = 0; i < count; ++i) {
            IHolder& cell = *Board().GetEmptyItemHolderNearest(from);
            Board().SpawnItemController("9_1_1", cell, {});
            cells += cell.GetPoint().CellName() + " ";
        }
        return cells;
    };
    // The eight neighbours come first, from x + 1 turning towards y + 1, then 6_3 starts the next
    // ring. The start cell 4_3 is free as well, yet it is not offered.
    EXPECT_EQ(fillAround({4, 3}, 10), "5_3 5_4 4_4 3_4 3_3 3_2 4_2 5_2 6_3 6_4 ");
    EXPECT_EQ(fillAround({0, 0}, 4), "1_0 1_1 0_1 2_0 ");

    // Now 10 + 4 + 48 = 62 cells are taken and only 0_0 is free: the start cell is given once
    // nothing else is left.
    fillAround({0, 0}, 48);
    EXPECT_EQ(Board().GetEmptyItemHolderNearest({0, 0}), Board().GetItemHolder({0, 0}));
    EXPECT_EQ(Board().GetRandomEmptyItemHolder(), Board().GetItemHolder({0, 0}));
    fillAround({8, 6}, 1);
    EXPECT_EQ(Board().GetEmptyItemHolderNearest({4, 3}), nullptr);
    EXPECT_EQ(Board().GetRandomEmptyItemHolder(), nullptr);
    Settle();
}

TEST_F(GridTest, AdditionsRaiseTheReachedLevelAndEverySixthCountedOneSaves) {
    PlayBoard(5, {}, [](GameData& data) { data.CurrentUnlockItemLevel = {{"3", "3"}}; });
    const auto saved = [] { return files::Read(Data().dataPath); };
    const auto before = saved();
    SpawnAt("0_0", "3_1_2");
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(3), 3);
    SpawnAt("0_1", "3_1_5");
    // Level 8 under cobwebs does not count as reached, so the level stays at the 5 that the free
    // 3_1_5 brought.
    for (int y = 0; y < 5; ++y) Board().AddIngameItemData(SpawnAt(Point(1, y).CellName(), "3_1_8", COBWEBBED));
    EXPECT_EQ(Data().GetCurrentUnlockItemLevel(3), 5);
    EXPECT_EQ(saved(), before);
    SpawnAt("2_0", "5_1_1");
    EXPECT_NE(saved(), before);
}

TEST_F(GridTest, TheHintPrefersWhatOpensTheBoardAndSparesWhatIsOrdered) {
    struct Case {
        std::vector<Planted> items;
        std::string hint;
    };
    // In the second case 4_4 borders the sealed carton at 4_5, so it is preferred to the cobwebbed
    // 2_2 and to the loose 5_1_1 pair. The free item is named first, as the one to move.
    const std::vector<Case> cases{
        {{{"0_0", "5_1_1"}, {"0_2", "2_1_1"}, {"0_4", "2_1_1"}, {"0_6", "5_1_1"}}, "0_0 0_6"},
        {{{"0_0", "5_1_1"},
          {"0_2", "5_1_1"},
          {"2_0", "2_1_1"},
          {"2_2", "2_1_1", COBWEBBED},
          {"4_4", "2_1_1", COBWEBBED},
          {"4_5", "6_1_1", SEAL_CARTON}},
         "2_0 4_4"},
        // Ordered, both stuck, top of the chain, and in a bubble.
        {{{"0_0", "3_1_3"},
          {"0_1", "3_1_3"},
          {"1_0", "5_1_1", COBWEBBED},
          {"1_1", "5_1_1", COBWEBBED},
          {"2_0", "3_1_9"},
          {"2_1", "3_1_9"},
          {"3_0", "2_1_1"},
          {"3_1", "2_1_1", DOUBLE_BUBBLE}},
         ""},
    };
    for (const auto& [items, hint] : cases) {
        PlayBoard(1, items);
        EXPECT_EQ(Hint(), hint);
    }
}

TEST_F(GridTest, ThePairWigglesWhenIdleAndRestsAfterATouch) {
    PlayBoard(5, {{"4_2", "6_1_1"}, {"4_4", "6_1_1"}});
    const auto leans = [] { return ViewAt("4_2").Icon->node().position.x > 5; };
    const auto leansFully = [] { return ViewAt("4_2").Icon->node().position.x > 17.9f; };
    ASSERT_TRUE(WaitUntil(leans, 6));
    EXPECT_LT(ViewAt("4_4").Icon->node().position.x, -5);
    // It stays leaning a moment before it comes back.
    ASSERT_TRUE(WaitUntil(leansFully, 0.4));
    Wait(0.2);
    EXPECT_TRUE(leansFully());
    Tap("0_0");
    Wait(0.2);
    // With the 0.2 already waited, the next lean must come 2.7 to 3.7 seconds after the tap.
    EXPECT_FALSE(WaitUntil(leans, 2.5));
    EXPECT_TRUE(WaitUntil(leans, 1));

    Drag({"4_2", "4_4"});
    EXPECT_FALSE(Board().icCanMerge1);
    EXPECT_EQ(ViewAt("4_4").Icon->node().position, Vec2{});
}

/// The live copy of the merge glow under an item, if it shows.
const Node* MergeGlowOf(const ItemController& item) {
    std::vector<const Node*> todo{&item.Effects().node()};
    while (!todo.empty()) {
        const Node* node = todo.back();
        todo.pop_back();
        if (node->name.starts_with("effCanMerge") && node->IsActive()) return node;
        for (const Node* child : node->Children()) todo.push_back(child);
    }
    return nullptr;
}

TEST_F(GridTest, AHalfSizeGlowLeavesTheSameGlowWholeForItsNextUse) {
    PlayBoard(5, {{"4_2", "6_1_1"}});
    const ItemController& item = ViewAt("4_2");
    item.Effects().SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
    const Node* glow = MergeGlowOf(item);
    ASSERT_NE(glow, nullptr);
    // Taken while the glow is whole. Later checks compare this child scale with glow times child,
    // which relies on a whole glow having scale 1.
    const float rays = glow->Children().at(0)->scale.x;
    item.Effects().SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    item.Effects().SetActiveItemEff(ITEM_EFFECT::effCanMerge, true, true);
    ASSERT_EQ(MergeGlowOf(item), glow) << "the pool gives the same copy back";
    // Halving the glow halves what is in it; halving its parts as well would leave them a quarter.
    EXPECT_FLOAT_EQ(glow->scale.x * glow->Children().at(0)->scale.x, rays / 2);
    item.Effects().SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
    item.Effects().SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
    EXPECT_FLOAT_EQ(glow->scale.x * glow->Children().at(0)->scale.x, rays);
}

TEST_F(GridTest, AStaleHintIsStoppedAtTheEndOfEveryTickEvenInMidDrag) {
    PlayBoard(5, {{"4_2", "6_1_1"}, {"0_0", "2_1_1"}});
    GamePlayController& board = GamePlayController::Instance();
    // True means that the item was not on the list yet. 0_0 has no partner to renew its hint, so a
    // second true shows that the tick removed it.
    ASSERT_TRUE(board.AddItemDoCanMergeAnimation(ViewAt("0_0")));
    Hold({"4_2", "4_3"});
    board.OnTick();
    EXPECT_TRUE(board.AddItemDoCanMergeAnimation(ViewAt("0_0"))) << "it was taken off the list";
    LetGo();
}

TEST_F(GridTest, APausedWiggleResumesWhereItStopped) {
    PlayBoard(5, {{"4_2", "6_1_1"}, {"4_4", "6_1_1"}});
    const auto leans = [] { return ViewAt("4_2").Icon->node().position.x > 5; };
    const auto rests = [] { return ViewAt("4_2").Icon->node().position.x < 1; };
    for (int wiggle = 0; wiggle < 2; ++wiggle) {
        ASSERT_TRUE(WaitUntil(leans, 6));
        ASSERT_TRUE(WaitUntil(rests, 1.5));
    }
    // Into the long rest after every second wiggle, which the touch interrupts.
    Wait(0.5);
    Tap("0_0");
    // A wiggle begun afresh would lean within the next 2 seconds. The lean is due only 5.1 to 7.1
    // seconds after the tap, once the interrupted rest has run out.
    Wait(3.1);
    EXPECT_FALSE(WaitUntil(leans, 2)) << "the rest goes on";
    EXPECT_TRUE(WaitUntil(leans, 2));
}

}  // namespace
}  // namespace plume
