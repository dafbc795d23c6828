#pragma once

#include "board/screen/game_play_controller.h"
#include "foundation/data/tool_helper.h"
#include "tests/support/game/ads.h"
#include "tests/support/game/board_test.h"

namespace plume {

/// The board of a player at level 9 with 50 gems and 100 coins, bare but for what the test puts on it.
class PanelTest : public BoardTest {
protected:
    static constexpr Point kHere{4, 3};
    static constexpr Point kThere{1, 1};

    void OpenBoard(const std::function<void(GameData&)>& edit) {
        PlayBoard(9, {{"8_6", "2_1_8"}}, [&edit](GameData& data) {
            SetAmount(data, Collectible::kGem, 50);
            SetAmount(data, Collectible::kGold, 100);
            edit(data);
        });
        Wait(1);
    }
    /// No panel may lose an item, double one, or leave it between cells.
    void TearDown() override {
        if (IsRunning()) Settle();
    }

    void Press(const std::string& target) {
        Tap(target);
        Wait(0.7);
    }
    void Select(Point cell) { Press(cell.CellName()); }

    static double Now() { return ToolHelper::ConvertToUnixTimeNow(); }
    static GameData& Save() { return Data().GetGameData(); }
    static ItemPtr At(Point cell) { return ItemAt(cell.CellName()); }
};

}  // namespace plume
