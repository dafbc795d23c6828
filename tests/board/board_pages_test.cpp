#include <functional>
#include <string>
#include <vector>

#include "board/screen/game_play_controller.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/preload.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/window.h"
#include "tests/support/game/board_test.h"
#include "widgets/kit.h"

namespace plume {
namespace {

/// The board in a window, as the residency of pages goes: what nothing draws for three seconds is let go, and what the
/// board can bring next must be back on the card before it comes.
class BoardPages : public BoardTest {
protected:
    Renderer& GetRenderer() { return GetWindow().GetRenderer(); }

    /// Whether the sprite's page is on the card. A page that is not is asked for, so this is looked at once, last.
    static bool IsOnCard(const std::string& sprite) {
        Node& probe = ui::AddImage(scenes::Active(), sprite).node();
        probe.alpha = 0;
        const bool isOnCard = preload::Warm(probe);
        probe.Destroy();
        return isOnCard;
    }
};

TEST_F(BoardPages, WhatTheBoardBringsNextIsOnTheCardBeforeItComes) {
    struct Case {
        std::string what;
        std::vector<Planted> board;
        std::function<void(GameData&)> edit;
        std::function<void()> act;
        /// What then comes, from an items page that nothing on the board draws.
        std::string comes;
    };
    const std::vector<Case> cases{
        {"a producer's drop",
         {{"4_3", "19_2_4"}, {"0_0", "1_1_1"}},
         [](GameData& data) {
             data.ListInitItemIDs = {{"19_2", {"21_1_1"}}};
         },
         [this] { Use("4_3"); },
         "icon_21_1_1"},
        {"a merge's result",
         {{"4_3", "20_1_2"}, {"4_4", "20_1_2"}},
         {},
         [this] {
             Drag({"4_3", "4_4"});
         },
         "icon_20_1_3"},
        {"the reward queue's next item",
         {{"4_3", "1_1_1"}},
         [](GameData& data) {
             data.ListItemInQueue = {MakeItem("1_1_2"), MakeItem("21_1_1")};
         },
         [this] { Tap("ItemInQueueController"); },
         "icon_21_1_1"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        PlayBoard(3, one.board, one.edit);
        Data().CanDropBubble = false;
        const Texture* page = FindSprite(one.comes)->texture;
        DrawnFrames(4 * 60);
        ASSERT_EQ(DrawnBytesOf(page), 0) << "nothing on the board draws from that page";

        one.act();
        // Before any frame has shown it: a page that is not on the card now is decoded in the frame that does.
        EXPECT_TRUE(IsOnCard(one.comes));
        DrawnFrames(30);
        EXPECT_GT(DrawnBytesOf(page), 0) << "it is seen";
    }
}

TEST_F(BoardPages, APageThatNothingOnTheBoardCanBringIsLetGoAsBefore) {
    // The producer, what it drops and what they all merge into lie on one page.
    PlayBoard(3, {{"4_3", "1_2_4"}, {"0_0", "3_1_1"}});
    Data().CanDropBubble = false;
    DrawnFrames(4 * 60);
    EXPECT_FALSE(IsOnCard("icon_21_1_1"));
}

}  // namespace
}  // namespace plume
