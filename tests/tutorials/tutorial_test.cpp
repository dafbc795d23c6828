/*
 * Prepares a save in which chosen tutorials are still due, follows them step by step and checks
 * the screen on the way and afterwards. Follow() looks at a waiting step through LookAtStep(),
 * which records it and measures its layout, and then makes the move it asks for. FollowToEnd()
 * repeats that until no tutorial is current, whereas FollowUntil() makes the moves without
 * recording or measuring. PlayWithDue() has to come first in tests that need a planted save.
 */
#include "tests/tutorials/tutorial_test.h"

#include "board/grid/i_holder.h"
#include "board/grid/inventory_holder.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "engine/controls/scroll_view.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/state_machine.h"
#include "engine/data/text.h"
#include "foundation/data/data_controller.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "tests/support/game/restaurant.h"
#include "tests/support/game/tutorials.h"
#include "tutorials/overlay/target_frame.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

constexpr int kMostMoves = 2000;

// Allows one unit beyond the edge for rounding: with an edge at 0, a corner at -0.5 passes and one
// at -2 does not.
bool IsOnScreen(const Rect& rect) {
    const Rect screen = screen::Canvas().Grown(1);
    return screen.Contains(rect.min) && screen.Contains(rect.max);
}

}  // namespace

void TutorialTest::PlayWithDue(const std::string& scene, int level, const std::vector<std::string>& due,
                               const std::function<void(GameData&)>& edit) {
    PlantSave([&](GameData& data) {
        ReachLevel(data, level);
        RenovateBelow(level);
        // Comes after ReachLevel(), so that nothing that call writes to the list can put a due
        // tutorial back.
        for (const std::string& id : due) std::erase(data.Tutorials, id);
        // Runs last, so the caller's changes win over the ones above.
        if (edit) edit(data);
    });
    Launch();
    KeepOffersQuiet();
    ASSERT_TRUE(WaitUntil([] { return SceneController::TryInstance() != nullptr; }));
    SceneController::Instance().LoadScene(scene, false, true);
    WaitForScene();
    Wait(0.3);
}

bool TutorialTest::Follow() {
    if (Tutorial::Current() != nullptr) Frames(2);
    const std::string step = WaitingTutorialStep();
    // With no step waiting, true means that a tutorial is showing and needs time. False tells the
    // caller that it may act itself, as FollowToEnd() does with a reward panel.
    if (step.empty()) return Tutorial::Current() != nullptr && Tutorial::Current()->IsShowing();
    LookAtStep(step);
    return FollowTutorial(*this);
}

void TutorialTest::LookAtStep(const std::string& step) {
    const Tutorial& tutorial = *Tutorial::Current();
    // Compares nodes and not ids, so a tutorial that is started twice is recorded twice and the
    // tests can notice it.
    const bool isNewTutorial = std::exchange(lastTutorial_, tutorial.node()) != &tutorial.node();
    if (isNewTutorial) tutorialsMet.push_back(tutorial.id);
    // Called again while the same step waits, it does nothing. A new tutorial goes on to add its
    // step, so back() is not asked of an empty list.
    if (!isNewTutorial && stepsMet.back() == step) return;
    stepsMet.push_back(step);

    // Lets the dialog and the frames settle before they are measured.
    Wait(0.4);
    const Rect dialog = tutorial.dialog->CanvasRect();
    EXPECT_TRUE(IsOnScreen(dialog)) << step;
    for (const TargetFrame* frame : tutorial.steps->CurrentState()->GetAllInChildren<TargetFrame>()) {
        if (!frame->target) continue;
        const Rect target = frame->target()->CanvasRect();
        EXPECT_LT(Distance(frame->node().CanvasPosition(), target.Centre()), 1) << step;
        EXPECT_TRUE(IsOnScreen(target)) << step;
        // A row scrolled out of its list can still lie within the screen, so its centre must also
        // be inside the list's own area.
        if (const ScrollView* list = frame->target()->GetInParents<ScrollView>()) {
            EXPECT_TRUE(list->node().CanvasRect().Contains(target.Centre())) << step;
        }
        // The dialog must not cover what the player is asked to touch.
        EXPECT_FALSE(dialog.Overlaps(frame->node().CanvasRect())) << step;
    }
    if (!shootsSteps) return;
    if (Sees("Page")) Wait(3);
    // Adding 100 and dropping the first digit pads the number: the seventh step gives 107 and then
    // 07. This keeps the pictures in order up to 99 steps.
    Shoot("tutorial_" + tutorial.id + "_" + std::to_string(100 + stepsMet.size()).substr(1) + "_" + step);
}

void TutorialTest::FollowToEnd() {
    for (int moves = 0; Tutorial::Current() != nullptr; ++moves) {
        ASSERT_LT(moves, kMostMoves) << "stuck in " << Tutorial::Current()->id << " at " << WaitingTutorialStep();
        if (Follow()) continue;
        // Reached when Follow() had nothing to do, for instance because a reward panel is in the
        // tutorial's way.
        if (auto* reward = FindByType<RewardPanelController>()) reward->OnClickClose();
    }
}

void TutorialTest::FollowUntil(const std::string& step) {
    for (int moves = 0; WaitingTutorialStep() != step; ++moves) {
        ASSERT_LT(moves, kMostMoves) << step << " never came";
        // Lets frames pass while no step waits. The cast gives both branches the type void, as the
        // conditional operator needs.
        WaitingTutorialStep().empty() ? Frames() : static_cast<void>(FollowTutorial(*this));
    }
}

void TutorialTest::ExpectScreenReleased() {
    EXPECT_EQ(FindByType<Tutorial>(Search::All), nullptr);
    EXPECT_EQ(Time().TimeScale(), 1);
    const GamePlayController* board = GamePlayController::TryInstance();
    // The remaining checks concern the board, which other scenes do not have.
    if (board == nullptr) return;
    EXPECT_FALSE(GamePlayState::Instance().ignoreLoopTutorial);
    EXPECT_TRUE(board->BtnInventory->Get<InventoryHolder>()->CanClick);
    EXPECT_FALSE(board->BtnInventory->sortingOrder);
    // A cell that kept its raised order would go on being drawn above its neighbours.
    for (const Ref<IHolder>& cell : board->ItemHolders) EXPECT_FALSE(cell->GetTransform().sortingOrder);
    EXPECT_TRUE(board->NewTaskUIController->scroll->IsEnabled());
    EXPECT_LE(board->NewTaskUIController->scroll->Offset(), board->NewTaskUIController->scroll->MaxOffset() + 1);
}

std::vector<std::string> TutorialTest::Reports() const {
    std::vector<std::string> steps;
    // {"source_user_guide":"1_game_start"}
    for (const std::string& event : Events("UserGuideByStep")) {
        // The cut starts at the key without its opening quote, so splitting at quotes gives
        // source_user_guide, a colon and then 1_game_start at index 2. An event without the key
        // throws.
        steps.push_back(Split(event.substr(event.find("source_user_guide")), '"').at(2));
    }
    return steps;
}

}  // namespace plume
