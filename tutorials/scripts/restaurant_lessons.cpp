// What the restaurant teaches after the opening.

#include "restaurant/collection/collection_manager.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/missions/daily_mission_btn.h"
#include "restaurant/missions/daily_mission_panel_controller.h"
#include "restaurant/missions/daily_mission_ui_item.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "tutorials/catalogue.h"
#include "tutorials/dialog/portraits.h"
#include "tutorials/scripts/script.h"
#include "tutorials/scripts/targets.h"
#include "tutorials/steps/panel_steps.h"
#include "tutorials/steps/restaurant_buttons.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

using namespace portrait;
using namespace target;
using enum Script::Speaker;

// The same number is written out in the name Furniture112 that Decorating looks for, so the two
// change together.
constexpr int kCounter = 112;
constexpr const char* kListedOrder = "1_4_1";

/// Holds the tutorial back while the player is choosing skins.
void OnMainScreen(const Script& script) {
    // The lambda holds no state and searches for the menu anew whenever it is asked, so the answer
    // follows the screen of that moment.
    script.tutorial().canBegin = [] { return FindByType<MainMenuState>() != nullptr; };
}

Node* FirstMissionClaim() {
    const auto* panel = FindByType<DailyMissionPanelController>();
    // Null both before the panel is there and while its list is empty, which leaves the frame off
    // until a first row exists.
    if (panel == nullptr || panel->DailyMissionUIItems.empty()) return nullptr;
    return panel->DailyMissionUIItems.front()->btnClaim.Get();
}

Node* ListedOrderFinish() {
    const auto* panel = FindByType<TaskPanelController>();
    const TaskItemController* row = panel != nullptr ? panel->GetTaskItemController(kListedOrder) : nullptr;
    return row != nullptr ? &row->BtnFinish->node() : nullptr;
}

void Collection(Script& script) {
    OnMainScreen(script);
    script.Explains({"CollectionPanelController"});
    script.Say(kHappyGrandma, "tut_book_intro");
    script.Show(kGrandma, "tut_book_reward", Of<CollectionManager>());
    // With a target only the tap area on the framed node answers, whereas the two lines above can
    // be tapped anywhere.
    script.AskPanel<CollectionTutorialState>(kHappyGrandma, "1", Of<CollectionManager>());
}

void PiggyBank(Script& script) {
    OnMainScreen(script);
    script.Explains({"PiggyBankPanelController"});
    script.Say(kHappyGrandma, "tut_piggy_intro");
    script.AskPanel<PiggyBankTutorialState>(kGrandma, "1", Of<PiggyBankController>()).Lingers(0.4f);
    script.Ask(kGrandma, "tut_piggy_close", CloseButton("PiggyBankPanelController")).Undimmed().Presses();
}

void Missions(Script& script) {
    OnMainScreen(script);
    script.Explains({"DailyMissionPanelController"});
    script.Say(kGrandma, "tut_missions_intro");
    script.AskPanel<DailyMissionTutorialState>(kGrandma, "1", Of<DailyMissionBtn>()).Lingers(0.4f);
    script.AskPanel<DailyMissionTutorialState>(kHappyGrandma, "tut_missions_claim", &FirstMissionClaim);
    script.Wait(0.8f);
    // This line points at nothing, so a shade would have no window to leave open; it is switched
    // off to keep the panel visible.
    script.Say(kGrandma, "tut_missions_chests").Undimmed();
}

void FirstOrderDetail(Script& script) {
    // There is no OnMainScreen here: the tutorial is due only while the detail panel is there and
    // active.
    script.Needs(Of<TaskDetailPanel>());
    script.Explains({"TaskDetailPanel"});
    script.Say(kChef, "tut_task_needs").Undimmed();
    // The target is asked for again at the tap, so Presses clicks whichever of the two buttons is
    // there at that moment.
    script.Ask(kChef, "tut_task_go", Either(PartOf(&TaskDetailPanel::claimBtn), PartOf(&TaskDetailPanel::playBtn)))
        .Presses();
}

void ServeFromList(Script& script) {
    // The finder is the condition and the first target alike, so the tutorial is not due unless
    // order 1_4_1 has a row with an active finish button.
    script.Needs(&ListedOrderFinish);
    script.Explains({"TaskPanelController", "TaskDetailPanel"});
    script.Ask(kHappyChef, "tut_task_finish", &ListedOrderFinish)
        .With<TaskPanelTutorial>(kListedOrder)
        .Calls(&TaskPanelTutorial::OnClickFinishTask);
    // This button belongs to the detail panel, not to the list, which is why both panels are named
    // above.
    script.Ask(kChef, "tut_task_claim", PartOf(&TaskDetailPanel::claimBtn))
        .Calls(&TaskPanelTutorial::OnTaskDetailClickFinish);
}

