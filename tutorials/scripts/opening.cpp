// A new player's first three levels, in the order they are met. `docs/content.md` has the board that they rely on.

#include "board/inventory/inventory_panel_controller.h"
#include "board/queue/item_in_queue_controller.h"
#include "engine/data/lists.h"
#include "restaurant/screen/restaurant_tutorials.h"
#include "restaurant/world/world_layout.h"
#include "tutorials/catalogue.h"
#include "tutorials/dialog/portraits.h"
#include "tutorials/scripts/script.h"
#include "tutorials/scripts/targets.h"
#include "tutorials/steps/board_buttons.h"
#include "tutorials/steps/listener_steps.h"
#include "tutorials/steps/restaurant_buttons.h"

namespace plume {
namespace {

using namespace portrait;
using namespace target;
using enum Script::Speaker;

// Furniture 112 has to be in the first restaurant's plan, as the result is dereferenced at once.
const FurniturePlan& Counter() {
    constexpr int kCounter = 112;
    return *FindBy(TheWorld().restaurants.at(0).furniture, &FurniturePlan::id, kCounter);
}

void Welcome(Script& script) {
    script.Explains({"PanelLevelController"});
    script.Page("story_2", "tut_welcome_letter");
    script.Page("story_1", "tut_welcome_arrival");
    script.Talk(kGrandma, kWorriedChef, Left, "tut_welcome_grandma").With<CharacterVirtualCameraAssign>();
    // The camera and the task step are given the counter's place, and the builder's line its
    // stand, so a moved counter carries all three steps along.
    script.Talk(kHappyGrandma, kHappyChef, Right, "tut_welcome_chef").With<SetTargetCamera>(Counter().place);
    script.Talk(kBuilder, kChef, Left, "tut_welcome_builder").With<SetCharacterTargetTutorial>(Counter().stand);
    // Puts a skip button on the five steps so far and aims it at index 5, the counter step below.
    // A step added above gets the button too and moves the index along; the steps after this call
    // get none.
    script.SkipLeadsHere();
    script.Ask(kBuilder, "tut_welcome_counter", Named("OnClickTaskBubble"))
        .With<InstructionTaskTutorial>(Counter().place)
        .Calls(&InstructionTaskTutorial::OnClickTaskBtn);
    script.Ask(kChef, "tut_welcome_play", Named("OnBtnPlayMergeClick"))
        .Undimmed()
        .With<MainMenuTutorial>(1)
        .Calls(&MainMenuTutorial::OnClickPlayBtn);
}

void FirstMerges(Script& script) {
    script.Explains({"PanelLevelController"});
    // The ids climb from 1_1_1 to 1_1_3, one for each drag, so the order of these lines follows
    // the order of the merges.
    script.AskToDrag<MergeEventListenerTutorial>(kGrandma, "tut_merge_first", "1_1_1");
    script.AskToDrag<MergeEventListenerTutorial>(kHappyGrandma, "tut_merge_second", "1_1_2");
    script.AskToDrag<MergeEventListenerTutorial>(kGrandma, "tut_merge_third", "1_1_3");
    // Stays takes away only the handler that ends the step, so a tap still runs OnClickItem and
    // the frame remains for more taps. The item 3_1_1 named here is the one that the next drag is
    // about.
    script.Ask(kHappyGrandma, "tut_merge_fridge")
        .With<MergeSpawnEventListener>("1_2_4", "3_1_1", 2)
        .Calls(&MergeSpawnEventListener::OnClickItem)
        .Stays();
    script.Wait(0.6f);
    script.AskToDrag<MergeEventListenerTutorial>(kChef, "tut_merge_berries", "3_1_1");
    script.AskToDrag<MergeEventListenerTutorial>(kChef, "tut_merge_cherries", "3_1_2");
    script.Ask(kHappyChef, "tut_merge_serve", Named("OnBtnFinishClick")).Calls(&InstructionServeTutorial::OnBtnGoClick);
    script.Wait(1.6f);
    script.Ask(kHappyGrandma, "tut_merge_level", Named("OnClickLevelBtn"))
        .Calls(&InstructionFinishLevelTutorial::OnBtnFinishLevelClick);
    script.Ask(kBuilder, "tut_merge_level_up", Named("OnBtnLevelUpClick"))
        .Undimmed()
        .Calls(&InstructionFinishLevelTutorial::OnBtnFinishLevel2Click);
}

void FirstRenovation(Script& script) {
    script.Wait(2.6f);
    // Only framed: a tap anywhere moves on and leaves the skin unclicked.
    script.Show(kBuilder, "tut_renovated_counter", Named("Skin1")).Undimmed();
    // The tap area takes the tap, so Presses passes it on to the apply button, looked up anew at
    // that moment.
    script.Ask(kBuilder, "tut_renovated_keep", Named("OnClickApplyBtn")).Presses();
    script.Wait(0.6f);
    script.Page("story_3", "tut_renovated_guests");
    script.Ask(kHappyChef, "tut_renovated_play", Named("OnClickStartBtn"))
        .With<ShowTutClickPlayPosition>()
        .With<MainMenuTutorial>(2)
        .Calls(&MainMenuTutorial::OnClickPlayBtn);
}

void RewardQueue(Script& script) {
    // As with the fridge, the tap alone does not move the tutorial on.
    script.Ask(kGrandma, "tut_queue_take", Of<ItemInQueueController>())
        .With<QueueItemTutorial>()
        .Calls(&QueueItemTutorial::OnClickQueueItem)
        .Stays();
    script.Wait(0.7f);
    script.AskToDrag<DropInventoryTutorial>(kGrandma, "tut_queue_store");
    // Sets a flag on the GreetingTutorialState behind this line, the class whose
    // kOrderInfoTutorial is the id of OrderInformation below.
    script.Show(kHappyGrandma, "tut_queue_done", Named("BtnInventory")).LeadsToOrderInfo();
}

void OrderInformation(Script& script) {
    script.Explains({"ListItemInfoPanelController"});
    // The finder is passed as a function, not called here, so it is asked again in every frame and
    // the pointer follows if another item becomes the first.
    script.Ask(kChef, "tut_order_tap", &ShowOrderInfoController::FirstRequiredItem)
        .With<ShowOrderInfoController>()
        .Calls(&ShowOrderInfoController::OnShowOrderClick);
    script.Ask(kHappyChef, "tut_order_chain", CloseButton("ListItemInfoPanelController")).Undimmed().Presses();
}

void TakeFromInventory(Script& script) {
    script.Explains({"InventoryPanelController"});
    script.Ask(kGrandma, "tut_basket_open", Named("BtnInventory"))
        .With<GetItemFromInventoryTutorial>(true)
        .Calls(&GetItemFromInventoryTutorial::OnBtnInventoryClick);
    // Looked for under the inventory panel, so with the panel closed there is no target and the
    // frame stays off.
    script.Ask(kGrandma, "tut_basket_take", Named("OnItemClick", Of<InventoryPanelController>()))
        .With<GetItemFromInventoryTutorial>()
        .Calls(&GetItemFromInventoryTutorial::OnItemClick);
    script.Ask(kHappyGrandma, "tut_basket_close", CloseButton("InventoryPanelController")).Undimmed().Presses();
}

void BuilderCard(Script& script) {
    script.Explains({"PanelLevelController"});
    script.Wait(1.5f);
    script.Show(kBuilder, "tut_builder_card", Named("DecorTaskItem"));
    script.Ask(kBuilder, "tut_builder_level", Named("OnClickLevelBtn")).Calls(&TopBarTutorial::OnClickLevelBtn);
    script.Ask(kBuilder, "tut_builder_level_up", Named("OnBtnLevelUpClick"))
        .Undimmed()
        .Calls(&PanelLevelTutorial::OnBtnLevelUpClick);
}

}  // namespace

void RegisterOpening() {
    // Only ties each function to its id; no step exists until that function is called with a
    // script.
    RegisterTutorial(restaurant_tutorial::kWelcome, &Welcome);
    RegisterTutorial(board_tutorial::kFirstMerges, &FirstMerges);
    RegisterTutorial(restaurant_tutorial::kFirstRenovation, &FirstRenovation);
    RegisterTutorial(board_tutorial::kRewardQueue, &RewardQueue);
    RegisterTutorial(GreetingTutorialState::kOrderInfoTutorial, &OrderInformation);
    RegisterTutorial(board_tutorial::kTakeFromInventory, &TakeFromInventory);
    RegisterTutorial("FakeCustomerTutorial", &BuilderCard);
}

}  // namespace plume
