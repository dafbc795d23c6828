/*
 * Shows an order's conditions and rewards, with a claim button when it can be served and play and
 * close buttons when it cannot. Claiming finishes the order, pays and saves at once, then pauses
 * before it renovates the furniture, closes the panel and starts what follows. Init sets the task
 * that the button handlers and later steps read, so it has to run before any of them.
 */
#include "restaurant/tasks/task_detail_panel.h"

#include "bridges/ads_controller.h"
#include "engine/core/scenes.h"
#include "engine/data/lists.h"
#include "engine/services/analytics.h"
#include "engine/world/camera.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/items/flying_items.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "restaurant/decoration/decoration_item.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/state/furniture_reference.h"
#include "restaurant/tasks/order_cells.h"
#include "restaurant/world/camera_furniture_focus.h"
#include "restaurant/world/look.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "widgets/buttons.h"

namespace plume {
namespace {

constexpr float kCellSize = 150;
constexpr double kSecondsBeforeRenovation = 1;

constexpr std::string_view kFirstOrder = "0_1_1";
constexpr std::string_view kFirstOrderTutorial = "0_1_1_1";

/// After each of the first orders, the first producer holds just enough for the next.
constexpr std::array<std::string_view, 3> kRestockingOrders{"0_1_1", "0_1_2", "0_1_3"};
constexpr std::string_view kFirstProducer = "1_2_4";
constexpr int kRestockedDrops = 2;

// Pairs an order with the tutorial that starts after it is served.
struct FollowUp {
    std::string_view order;
    std::string_view tutorial;
};
constexpr std::array<FollowUp, 3> kFollowUps{{{"0_1_9", "15000000"}, {"0_2_1", "13000000"}, {"0_1_13", "17000000"}}};

}  // namespace

TaskDetailPanel& TaskDetailPanel::Spawn(const GameTask& task) {
    auto& panel = OpenPopup<TaskDetailPanel>(Template("TaskDetailPanel"));
    UIController::Instance().HideAllMainMenuUI(true);
    panel.Init(task);
    panel.KeepInView(task.FunitureID);
    return panel;
}

void TaskDetailPanel::KeepInView(std::string_view funitureId) {
    const auto furniture = FurnitureReference::Parse(funitureId);
    const auto* camera = FindByType<CameraFurnitureFocus>();
    // Placement is optional: without a furniture id, a camera or the piece itself, the panel stays
    // where it opened.
    if (!furniture || camera == nullptr) return;
    const Node* piece = scenes::Active().Find("Furniture" + std::to_string(furniture->id));
    const auto* item = piece != nullptr ? piece->Get<DecorationItem>() : nullptr;
    if (item == nullptr) return;
    // The camera is still on its way to the piece, so the piece is placed where the camera will leave it.
    const Vec2 bubble = camera->camera->ToWorld(item->taskBubble->CanvasPosition());
    // With no active skin the area is just the bubble's point; otherwise the skin's bounds are
    // widened to take the bubble in.
    const Rect seen = (item->activeSkin ? item->activeSkin->Bounds() : Rect{bubble, bubble}).Including(bubble);
    StandClearOf({camera->SettledOnCanvas(seen.min), camera->SettledOnCanvas(seen.max)});
}

void TaskDetailPanel::Init(const GameTask& order) {
    // The panel outlives this call, so it keeps the row it looks up and not the address of the
    // argument.
    task = Data().GetGameTaskData(order.TaskID);
    popup->title->SetText(Localized(order.TaskID + "_title"));
    ShowButtons();
    levelCondition->SetActive(order.IsConditionTask());
    if (order.IsConditionTask()) {
        unlockDescription->SetText(LevelRequirementOf(order));
    } else {
        AddRequirementCells(*conditions, order, kCellSize);
    }
    for (const KeyValue& reward : order.Rewards) {
        const bool isItem = Data().GetItemDataBase(reward.Key) != nullptr;
        // A reward that is neither an item nor a currency gets no cell.
        if (!isItem && !CurrencyNamed(reward.Key)) continue;
        const auto cell = AddDisplayItem(*rewards, {.size = kCellSize, .info = isItem, .name = true});
        // An amount of "1" is left blank, while "5" is shown.
        cell->Show(reward.Key, reward.Value == "1" ? "" : reward.Value);
    }
    FitRewards();
    if (order.TaskID == kFirstOrder) StartTutorialOnce(kFirstOrderTutorial);
}

bool TaskDetailPanel::ShowButtons() const {
    // Worked out anew at each call, so DelayClaimReward can use the result as its last check
    // before serving.
    const bool canServe = Data().IsCompleteTask(task->TaskID);
    claimBtn->node().SetActive(canServe);
    playBtn->node().SetActive(!canServe);
    closeBtn->node().SetActive(!canServe);
    return canServe;
}

void TaskDetailPanel::OnClickClose() {
    // The menu comes back only when ClosePopup reports success.
    if (ClosePopup()) UIController::Instance().ShowAllMainMenuUI(true);
}

void TaskDetailPanel::OnClickPlay() {
    OnClickClose();
    if (FindByType<MainMenuState>(Search::All) != nullptr) MainMenuState::OnClickStartBtn();
}

Routine TaskDetailPanel::DelayClaimReward() {
    // The button's own flag stops a second claim during the pause: it is cleared just below and
    // not set again here.
    if (!claimBtn->interactable || !ShowButtons()) co_return;
    claimBtn->interactable = false;
    claimBtn->node().grey = true;
    // Serving, paying and saving all come before the first wait, so they do not depend on the
    // panel lasting through the pause.
    Serve();
    PayRewards();
    Data().SaveData();

    co_await RealSeconds(kSecondsBeforeRenovation);
    Bus().Send(LarkMessageType::OnDataChange);
    const auto furniture = FurnitureReference::Parse(task->FunitureID);
    // A reference without a skin, such as "1_112", renovates nothing. The call also saves again,
    // now with the new skin.
    if (furniture && furniture->skin) Decorations().SetDecorationSkin(furniture->id, *furniture->skin, true);
    // Closed first, so that the menu is back before a tutorial or another popup appears.
    OnClickClose();
    ShowWhatFollows();
}

void TaskDetailPanel::Serve() const {
    Data().OnFinishTask(*task);
    Service<IAnalytics>().SetUserProperty("task_played", task->TaskID);
    // Sent after the order is finished, so that listeners look at the orders that remain.
    Data().wantedItemsChanged.Emit();

    if (!Contains(kRestockingOrders, task->TaskID)) return;
    // Nothing is restocked when no such producer is found.
    if (const ItemPtr producer = Data().GetRandomIngameItemData(kFirstProducer)) {
        producer->Stack = 1;
        producer->CurrentItemCandrop = kRestockedDrops;
    }
}

void TaskDetailPanel::PayRewards() const {
    const auto fly = [this](const Granted& paid) {
        // Rewards fly from the row itself unless a cell carries the same key, in which case they
        // start at that cell.
        Vec2 from = rewards->CanvasPosition();
        for (const DisplayItem* cell : rewards->GetAllInChildren<DisplayItem>()) {
            if (cell->Id == paid.key) from = cell->node().CanvasPosition();
        }
        if (paid.currency) {
            TopBarController::Instance().SpawnEarnEffect(*paid.currency, from, paid.amount);
        } else {
            ItemProp::Spawn(from, paid.key).FlyTo(UIController::Instance().ItemDestination());
        }
    };
    // Granted one at a time because the rule depends on the kind: currencies go by kOrder,
    // everything else by kTaskClaim.
    for (const KeyValue& reward : task->Rewards)
        GrantRewards({reward}, CurrencyNamed(reward.Key) ? reward_rule::kOrder : reward_rule::kTaskClaim, fly);
    // Emitted once, after the last reward, and not for each of them.
    Data().queueChanged.Emit();
}

void TaskDetailPanel::ShowWhatFollows() const {
    const FollowUp* followUp = FindBy(kFollowUps, &FollowUp::order, task->TaskID);
    // The tutorial takes precedence over the offer to remove ads; once it is done, the same order
    // falls through to that offer.
    if (followUp != nullptr && !Data().IsDoneTutorial(followUp->tutorial)) {
        Ads().HideBannerAds();
        StartTutorialOnce(followUp->tutorial);
    } else if (RemoveAdsIcon::IsRemoveAdsActive() && RemoveAdsPopup::ShouldShowRemovePopUp()) {
        OpenPopup(removeAdsPopUpPrefab);
    }
}

}  // namespace plume
