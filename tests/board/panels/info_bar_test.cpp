/*
 * Checks which buttons the info bar offers for an item and what each one does to the item, the
 * coins, the gems and the queue. Most tests write items into the data before the board opens,
 * select a cell so that the bar shows it, then press a button by name or call its handler
 * directly. A direct call also reaches a handler whose button is hidden. The bar shows one item at
 * a time, so the video tests switch it midway to prove that the reward stays with the item it was
 * started for. The rules for selling are tested apart, on bare data rows without a board.
 */
#include "board/info_bar/info_bar_rules.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/bubble_flags.h"
#include "bridges/ads_controller.h"
#include "engine/controls/layout.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "foundation/data/pref_keys.h"
#include "tests/board/panels/panel_test.h"

namespace plume {
namespace {

class InfoBar : public PanelTest {
protected:
    // Reaches the bar through the board's controller, so a board has to be open first.
    static InfoDetailController& Bar() { return *GamePlayController::Instance().infoBar; }

    static void PutBubble(GameData& data, const std::string& id, Point cell) {
        // The stamp starts the bubble's lifetime. One that lies 60 seconds back is already due to
        // burst.
        PutItem(data, id, cell, ITEM_STATUS::DOUBLE_BUBBLE).BubbleTimeStamp = Now();
    }
    static void PutEmptyFridge(GameData& data, Point cell) {
        IngameItemData& fridge = PutItem(data, "1_2_4", cell);
        fridge.DropItemTimeStamp = Now();
        // Kept in the preferences under the instance id and not in the game data, so the item must
        // be made before this line can name it.
        prefs::SetInt(pref_key::ItemFilledOnce(fridge.InstanceID), 1);
    }
    static int VideosCounted(const char* placement) { return Ads().GetAdsDataByName(placement).adsCount; }
};

using InfoBarRules = StateTest;

TEST_F(InfoBarRules, TheBestMakerAndItsPartsCannotBeThrownAway) {
    using enum info_bar::Disposal;
    Launch();
    struct Case {
        ItemDataBase row;
        int reached;
        info_bar::Disposal expected;
    };
    // Chain 1 has its threshold at level 4, chain 2 at level 1; chain 77 has no row.
    const auto row = [](int chain, int kind, int level, int price) {
        return ItemDataBase{.ItemType = kind, .ItemLevel = level, .ItemTypeID = chain, .SellPrice = price};
    };
    // Read each row with the level reached. Kind 2 at level 5 of 5 is the best maker and is kept,
    // while level 4 may be sold. A part of chain 1 is kept at reached level 3 and let go at 4, the
    // threshold; with price 0 it is removed instead of sold. Kind 1 may be sold even at the
    // highest level, 6 of 6, but kind 4 is kept at level 1 of 6.
    for (const Case& c : std::vector<Case>{{row(1, 2, 5, 20), 5, Keep},
                                           {row(1, 2, 4, 20), 5, Sell},
                                           {row(1, 1, 2, 0), 3, Keep},
                                           {row(1, 1, 2, 0), 4, Remove},
                                           {row(2, 1, 6, 9), 6, Sell},
                                           {row(2, 4, 1, 0), 6, Keep},
                                           {row(77, 1, 1, 3), 0, Sell}}) {
        // Replaces the whole map, so no level from the row before remains.
        Data().GetGameData().CurrentUnlockItemLevel = {{std::to_string(c.row.ItemTypeID), std::to_string(c.reached)}};
        EXPECT_EQ(info_bar::DisposalOf(c.row), c.expected) << c.row.ItemTypeID << " level " << c.row.ItemLevel;
    }
}

TEST_F(InfoBar, TheLongestTextsStayLegibleBesideTheirButtonsInEveryLanguage) {
    constexpr float kSmallestFont = 26;
    OpenBoard([](GameData& data) {
        PutItem(data, "25_8_5", kHere);
        PutItem(data, "210_4_6", kThere);
        PutItem(data, "23_6_1", {0, 0});
        PutItem(data, "27_4_1", {0, 1});
    });
    for (const Language& language : localization::kLanguages) {
        localization::SetLanguage(language.code);
        for (const Point cell : {kHere, kThere, Point{0, 0}, Point{0, 1}}) {
            Select(cell);
            // Lets the layout run with the new text before the font size is read.
            Frames();
            EXPECT_GE(Bar().txtInfoDes->Layout().FontSize(), kSmallestFont)
                << cell.CellName() << " in " << language.code;
            EXPECT_GE(Bar().txtInfoName->Layout().FontSize(), kSmallestFont)
                << cell.CellName() << " in " << language.code;
        }
    }
}

TEST_F(InfoBar, ASaleCanBeUndoneWhileTheCoinsLast) {
    OpenBoard([](GameData& data) { PutItem(data, "5_1_4", kHere); });
    Select(kHere);
    Press("OnBtnSellClick");
    EXPECT_EQ(Data().Gold(), 104);
    EXPECT_EQ(At(kHere), nullptr);
    // The button is gone after the sale, so the handler is called directly: a second click must
    // not pay again.
    Bar().OnBtnSellClick();
    EXPECT_EQ(Data().Gold(), 104);

    const std::string name = Bar().txtInfoName->GetText();
    localization::SetLanguage("DE");
    EXPECT_TRUE(Sees("OnBtnUndoSellClick")) << "a new language keeps the undo";
    EXPECT_FALSE(Sees("OnBtnSellClick"));
    EXPECT_NE(Bar().txtInfoName->GetText(), name) << "and names the item in it";

    // The undo takes back the 4 coins that the sale paid. With 3 it is refused but stays on offer,
    // and with exactly 4 it goes through and leaves 0.
    Data().SetGold(3);
    Press("OnBtnUndoSellClick");
    EXPECT_EQ(Data().Gold(), 3);
    EXPECT_EQ(At(kHere), nullptr);

    Data().SetGold(4);
    Press("OnBtnUndoSellClick");
    EXPECT_EQ(Data().Gold(), 0);
    ASSERT_NE(At(kHere), nullptr);
    EXPECT_EQ(Bar().iid, At(kHere));
    EXPECT_FALSE(Sees("OnBtnUndoSellClick"));
}

TEST_F(InfoBar, AnUndoOnAFullBoardGoesToTheQueueAndCannotBeSoldFromThere) {
    OpenBoard([](GameData& data) {
        PutItem(data, "5_1_4", kHere);
        FillBoard(data);
        data.ListItemInQueue = {MakeItem("3_1_1")};
    });
    Select(kHere);
    Press("OnBtnSellClick");
    // The sale freed one cell. Releasing the queued 3_1_1 fills it again, so the undo finds no
    // room and has to use the queue.
    Press("ItemInQueueController");
    Press("OnBtnUndoSellClick");
    ASSERT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_EQ(Save().ListItemInQueue[0]->ID, "5_1_4");
    EXPECT_EQ(Data().Gold(), 100);
    EXPECT_FALSE(Sees("OnBtnSellClick"));
}

TEST_F(InfoBar, SaleAndSpeedUpOpenWithThePlayersLevel) {
    OpenBoard([](GameData& data) {
        PutItem(data, "5_1_4", kHere);
        PutEmptyFridge(data, kThere);
    });
    // Level 3 shows neither button, 4 only the speed-up and 5 both. Each item is selected again
    // after the change, so the bar is set up for the new level.
    for (const int level : {3, 4, 5}) {
        Save().Level = level;
        Select(kHere);
        EXPECT_EQ(Sees("OnBtnSellClick"), level >= 5) << level;
        Select(kThere);
        EXPECT_EQ(Sees("OnClickBtnRechargeOrBtnSpeedUp"), level >= 4) << level;
    }
}

TEST_F(InfoBar, ASparePartIsRemovedForNothing) {
    OpenBoard([](GameData& data) {
        PutItem(data, "1_1_2", kHere);
        // Level 4 is the threshold of chain 1, so its parts are no longer kept, and a part without
        // a price is removed.
        data.CurrentUnlockItemLevel = {{"1", "4"}};
    });
    Select(kHere);
    Press("OnBtnRemoveClick");
    EXPECT_EQ(At(kHere), nullptr);
    EXPECT_EQ(Bar().iid, nullptr);
    EXPECT_EQ(Data().Gold(), 100);
}

TEST_F(InfoBar, ABubbleOpensForGemsOnlyWhenTheyAreThere) {
    OpenBoard([](GameData& data) { PutBubble(data, "5_1_4", kHere); });
    Select(kHere);
    // Exactly the price, so the unlock leaves 0. The second attempt has nothing to pay with and
    // must not push the balance below that.
    Data().SetGem(3);
    Press("OnBtnUnlockClick");
    EXPECT_EQ(At(kHere)->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_EQ(Data().Gem(), 0);

    At(kHere)->ITEM_STATUS = ITEM_STATUS::DOUBLE_BUBBLE;
    Bar().ResetData();
    Bar().OnBtnUnlockClick();
    EXPECT_EQ(At(kHere)->ITEM_STATUS, ITEM_STATUS::DOUBLE_BUBBLE);
    EXPECT_EQ(Data().Gem(), 0);
}

TEST_F(InfoBar, AVideoPaysTheItemItWasStartedFor) {
    OpenBoard([](GameData& data) {
        PutBubble(data, "5_1_4", kHere);
        PutBubble(data, "5_1_3", kThere);
    });
    Select(kHere);
    Tap("OnBtnUnlockBubbleAdsClick");
    // Stands for the player choosing another bubble while the video runs.
    Bar().SetUpData(At(kThere));
    WatchVideo(*this);
    Wait(0.5);
    EXPECT_EQ(At(kHere)->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_EQ(At(kThere)->ITEM_STATUS, ITEM_STATUS::DOUBLE_BUBBLE);
    EXPECT_EQ(VideosCounted(info_bar::kBubbleVideo), 1);
    EXPECT_EQ(Events("level_breaked_bubble").size(), 1);
}

TEST_F(InfoBar, ABubbleWaitsForItsVideoAndBurstsWhenThatIsAbandoned) {
    OpenBoard([](GameData& data) { PutBubble(data, "5_1_4", kHere); });
    Select(kHere);
    Tap("OnBtnUnlockBubbleAdsClick");
    // The bubble's time is now over, but the running video holds it back. Once that is abandoned,
    // it bursts into a coin.
    At(kHere)->BubbleTimeStamp -= 60;
    Wait(2);
    EXPECT_EQ(At(kHere)->ID, "5_1_4");
    AbandonVideo(*this);
    Wait(2);
    EXPECT_EQ(At(kHere)->ID, item_id::kOneCoin);
}

TEST_F(InfoBar, OnlyAGiftOpenedByVideoCountsAsAView) {
    OpenBoard([](GameData& data) {
        PutBubble(data, item_id::kLuckyGift, kHere);
        PutBubble(data, item_id::kLuckyGift, kThere);
    });
    Select(kHere);
    Press("OnBtnUnlockClick");
    EXPECT_EQ(Data().Gem(), 45);
    EXPECT_EQ(At(kHere), nullptr);
    ASSERT_EQ(Data().CountItemInQueue(), 1);
    EXPECT_EQ(Save().ListItemInQueue[0]->ID, item_id::kTimeSkip);
    EXPECT_EQ(VideosCounted(info_bar::kLuckyGiftVideo), 0);
    Press("OnClickClose");
    Wait(2);

    // Cleared by hand, so that the check at the end can only pass if opening the gift sets it
    // again.
    Shared<BubbleFlags>().canAddBubbleLuckyGift = false;
    Select(kThere);
    Tap("OnClickUnlockLuckyGift");
    WatchVideo(*this);
    EXPECT_TRUE(Sees("RewardPanelController"));
    EXPECT_EQ(VideosCounted(info_bar::kLuckyGiftVideo), 1);
    EXPECT_TRUE(Shared<BubbleFlags>().canAddBubbleLuckyGift);
}

TEST_F(InfoBar, ARechargeGetsCheaperAndIsBoughtWithGemsOrAVideo) {
    OpenBoard([](GameData& data) {
        PutEmptyFridge(data, kHere);
        PutEmptyFridge(data, kThere);
    });
    Select(kHere);
    EXPECT_EQ(Bar().Cost, 3);
    Press("OnClickBtnRechargeOrBtnSpeedUp");
    EXPECT_EQ(Data().Gem(), 47);
    EXPECT_EQ(At(kHere)->CurrentItemCandrop, 20);

    Select(kThere);
    // Waiting brings the price down from 3 gems to nothing, and the video can still be chosen
    // then.
    Wait(95);
    EXPECT_EQ(TextOf("OnClickBtnRechargeOrBtnSpeedUp"), "Recharge Free");
    Tap("OnBtnSpeedAdsClick");
    WatchVideo(*this);
    Wait(1.5);
    EXPECT_EQ(At(kThere)->CurrentItemCandrop, 20);
    EXPECT_FALSE(Sees("OnClickBtnRechargeOrBtnSpeedUp"));
}

TEST_F(InfoBar, TheFirstRechargeIsFreeAndStartsItsTutorial) {
    OpenBoard([](GameData& data) {
        PutEmptyFridge(data, kHere);
        // The list holds finished tutorials, so taking the name out makes this one due again. It
        // is marked as done before the recharge is even pressed.
        std::erase(data.Tutorials, "tutorialRecharge");
    });
    Select(kHere);
    Wait(3);
    EXPECT_TRUE(Data().IsDoneTutorial("tutorialRecharge"));
    Bar().OnClickBtnRechargeOrBtnSpeedUp();
    EXPECT_EQ(Data().Gem(), 50);
    EXPECT_EQ(At(kHere)->CurrentItemCandrop, 20);
}

TEST_F(InfoBar, OneChestUnlocksAtATime) {
    OpenBoard([](GameData& data) {
        PutItem(data, "107_6_1", kHere);
        PutItem(data, "107_6_1", kThere);
    });
    Select(kHere);
    Press("OnBtnBtnOpenChestClick");
    Select(kThere);
    EXPECT_FALSE(Sees("OnBtnBtnOpenChestClick"));
    EXPECT_TRUE(SeesText("Only one chest"));

    Select(kHere);
    // Read before the press, since finishing the chest changes what the bar shows.
    const int price = Bar().Cost;
    Press("OnClickBtnRechargeOrBtnSpeedUp");
    EXPECT_EQ(Data().Gem(), 50 - price);
    EXPECT_EQ(At(kHere)->CurrentItemCandrop, 6);
    Select(kThere);
    EXPECT_TRUE(Sees("OnBtnBtnOpenChestClick"));
}

TEST_F(InfoBar, EveryDescriptionIsLegibleBesideTheMostButtons) {
    constexpr float kSmallestLegible = 20;
    OpenBoard([](GameData& /*data*/) {});
    for (const ItemDataBase& row : Data().ItemDataBases()) {
        for (const ITEM_STATUS status : {ITEM_STATUS::NONE, ITEM_STATUS::DOUBLE_BUBBLE}) {
            // A reached level of 10 lets lower items be sold or removed where the rules allow it,
            // which puts one more button beside the text.
            Save().CurrentUnlockItemLevel = {{std::to_string(row.ItemTypeID), "10"}};
            Bar().SetUpData(MakeItem(row.ID, kHere, status));
            // Lays the bar out at once, so that going through all the rows twice needs no frames
            // in between.
            ArrangeNow(Bar().node());
            EXPECT_GE(Bar().txtInfoName->Layout().FontSize(), kSmallestLegible) << Bar().txtInfoName->GetText();
            EXPECT_GE(Bar().txtInfoDes->Layout().FontSize(), kSmallestLegible) << Bar().txtInfoDes->GetText();
        }
    }
}

using InfoBarShots = InfoBar;

TEST_F(InfoBarShots, EveryState) {
    OpenBoard([](GameData& data) {
        PutEmptyFridge(data, {0, 0});
        PutBubble(data, "5_1_4", {0, 1});
        PutBubble(data, item_id::kLuckyGift, {0, 2});
        PutItem(data, "3_1_3", {0, 3}, ITEM_STATUS::COBWEBBED);
        PutItem(data, "202_4_2", {0, 4});
        PutItem(data, "107_6_1", {0, 5});
        PutItem(data, "4_2_4", {0, 6});
        data.CurrentUnlockItemLevel = {{"1", "4"}, {"4", "5"}, {"5", "4"}};
        data.ListItemInQueue = {MakeItem("8_8_4"), MakeItem("7_1_1"), MakeItem("7_1_1")};
    });
    Shoot("info_bar_empty");
    int column = 0;
    // The names follow the columns filled above, from the fridge at 0_0 to the item for sale at
    // 0_6. The sale comes last because the undo picture needs that item still selected.
    for (const std::string state : {"recharge", "bubble", "gift", "cobweb", "use", "chest", "sell"}) {
        Select({0, column++});
        Shoot("info_bar_" + state);
    }
    Press("OnBtnSellClick");
    Shoot("info_bar_undo");
}

}  // namespace
}  // namespace plume
