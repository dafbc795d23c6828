/*
 * Plays out what taps and passing time do to items on the board: producers, consumables, chests,
 * bubbles and side drops. Each test lays out a board with PlayBoard, often editing timestamps or
 * counters in the save so that a long wait is already behind it. It then taps cells or calls the
 * board directly, lets time pass, and reads the item's data through ItemAt and its looks through
 * ViewAt. Settle comes before checks that need flying items to have landed.
 */
#include "board/items/bubble_flags.h"
#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "engine/graphics/image.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "foundation/data/pref_keys.h"
#include "foundation/time/global_timer.h"
#include "tests/support/game/board_test.h"

namespace plume {
namespace {

using enum ITEM_EFFECT;
using enum ITEM_STATUS;
using TapTest = BoardTest;

/// For the rules that no shipped item uses.
ItemDataBase& EditRow(const std::string& id) {
    // Changes the row in place, so later lookups of the same id see the edit. A test edits the row
    // before it spawns the item that is to follow it.
    return const_cast<ItemDataBase&>(*Data().GetItemDataBase(id));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

size_t ItemCount() {
    return Data().GetGameData().IIDOnBoard.size();
}

TEST_F(TapTest, AProducerDropsItsScriptThenByChanceAsFastAsItIsTapped) {
    PlayBoard(3, {{"4_3", "1_2_4"}}, [](GameData& data) { data.ListInitItemIDs = {{"1_2", {"6_1_2", "5_1_1"}}}; });
    Tap("4_3");
    // The first tap only selects the producer; the three after it drop. That makes 3 energy spent
    // (100 to 97) and 3 drops used (40 to 37).
    EXPECT_EQ(ItemCount(), 1);
    Tap("4_3");
    // Checked right after the tap: the new item already owns cell 5_3, but its view is still close
    // to the producer it flies out of.
    EXPECT_LT(Distance(ViewAt("5_3").node().CanvasPosition(), PointOf("4_3")), 40);
    Tap("4_3");
    Tap("4_3");
    Settle();

    EXPECT_EQ(IdAt("5_3"), "6_1_2");
    EXPECT_EQ(IdAt("5_4"), "5_1_1");
    // The script held two drops, so the third is drawn by chance and may be either of these.
    EXPECT_TRUE(IdAt("4_4") == "3_1_1" || IdAt("4_4") == "2_1_1");
    EXPECT_EQ(Data().Energy(), 97);
    EXPECT_EQ(ItemAt("4_3")->CurrentItemCandrop, 37);
    EXPECT_EQ(prefs::GetInt(pref_key::kLevelUsedEnergy), 3);
    EXPECT_TRUE(ViewAt("4_3").Effects().IsShowing(goTapMe));
}

TEST_F(TapTest, ARefusedDropCostsNothing) {
    PlayBoard(9, {{"4_3", "1_2_4"}}, [](GameData& data) { FillBoard(data); });
    Use("4_3");
    EXPECT_TRUE(SeesText("The board is full"));
    EXPECT_EQ(Heard("sfx_cant_spawn"), 1);
    EXPECT_EQ(Data().Energy(), 100);
    Wait(1.3);
    EXPECT_FALSE(SeesText("The board is full"));

    // Frees one cell, so that from here only the missing energy can stand in the way of a drop.
    GamePlayController::Instance().DestroyItem(ItemAt("0_0"));
    Data().SetEnergy(0);
    ViewAt("4_3").DropItemWhenClick();
    EXPECT_EQ(ItemAt("4_3")->CurrentItemCandrop, 40);
    EXPECT_EQ(IdAt("0_0"), "");

    Data().AddUnlimitedEnergy(5);
    ViewAt("4_3").DropItemWhenClick();
    EXPECT_NE(IdAt("0_0"), "");
    // Unlimited energy lets the drop through at 0 and takes nothing, so the count does not go
    // below zero.
    EXPECT_EQ(Data().Energy(), 0);
}

TEST_F(TapTest, AnEmptyProducerShowsItsClockAndRechargesFasterForATimeSkip) {
    PlayBoard(9, {{"4_3", "1_2_4"}, {"0_0", "209_4_2"}});
    prefs::SetInt(pref_key::kHourglassCounter.key, 0);
    const ItemPtr fridge = ItemAt("4_3");
    // One drop is left: the first use takes it, and the second finds the producer empty and brings
    // up the recharging sign.
    fridge->CurrentItemCandrop = 1;
    fridge->DropItemTimeStamp = Timer().GetUnixTimeStampNow();
    Use("4_3");
    Use("4_3");
    const EffectItemController& effects = ViewAt("4_3").Effects();
    EXPECT_TRUE(effects.IsShowing(goRecharging));
    EXPECT_FALSE(effects.IsShowing(effCanDrop));
    Wait(30);
    // A mask at 0.75 after 30 seconds means a recharge of 120. The time skip then takes off 60
    // seconds, half the circle, which leaves 30 for the wait of 31 below.
    EXPECT_NEAR(effects.ClockMask->fillAmount, 0.75, 0.02);

    Use("0_0");
    EXPECT_NEAR(effects.ClockMask->fillAmount, 0.25, 0.02);
    Wait(31);
    EXPECT_EQ(fridge->CurrentItemCandrop, 20);
    EXPECT_TRUE(effects.IsShowing(effCanDrop));
    EXPECT_FALSE(effects.Clock->IsActive());
}

TEST_F(TapTest, TheClocksLeapHoldsEffectsBackButLeavesNoneStuck) {
    PlayBoard(9, {{"4_3", "1_2_4"}});
    EffectItemController& effects = ViewAt("4_3").Effects();
    effects.Flash(goRecharging, 0.5f);
    effects.ShowClock(1, true);
    // Asked for while the clock is leaping, so it must not show. After 1.4 seconds the flash and
    // the clock must both be gone, and the clock back at its resting place for the next leap.
    effects.SetActiveItemEff(effSpawn, true);
    EXPECT_FALSE(effects.IsShowing(effSpawn));
    Wait(1.4);
    EXPECT_FALSE(effects.IsShowing(goRecharging));
    EXPECT_FALSE(effects.Clock->IsActive());
    EXPECT_EQ(effects.Clock->position, EffectItemController::kClockRest);
}

TEST_F(TapTest, AnEmptiedProducerGoesOrChanges) {
    // With no energy at all the three drops still come, so this producer's drops are free. The
    // last of them takes the producer off the board.
    PlayBoard(9, {{"4_3", "205_7_1"}}, [](GameData& data) { SetAmount(data, Collectible::kEnergy, 0); });
    for (int drop = 0; drop < 3; ++drop) Use("4_3");
    Settle();
    EXPECT_EQ(IdAt("4_3"), "");
    EXPECT_EQ(Data().CountItem("206_4_1"), 3);

    EditRow("31_3_4").ItemType = item_kind::kCobwebProducer;
    // With a last id set, the emptied producer turns into that item instead of vanishing. It has
    // one drop left and there is 1 energy to pay for it.
    EditRow("31_3_4").DropItemLastID = "31_1_1";
    SpawnAt("0_0", "31_3_4")->CurrentItemCandrop = 1;
    Data().SetEnergy(1);
    Settle();
    Use("0_0");
    Settle();
    EXPECT_EQ(IdAt("0_0"), "31_1_1");
    EXPECT_EQ(ItemAt("1_0")->ITEM_STATUS, COBWEBBED);
    EXPECT_TRUE(ViewAt("0_0").Effects().Selecting->IsActive());
}

TEST_F(TapTest, ConsumablesPayByTheirLevelAndOnlyWhenPlain) {
    PlayBoard(9, {{"0_0", "202_4_3"},
                  {"0_1", "204_4_4"},
                  {"0_2", "206_4_2"},
                  {"0_3", "210_4_1"},
                  {"1_0", "204_4_1", COBWEBBED},
                  {"1_1", "204_4_1", DOUBLE_BUBBLE},
                  {"1_2", "204_4_1", SEAL_CARTON}});
    // The four plain items are used up and the three with a status stay, hence the count of 3. The
    // carton is tapped last, so the selection must still be on the bubble tapped before it.
    for (const char* cell : {"0_0", "0_1", "0_2", "0_3", "1_0", "1_1", "1_2"}) Use(cell);
    Settle();
    EXPECT_EQ(ItemCount(), 3);
    EXPECT_EQ(Data().Energy(), 115);
    EXPECT_EQ(Data().Gold(), 120);
    EXPECT_EQ(Data().Gem(), 33);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    EXPECT_EQ(GamePlayController::Instance().CurrentSelectedItem, &ViewAt("1_1")) << "a seal cannot be selected";
}

TEST_F(TapTest, OneChestUnlocksAtATimeAndThenDropsForFree) {
    PlayBoard(9, {{"4_3", "107_6_1"}, {"0_0", "107_6_2"}}, [](GameData& data) {
        // A chest being unlocked is described in three places that must agree: its own state, the
        // time it began, and the chest id in the save.
        ItemAt("4_3")->UnlockStart = IngameItemData::kUnlocking;
        ItemAt("4_3")->DropItemTimeStamp = Time().LocalNow();
        data.CurrentUnlockChest = ItemAt("4_3")->InstanceID;
    });
    Use("4_3");
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_FALSE(ViewAt("0_0").Effects().CanOpenChest->IsActive());

    Away(300);
    Wait(1);
    EXPECT_TRUE(ViewAt("0_0").Effects().CanOpenChest->IsActive());
    for (int drop = 0; drop < 6; ++drop) Use("4_3");
    Settle();
    EXPECT_EQ(IdAt("4_3"), "");
    // Two chests, less the one that emptied itself, plus its six drops make 7.
    EXPECT_EQ(ItemCount(), 7);
    EXPECT_EQ(Data().Energy(), 100);
}

TEST_F(TapTest, ACobwebbedChestOrMagicItemStillShowsWhatItHolds) {
    // No chest is being unlocked here, so the sign that this one can be opened is free to show
    // through the cobweb.
    PlayBoard(9, {{"4_3", "107_6_1", COBWEBBED}, {"0_0", "212_9_1", COBWEBBED}},
              [](GameData&) { ItemAt("0_0")->CurrentItemCanMagic = 2; });
    EXPECT_TRUE(ViewAt("4_3").Effects().CanOpenChest->IsActive());
    EXPECT_TRUE(ViewAt("0_0").Effects().CountItemType9->IsActive());
    EXPECT_EQ(ViewAt("0_0").Effects().txtCountItemType9->GetText(), "2");
}

TEST_F(TapTest, ACobwebbedChestCanBeOpenedAgainOnceTheUnlockingChestIsDone) {
    PlayBoard(9, {{"4_3", "107_6_2", COBWEBBED}, {"0_0", "107_6_1"}}, [](GameData& data) {
        ItemAt("0_0")->UnlockStart = IngameItemData::kUnlocking;
        ItemAt("0_0")->DropItemTimeStamp = Time().LocalNow();
        data.CurrentUnlockChest = ItemAt("0_0")->InstanceID;
    });
    // The other chest holds the only unlocking place, so the sign is hidden. It must return once
    // that chest is done, though nothing touches this one.
    EXPECT_FALSE(ViewAt("4_3").Effects().CanOpenChest->IsActive());

    Away(300);
    Wait(1);
    EXPECT_TRUE(ViewAt("4_3").Effects().CanOpenChest->IsActive());
    EXPECT_FALSE(ViewAt("0_0").Effects().CanOpenChest->IsActive()) << "the unlocked chest drops, it needs no key";
}

TEST_F(TapTest, EachStatusShowsItsOverlayOverTheItemAtItsFullSize) {
    const struct {
        ITEM_STATUS status;
        std::string_view overlay;
        bool iconShown;
    } kCases[] = {{NONE, "", true},
                  {DOUBLE_BUBBLE, "status_bubble", true},
                  {COBWEBBED, "status_cobweb", true},
                  {SEAL_CARTON, "status_cover", false}};
    PlayBoard(9, {});
    for (const auto& [status, overlay, iconShown] : kCases) {
        SpawnAt("0_0", "6_1_1", status);
        const ItemController& view = ViewAt("0_0");
        const std::string_view shown = view.ImgEffect->node().IsActive() ? view.ImgEffect->SpriteName() : "";
        // The next check compares only as many letters as the overlay name has, so an empty name
        // would match any sprite. This one makes sure that no overlay really means none.
        EXPECT_EQ(shown.empty(), overlay.empty()) << overlay;
        EXPECT_EQ(shown.substr(0, overlay.size()), overlay) << "a carton's cover is any of a few";
        EXPECT_EQ(view.Icon->node().IsActive(), iconShown) << overlay;
        EXPECT_EQ(view.Icon->node().scale, Uniform(1)) << "the item inside the bubble is as large as outside it";
        // Clears the cell so that the next status is shown on a new item.
        GamePlayController::Instance().DestroyItem(ItemAt("0_0"));
        Settle();
    }
}

TEST_F(TapTest, ABubbleBurstsAfter59SecondsUnlessItsVideoPlays) {
    // The bubble is made an hour old before the board opens, so it has already burst into 204_4_1
    // by the first check.
    PlayBoard(9, {{"0_0", "6_1_1", DOUBLE_BUBBLE}}, [](GameData&) { ItemAt("0_0")->BubbleTimeStamp -= 3600; });
    EXPECT_EQ(IdAt("0_0"), "204_4_1");

    SpawnAt("1_0", "209_4_1", DOUBLE_BUBBLE)->BubbleTimeStamp = Timer().GetUnixTimeStampNow();
    SpawnAt("2_0", "6_1_1", DOUBLE_BUBBLE);
    // Marks this bubble's video as playing, which must keep it whole past 64 seconds while the
    // other bursts between 58 and 59.1.
    ViewAt("2_0").SetWatchingAdsBubble(true);
    // Cleared by hand to show that the bursting of the 209_4_1 bubble sets it again.
    Shared<BubbleFlags>().canAddBubble209_4_1 = false;
    Wait(58);
    EXPECT_EQ(IdAt("1_0"), "209_4_1");
    Wait(1.1);
    EXPECT_EQ(IdAt("1_0"), "204_4_1");
    EXPECT_TRUE(Shared<BubbleFlags>().canAddBubble209_4_1);
    Wait(5);
    EXPECT_EQ(IdAt("2_0"), "6_1_1");
    Settle();
}

TEST_F(TapTest, SideDropsFillFreeNeighboursButNotTheCellOfALiftedItem) {
    PlayBoard(9, {}, [](GameData& data) { FillBoard(data); });
    ItemDataBase& row = EditRow("6_1_5");
    row.SubType = row.MaxStackSubType = 1;
    row.DropPerStackSubType = 2;
    row.SubTypeRecharge = 600;
    row.SubTypeDrop = row.SubTypeDropPoint = {{"6_1_1", "100"}};
    GamePlayController& board = GamePlayController::Instance();
    board.DestroyItem(ItemAt("4_3"));
    // Spawned only after its row was edited, into the cell just freed, so that it starts with the
    // one stack of two drops.
    const ItemPtr hive = SpawnAt("4_3", "6_1_5");

    // The lifted item leaves its cell looking empty though it still belongs there. Only 5_4 is
    // really free, so one of the two drops comes out and one stays in hand.
    Hold({"3_3", "0_0"});
    board.DestroyItem(ItemAt("5_4"));
    board.CheckSubTypeDrop();
    Wait(0.2);
    EXPECT_EQ(IdAt("5_4"), "6_1_1");
    EXPECT_EQ(hive->CurrentSubTypeItemCandrop, 1);
    LetGo();
    Settle();
    EXPECT_EQ(Heard("sfx_spawn_auto"), 1);
}

}  // namespace
}  // namespace plume
