/*
 * Opens the item information panels over a nearly empty board and checks what they list, how many
 * stay open and what they do to the game's time. Ask opens a panel by item id through
 * UIController, and CellsOf reads back the ids shown below a named node, so a panel's content is
 * compared as one string. DropMagic drags one item onto another to bring up a confirm panel, which
 * the tests then answer by button. UIController's countListItem must follow the panels as they
 * open and close. The last test takes pictures of the same panels.
 */
#include <gmock/gmock.h>

#include "board/information/list_item_cook_info_panel_controller.h"
#include "board/information/list_item_info_panel_controller.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/display_item.h"
#include "tests/board/panels/panel_test.h"

namespace plume {
namespace {

class Information : public PanelTest {
protected:
    void Ask(const std::string& id) {
        UIController::Instance().ShowLisItemByItemTypeID(id);
        Wait(0.6);
    }
    /// The ids of the cells on a visible node.
    std::string CellsOf(const std::string& target) const {
        std::string ids;
        // A space follows each id, the last one too, so the expected strings end with a space.
        for (const DisplayItem* cell : Find(target)->GetAllInChildren<DisplayItem>()) ids += cell->Id + " ";
        return ids;
    }

    // The magic starts on kThere and is the item dragged; the 5_1_4 on kHere is its target.
    void DropMagic(const std::string& magic, bool onCrowdedBoard = false) {
        OpenBoard([&](GameData& data) {
            PutItem(data, "5_1_4", kHere);
            PutItem(data, magic, kThere);
            if (onCrowdedBoard) FillBoard(data, 1);
        });
        Drag({kThere.CellName(), kHere.CellName()});
    }
};

TEST_F(Information, AChainHidesTheLevelsNotYetReachedButForTheOneAskedAbout) {
    // Chain 7 is unlocked up to level 2, so 7_1_1 and 7_1_2 show, 7_1_3 and 7_1_5 are masks, and
    // 7_1_4 shows only because it was asked about.
    OpenBoard([](GameData& data) { data.CurrentUnlockItemLevel = {{"7", "2"}}; });
    Ask("7_1_4");
    EXPECT_EQ(CellsOf("TaskContent"), "7_1_1 7_1_2 QuestionMask 7_1_4 QuestionMask ");
    EXPECT_EQ(CellsOf("Source"), "4_2_4 ");

    Press("BTN_InfoClick#2");
    EXPECT_EQ(CellsOf("ListItemCookInfoPanelController"), "7_1_2 8_8_4 9_1_2 ");
    EXPECT_EQ(UIController::Instance().countListItem, 2);
    Press("OnHide#2");
    Press("OnHide");
    EXPECT_EQ(UIController::Instance().countListItem, 0);
}

// Counts the node itself as well as all below it, so a leaf gives 1.
size_t NodesBelow(const Node& node) {
    size_t count = 1;
    for (const auto& child : node.StoredChildren()) count += NodesBelow(*child);
    return count;
}

TEST_F(Information, PanelsOpenedFromOneAnotherKeepOnlyTheLastFewTheOldestClosingFirst) {
    OpenBoard([](GameData& /*data*/) {});
    // Lists the open panels of both kinds in the order of the scene's children, the newest last. A
    // panel on its way out is still a child of the scene, so closing ones are skipped.
    const auto openPanels = [] {
        std::vector<std::string> ids;
        for (const Node* child : scenes::Active().Children()) {
            if (const auto* chain = child->Get<ListItemInfoPanelController>(); chain && !chain->IsClosing()) {
                ids.push_back(chain->Id);
            } else if (const auto* dish = child->Get<ListItemCookInfoPanelController>(); dish && !dish->IsClosing()) {
                ids.push_back(dish->Id);
            }
        }
        return ids;
    };
    const std::string asked[] = {"7_1_4", "9_1_2", "1_2_5", "7_1_2"};
    size_t nodesOfAFew = 0;
    // The last turn is 39, and 39 % 4 = 3, so the final three requests are entries 1, 2 and 3 of
    // asked: the three panels expected below.
    for (int time = 0; time < 40; ++time) {
        Ask(asked[time % std::size(asked)]);
        // Taken after the fifth request, when the limit of three has already been passed. The
        // scene may hold no more nodes after forty requests, which proves that closed panels are
        // removed and not just hidden.
        if (time == std::size(asked)) nodesOfAFew = NodesBelow(scenes::Active());
    }
    EXPECT_THAT(openPanels(), testing::ElementsAre("9_1_2", "1_2_5", "7_1_2"));
    EXPECT_EQ(UIController::Instance().countListItem, 3);
    EXPECT_LE(NodesBelow(scenes::Active()), nodesOfAFew);

    // The newest lies in front: a tap on the close button in sight closes it.
    for (const char* id : {"7_1_2", "1_2_5", "9_1_2"}) {
        ASSERT_EQ(openPanels().back(), id);
        Vec2 front;
        // The loop runs on to the last OnHide that See lists and taps that one. The check at the
        // head of the next turn shows whether the newest panel was the one that closed.
        for (const Seen& seen : See()) {
            if (seen.name == "OnHide") front = screen::ToCanvas(seen.pixel);
        }
        TapAt(front);
        Wait(0.7);
    }
    EXPECT_EQ(UIController::Instance().countListItem, 0);
}

TEST_F(Information, TheHamperAndTheTakeawayBoxAreChainsByThemselves) {
    OpenBoard([](GameData& data) { data.CurrentUnlockItemLevel = {{"23", "4"}}; });
    Ask("23_6_1");
    EXPECT_FALSE(Sees("ListItemCookInfoPanelController")) << "a chest is no dish";
    EXPECT_EQ(CellsOf("TaskContent"), "23_6_1 ");
    EXPECT_EQ(CellsOf("TaskContentType6"), "5_1_4 6_1_3 7_1_3 11_1_3 12_1_3 ");
    // Both panels have a TaskContent, and CellsOf looks nodes up by name, so the first is closed
    // before the second opens.
    Press("OnHide");
    Ask("27_4_1");
    EXPECT_EQ(CellsOf("TaskContent"), "27_4_1 ");
}

TEST_F(Information, EveryItemHasItsPicturesAndTexts) {
    OpenBoard([](GameData& /*data*/) {});
    for (const ItemDataBase& row : Data().ItemDataBases()) {
        UIController::Instance().ShowLisItemByItemTypeID(row.ID);
        auto* panel = FindByType<InformationPopup>();
        ASSERT_NE(panel, nullptr) << row.ID;
        EXPECT_FALSE(panel->node().GetAllInChildren<DisplayItem>().empty()) << row.ID;
        panel->OnHide();
        // Destroyed at once instead of waiting for the closing to end, so that FindByType cannot
        // return this panel for the next row.
        panel->node().Destroy();
        Frames();
    }
}

TEST_F(Information, AQuickAnswerToTheMagicDoesNotFreezeTheGame) {
    DropMagic("212_9_1");
    // The answer comes a quarter of a second after the drop, where the next test waits a full
    // second. Time must still run again afterwards, with 5_1_4 raised to 5_1_5 and the magic used
    // up.
    Wait(0.25);
    Press("BTN_OnClickConfirm");
    EXPECT_EQ(Time().TimeScale(), 1);
    EXPECT_EQ(Data().CountItem("5_1_5"), 1);
    EXPECT_EQ(Data().CountItem("5_1_4") + Data().CountItem("212_9_1"), 0);
}

TEST_F(Information, MagicWithoutRoomWaitsToBeCancelled) {
    DropMagic("214_9_1", true);
    Wait(1);
    Press("BTN_OnClickConfirm");
    EXPECT_TRUE(SeesText("enough room"));
    // The refused confirm leaves the panel open and the game paused; only the cancel sets time
    // going. Both items then remain, one of each, hence the sum of 2.
    EXPECT_EQ(Time().TimeScale(), 0);

    Press("BTN_OnClickCancel");
    EXPECT_EQ(Time().TimeScale(), 1);
    EXPECT_EQ(Data().CountItem("5_1_4") + Data().CountItem("214_9_1"), 2);
}

using InformationShots = Information;

TEST_F(InformationShots, EveryPanel) {
    DropMagic("214_9_1", true);
    Wait(1);
    Press("BTN_OnClickConfirm");
    Shoot("magic");
    Press("BTN_OnClickCancel");

    // Written straight into the running save; the panels opened below read the new levels.
    Save().CurrentUnlockItemLevel = {{"1", "6"}, {"22", "4"}};
    for (const std::string id : {"1_2_5", "22_8_4", "107_6_1", "23_6_1", "213_9_1", "23_1_3"}) {
        Ask(id);
        Shoot("information_" + id);
        Press("OnHide");
    }
    // Asked from one another, four deep: the first has closed.
    for (const std::string id : {"7_1_4", "9_1_2", "1_2_5", "7_1_2"}) Ask(id);
    Shoot("information_stacked");
}

}  // namespace
}  // namespace plume
