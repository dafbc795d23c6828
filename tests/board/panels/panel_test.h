#pragma once

#include "board/screen/game_play_controller.h"
#include "foundation/data/tool_helper.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/game_test.h"

namespace plume {

/// The board of a player at level 9 with 50 gems and 100 coins, bare but for what the test puts on it.
class PanelTest : public GameTest {
protected:
    static constexpr Point kHere{4, 3};
    static constexpr Point kThere{1, 1};

    void OpenBoard(const std::function<void(GameData&)>& edit) {
        PlantSave([&edit](GameData& data) {
            ReachLevel(data, 9);
            SetAmount(data, Collectible::kGem, 50);
            SetAmount(data, Collectible::kGold, 100);
            data.IIDOnBoard.clear();
            PutItem(data, "2_1_8", {8, 6});
            edit(data);
        });
        Play("Merge");
        Wait(1);
    }

    void Press(const std::string& target) {
        Tap(target);
        Wait(0.7);
    }
    void Select(Point cell) { Press(cell.CellName()); }

    static double Now() { return ToolHelper::ConvertToUnixTimeNow(); }
    static GameData& Save() { return Data().GetGameData(); }
    static ItemPtr At(Point cell) {
        return GamePlayController::Instance().GetItemHolder(cell)->GetChildIngameItemData();
    }

    /// Covers every cell that is still empty.
    static void FillBoard(GameData& data) {
        std::array<bool, BoardController::kCellCount> isTaken{};
        for (const ItemPtr& item : data.IIDOnBoard) isTaken.at(item->Point.ToArrayIndex()) = true;
        for (int i = 0; i < BoardController::kCellCount; ++i) {
            if (!isTaken.at(i)) PutItem(data, "2_1_8", Point(i));
        }
    }
};

}  // namespace plume
