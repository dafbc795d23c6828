/*
 * Opens the board from a planted save and drives it with taps or one held finger. PlayBoard comes
 * first: it opens the board and starts recording the clips that Heard counts. Hold has to put the
 * finger down before LetGo can lift it.
 */
#include "tests/support/game/board_test.h"

#include <algorithm>

#include "board/items/item_controller.h"
#include "board/screen/game_play_controller.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"

namespace plume {
namespace {

constexpr int kHoldingFinger = 7;

}  // namespace

void BoardTest::PlayBoard(int level, const std::vector<Planted>& items, const std::function<void(GameData&)>& edit) {
    // PlantSave launches the app itself, so a running one has to end first.
    if (IsRunning()) Quit();
    ItemPtr filler;
    PlantSave([&](GameData& data) {
        ReachLevel(data, level);
        SetBoard(data, items);
        if (edit) edit(data);
        // A save with an empty board counts as damaged.
        if (data.IIDOnBoard.empty()) filler = data.IIDOnBoard.emplace_back(MakeItem("9_1_1"));
    });
    Play("Merge");
    ASSERT_TRUE(WaitUntil([] { return GamePlayController::Instance().isInit; }));
    // The filler has done its work once the save is loaded, and the board becomes as empty as the
    // test asked.
    GamePlayController::Instance().DestroyItem(filler);
    clips_.clear();
    audio::OnEffectPlayed().Connect(scenes::Persistent(), [this](std::string_view clip) { clips_.emplace_back(clip); });
}

void BoardTest::Use(const std::string& cell) {
    // The first tap on an unselected item only selects it.
    if (GamePlayController::Instance().CurrentSelectedItem != &ViewAt(cell)) Tap(cell);
    Tap(cell);
}

void BoardTest::Hold(const std::vector<std::string>& targets) {
    for (const std::string& target : targets) {
        // A finger still down from an earlier Hold is moved on, not pressed again.
        if (TheInput().Fingers().empty()) TheInput().Press(kHoldingFinger, PointOf(target));
        TheInput().Move(kHoldingFinger, PointOf(target));
        Frames();
    }
}

void BoardTest::LetGo() {
    // Releasing at the finger's last position adds no further movement.
    TheInput().Release(kHoldingFinger, TheInput().Fingers().at(0).position);
    Frames();
}

void BoardTest::Settle() {
    Wait(0.7);
    EXPECT_EQ(BoardFaults(), "");
}

int BoardTest::Heard(const std::string& clip) const {
    return static_cast<int>(std::ranges::count(clips_, clip));
}

}  // namespace plume
