// What the board teaches after the opening: when a level brings something new, and when an item first appears.

#include "board/cooking/ui_item_cook_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/queue/item_in_queue_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/item_id.h"
#include "restaurant/daily_tasks/dailytask_ui_controller.h"
#include "shop/supplies/daily_offer_element.h"
#include "tutorials/catalogue.h"
#include "tutorials/dialog/portraits.h"
#include "tutorials/scripts/script.h"
#include "tutorials/scripts/targets.h"
#include "tutorials/steps/board_buttons.h"
#include "tutorials/steps/item_markers.h"
#include "tutorials/steps/listener_steps.h"
#include "tutorials/tutorial.h"

namespace plume {
namespace {

using namespace portrait;
using namespace target;

/// The reward queue, while that item is the next in it.
Target Queued(std::string id) {
    return [id = std::move(id)]() -> Node* {
        const auto* queued = FindByType<ItemInQueueController>();
        // Another item at the head of the queue gives null, so the frame goes off rather than
        // point at the wrong reward; TargetFrame ends the tutorial once that has lasted over 3
        // seconds on show.
        return queued != nullptr && queued->iid->ID == id ? &queued->node() : nullptr;
    };
}

/// A button of the info bar, while its price is nothing.
Target Free(Ref<Node> InfoDetailController::*button, int InfoDetailController::*price) {
    // The members come as pointers so that one function serves both the unlock and the recharge
    // button. The price is read again at each call, so a button that starts to cost something
    // stops being a target.
    return [button, price]() -> Node* {
        const auto* bar = FindByType<InfoDetailController>();
        return bar != nullptr && bar->*price == 0 ? (bar->*button).Get() : nullptr;
    };
}

// Both the supply and its button are looked up at each call, and a missing supply gives null
// instead of failing.
Node* FreeSupplyButton() {
    const Node* supply = Named(ShopTutorial::kFreeSupply)();
    return supply != nullptr ? supply->Get<DailyOfferElement>()->claimBtn.Get() : nullptr;
}

void Shop(Script& script) {
    script.Explains({"ShopPanelController"});
    script.Ask(kHappyChef, "tut_shop_open", Named("OpenShop"))
        .With<ShopTutorial>()
        .Calls(&ShopTutorial::OnClickBtnShop);
    script.Ask(kChef, "tut_shop_tab", Named("ItemsTab")).Calls(&ShopTutorial::OnTabClick);
    script.Ask(kHappyChef, "tut_shop_free", &FreeSupplyButton).Undimmed().Calls(&ShopTutorial::OnClickFreeSupply);
    script.WaitForReward();
    // Presses hands the tap on to the panel's own close button, so the panel closes in its usual
    // way.
    script.Ask(kChef, "tut_shop_close", CloseButton("ShopPanelController")).Presses();
}

// The cooking components sit on a node of the overlay rather than on a step, so they do not belong
// to any one step. The finishing step keeps a reference to setup in its tap handler, which means
// that node must last as long as the handler can run.
void Cooking(Script& script) {
    Node& lesson = script.tutorial().overlay->AddChild("CookingLesson");
    lesson.Add<CookTutController>();
    auto& setup = lesson.Add<FirstTutCookSetup>();

    script.Say(kHappyGrandma, "tut_cook_intro");
    // The stove has to lead the reward queue and the egg to follow it, since Queued yields nothing
    // for an item further back.
    script.Ask(kGrandma, "tut_cook_stove", Queued(cooking_lesson::kStove))
        .With<TutCookItemInQueue>()
        .Calls(&TutCookItemInQueue::OnBtnClickToItemInQueue);
    script.Ask(kGrandma, "tut_cook_egg", Queued(cooking_lesson::kEgg))
        .With<TutCookItemInQueue>()
        .Calls(&TutCookItemInQueue::OnBtnClickToItemInQueue);
    script.Wait(0.7f);
    script.AskToDrag<CookEventListenerTutorial>(kGrandma, "tut_cook_drag");
    script.Ask(kGrandma, "tut_cook_start", Named("BTN_Order"))
        .With<TutCookItemInQueue>()
        .Calls(&TutCookItemInQueue::OnBtnClickToCookItem);
    // A slow reader finds the egg done.
    script.Ask(kGrandma, "tut_cook_finish", Either(Named("BTN_Skip"), PartOf(&UIItemCookController::CookingLastInfo)))
        .With<TutCookItemInQueue>(lesson)
        .Calls(&TutCookItemInQueue::OnBtnClickToClaimOrderSkip)
        .Calls([&setup] { setup.OnBtnDoneClick(); });
    // Wait returns a step without a tap area, so components can be added to it, but Calls, Presses
    // and Stays cannot be used.
    script.Wait(0.7f).With<SecondTutCookSetup>();
    script.Show(kHappyGrandma, "tut_cook_done").With<MergeItemFocusTutorial>("9_1_1");
}

void DailyOrders(Script& script) {
    script.Wait(0.4f);
    script.Show(kChef, "tut_daily_card", Of<DailytaskUIController>());
    script.Show(kChef, "tut_daily_clock",
                Either(PartOf(&DailytaskUIController::Clock), Named("OnBtnFinishClick", Of<DailytaskUIController>())));
}

void StuckBoard(Script& script) {
    script.Say(kWorriedChef, "tut_stuck_full").Undimmed();
    script.AskToDrag<DropInventoryTutorial>(kGrandma, "tut_stuck_store");
    script.Ask(kHappyGrandma, "tut_stuck_basket", Named("BtnInventory"))
        .Calls(&MergeGamePlayTutorial::OnClickInventoryBtn);
}

void Coin(Script& script) {
    // No target is given, so the frame stays off until one is set on it, as TargetFrame::Follow
    // does; over 3 seconds on show without one ends the tutorial, unless the frame is hidden.
    script.Ask(kHappyChef, "tut_coin")
        .With<CoinTapHereTutorial>(board_tutorial::kCoin)
        .Calls(&CoinTapHereTutorial::OnClickOnItem)
        .Calls(&CoinTapHereTutorial::ResetIgnoreLoopTutorial);
}

/// For the item that the tutorial is named after.
void UseItem(Script& script, const char* key) {
    // The tutorial's id is passed on as the item's id, so this works only for tutorials registered
    // under an item id, such as 27_4_1.
    script.Ask(kHappyChef, key)
        .With<TapHereTutorial>(script.tutorial().id)
        .Calls(&TapHereTutorial::OnClickOnItem)
        .Calls(&TapHereTutorial::ResetIgnoreLoopTutorial);
}

void Chest(Script& script) {
    // The first and last steps look for the item under the tutorial's own id, so one script serves
    // both ids that it is registered for.
    const std::string& chest = script.tutorial().id;
    script.Wait(0.5f);
    script.Ask(kHappyChef, "tut_chest_select").With<MergeItemFocusTutorial>(chest).Calls(&ItemFocus::OnClickItem);
    script.Ask(kChef, "tut_chest_open", PartOf(&InfoDetailController::BtnOpenChest))
        .With<GetItemFromInventoryTutorial>()
        .Calls(&GetItemFromInventoryTutorial::OnBtnUnlockChestClick);
    script.Show(kChef, "tut_chest_wait").With<MergeItemFocusTutorial>(chest);
}

void Bubble(Script& script) {
    // Every such bubble starts it, until one has been opened.
    script.tutorial().isStillDue = [] { return !Data().IsDoneTutorial(board_tutorial::kBubble); };
    const std::string hourglass(item_id::kTimeSkip);
    script.Wait(0.5f);
    // Lines leave the game running by default; Paused turns the pause on for this one, after half
    // a second.
    script.Show(kHappyChef, "tut_bubble_look").With<BubbleItemFocusTutorial>().Paused(0.5f);
    script.Ask(kChef, "tut_bubble_select")
        .With<BreakDoubleBubbleTutorial>(hourglass)
        .Calls(&BreakDoubleBubbleTutorial::OnSelectBubleClick);
    // With any UnlockCost but 0 there is no target, so the player is not asked to pay; the
    // tutorial gives up instead.
    script.Ask(kChef, "tut_bubble_unlock", Free(&InfoDetailController::btnUnlock, &InfoDetailController::UnlockCost))
        .With<BreakDoubleBubbleTutorial>(hourglass)
        .Calls(&BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick);
    script.Show(kHappyChef, "tut_bubble_done").With<TapHereTutorial>(TapHereTutorial::kShownItem);
}

void Recharge(Script& script) {
    // One target serves as condition and as pointer: the tutorial is due only while the free
    // button is active, and the later step points at that same button.
    const Target button = Free(&InfoDetailController::btnRechargeOrSpeedUp, &InfoDetailController::Cost);
    script.Needs(button);
    script.Show(kWorriedChef, "tut_recharge_empty").With<TapHereTutorial>(TapHereTutorial::kShownItem);
    script.Ask(kGrandma, "tut_recharge_free", button)
        .With<RechargeTutorial>()
        .Calls(&RechargeTutorial::OnClickBtnRecharge);
}

void FirstEnergy(Script& script) {
    script.Needs(Named("OnBtngemClick"));
    script.Explains({"BuyEnergyController"});
    script.Say(kGrandma, "tut_energy_empty").Undimmed().With<RechargeTutorial>();
    script.Ask(kHappyGrandma, "tut_energy_free", Named("OnBtngemClick"))
        .With<RechargeTutorial>()
        .Calls(&RechargeTutorial::OnClickBtnRechargeGem);
}

}  // namespace

void RegisterBoardLessons() {
    using namespace board_tutorial;
    RegisterTutorial(kShop, &Shop);
    RegisterTutorial(kCooking, &Cooking);
    RegisterTutorial("tut_dailyTask_2", &DailyOrders);
    RegisterTutorial(kStuckBoard, &StuckBoard);
    RegisterTutorial(kCoin, &Coin);
    RegisterTutorial(kFullEnergy, [](Script& script) { UseItem(script, "tut_energy_jar"); });
    RegisterTutorial("27_4_1", [](Script& script) { UseItem(script, "tut_treat"); });
    RegisterTutorial(kChest, &Chest);
    RegisterTutorial("23_6_1", &Chest);
    RegisterTutorial(kBubble, &Bubble);
    RegisterTutorial(kRecharge, &Recharge);
    RegisterTutorial("FirstBuyEnergy", &FirstEnergy);
}

}  // namespace plume
