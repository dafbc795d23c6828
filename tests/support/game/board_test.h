#pragma once

#include "tests/support/game/board.h"
#include "tests/support/game/game_test.h"

namespace plume {

/// A test on the open board.
class BoardTest : public GameTest {
protected:
    /// Opens the board at that player level with only these items on it, and no tutorial to come. `edit` has the last
    /// word on the save.
    void PlayBoard(int level, const std::vector<Planted>& items, const std::function<void(GameData&)>& edit = {});
    /// Selects the item on a cell, unless it is selected already, and taps it again.
    void Use(const std::string& cell);
    /// Puts a finger on the first target and moves it over the others, without lifting it.
    void Hold(const std::vector<std::string>& targets);
    void LetGo();
    /// Waits for whatever flies, and expects every item to be in its cell.
    void Settle();

    /// How often the clip has been played since the board opened.
    int Heard(const std::string& clip) const;

private:
    std::vector<std::string> clips_;
};

}  // namespace plume