void Decorating(Script& script) {
    OnMainScreen(script);
    script.Wait(2);
    script.Ask(kBuilder, "tut_decorate_open", Named("OnClickDecorationBtn"))
        .With<MainMenuTutorial>()
        .Calls(&MainMenuTutorial::OnClickDecorationBtn);
    // The renovate button is looked for under Furniture112, since other pieces of furniture may
    // have one of the same name.
    script.Ask(kBuilder, "tut_decorate_pick", Named("OnClickRenovateBtn", Named("Furniture112")))
        .With<FocusFurnitureTutorial>(kCounter)
        .With<RenovateBtnTutorial>(kCounter)
        .Calls(&RenovateBtnTutorial::OnClickRenovate);
    script.Ask(kBuilder, "tut_decorate_try", Named("Skin2"))
        .With<DecorationSkinTutorial>(kCounter, 2)
        .Calls(&DecorationSkinTutorial::OnClickSkin);
}

void OrderList(Script& script) {
    OnMainScreen(script);
    script.Explains({"TaskPanelController"});
    script.Wait(2);
    // Opening passes the tap on to the real button, while closing goes through a method of
    // TaskPanelTutorial.
    script.Ask(kHappyChef, "tut_list_open", Named("OnClickTaskBtn")).Presses();
    script.Ask(kChef, "tut_list_close", CloseButton("TaskPanelController"))
        .Undimmed()
        .Calls(&TaskPanelTutorial::OnClickCloseTaskPanel);
}

void DayRoad(Script& script) {
    OnMainScreen(script);
    script.Explains({"PanelLevelController"});
    script.Wait(2);
    script.Ask(kHappyGrandma, "tut_day_open", Named("OnClickLevelBtn")).Calls(&TopBarTutorial::OnClickLevelBtn);
    // Two reward buttons are accepted, so the step does not depend on which of them is active.
    script.Show(
        kGrandma, "tut_day_road",
        Either(PartOf(&PanelLevelController::GrayBtnMilestonReward), PartOf(&PanelLevelController::BtnMilestonReward)));
}

void Seaside(Script& script) {
    OnMainScreen(script);
    script.Page("story_4", "tut_seaside_story").With<ShowRes2Tutorial>();
    script.Talk(kGrandma, kChef, Left, "tut_seaside_grandma");
    script.Talk(kHappyGrandma, kHappyChef, Right, "tut_seaside_chef");
    script.Talk(kBuilder, kHappyChef, Left, "tut_seaside_builder");
    // The four steps above get the skip button, aimed at index 4. No step follows in this script,
    // so that is the place of the one that Finish adds, and skipping ends the tutorial.
    script.SkipLeadsHere();
}

void MatchingGame(Script& script) {
    OnMainScreen(script);
    script.Say(kHappyChef, "tut_puzzle_match");
    script.AskPanel<MiniGameTutorialState>(kChef, "1", Named("OnClickOpenMiniGamePopup"));
}

void DrawingGame(Script& script) {
    OnMainScreen(script);
    script.Explains({"MiniGamePanelController"});
    // Without a target the tap area covers the whole step and there is no frame, so the 3 seconds
    // of patience do not apply.
    script.AskPanel<MiniGame1TutorialState>(kHappyChef, "1").Lingers(0.2f);
    script.AskPanel<MiniGame1TutorialState>(kChef, "2", Named("OnClickOpenMiniGamePopup")).Lingers(0.4f);
    script.AskPanel<MiniGame1TutorialState>(kChef, "3", Named("lvl_2"));
}

}  // namespace

void RegisterRestaurantLessons() {
    using namespace restaurant_tutorial;
    RegisterTutorial(kCollection.id, &Collection);
    RegisterTutorial(kPiggyBank.id, &PiggyBank);
    RegisterTutorial(kDailyMission.id, &Missions);
    RegisterTutorial(kSecondRestaurant, &Seaside);
    // Serving from the task list, instead of on the board, starts these.
    RegisterTutorial("0_1_1_1", &FirstOrderDetail);
    RegisterTutorial("12000000", &ServeFromList);
    RegisterTutorial("13000000", &Decorating);
    RegisterTutorial("15000000", &OrderList);
    RegisterTutorial("17000000", &DayRoad);
    // Nothing starts these two yet.
    RegisterTutorial("MiniGameTutorial", &MatchingGame);
    RegisterTutorial("MiniGame1Tutorial", &DrawingGame);
}

}  // namespace plume
