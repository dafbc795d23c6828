/*
 * Manages the strip of order cards: it makes one for each current order and daily task, keeps the
 * most complete ones in front by Score, and adds a closing card when the level has no orders left.
 * Board changes lead to a new check and sort, newly drawn daily tasks to a change of daily cards,
 * and a removed card to a new check for the end of the level. taskItemControllers is the list that
 * all of this shares; the order of the nodes in TaskContainer is derived from it.
 */
#include "restaurant/orders/new_task_ui_controller.h"

#include <algorithm>

#include "board/screen/game_play_state.h"
#include "bridges/firebase_service_controller.h"
#include "engine/controls/scroll_view.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "restaurant/daily_tasks/dailytask_ui_controller.h"
#include "restaurant/orders/card_row.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

constexpr float kDecorCardGap = 50;
constexpr double kFocusDelay = 0.05;

/// Unlike the level's progress, this also holds on a level without orders.
bool IsNoOrderLeft() {
    // A level without data counts as finished, and so does one with an empty TaskRequire, since
    // all_of holds for an empty list.
    const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
    return level == nullptr ||
           std::ranges::all_of(level->TaskRequire, [](const std::string& id) { return Data().IsDoneTask(id); });
}

}  // namespace

void NewTaskUIController::SetUpData() {
    Bus().AddSubcriber(LarkMessageType::OnItemOnBoardChange, *this);
    Bus().AddSubcriber(LarkMessageType::OnBackToMergeScene, *this);
    DailyTasks().tasksDrawn.Connect(*this, [this] { ResetCurrentDailyTasks(); });
    for (const GameTask* order : Data().ListGameCurrentTasks) {
        AddCard(pfTaskItem).SetUpData(*order);
        Firebase().LogStartTaskItem(order->TaskID);
    }
    ResetCurrentDailyTasks();
    CheckCanCompleteTask();
    CheckFinishAllTask();
}

void NewTaskUIController::Handle(const Message& message) {
    if (message.type == LarkMessageType::OnItemOnBoardChange) CheckCanCompleteTask();
    // Going back to the merge scene ends both subscriptions, so the strip no longer reacts to the
    // board.
    if (message.type == LarkMessageType::OnBackToMergeScene) RemoveSubcriber();
}

void NewTaskUIController::RemoveSubcriber() {
    Bus().RemoveSubcriber(LarkMessageType::OnItemOnBoardChange, *this);
    Bus().RemoveSubcriber(LarkMessageType::OnBackToMergeScene, *this);
}

void NewTaskUIController::CheckCanCompleteTask() {
    for (const auto& card : taskItemControllers) {
        // One that is being served keeps its place and its smile while its items leave the board.
        if (!card->IsBeingServed()) card->CheckCanCompleteTask();
    }
    // Highest score first; the stable sort keeps cards with equal scores from changing places on
    // every board change. Moving each node to the end in turn then gives the nodes the same order.
    std::ranges::stable_sort(taskItemControllers, std::greater(), [](const auto& card) { return card->Score; });
    for (const auto& card : taskItemControllers) card->node().BringToFront();
}

void NewTaskUIController::CheckSaleItem() const {
    for (const auto& card : taskItemControllers) card->CheckSaleItem();
}

void NewTaskUIController::CheckFinishAllTask() {
    const bool isAllDone = IsNoOrderLeft();
    const bool hasNextLevel = Data().GetPlayerLevelData(Data().Level() + 1) != nullptr;
    ShowFinishAll(isAllDone && hasNextLevel);
    // The closing card is made only once, though this method runs after every removed card. Its
    // kind depends on whether there is a next level.
    if (isAllDone && !initializedDecorTaskItem) {
        initializedDecorTaskItem = (hasNextLevel ? pfDecorTaskItem : pfAllDoneItem).Instantiate(*TaskContainer);
    }
    if (isAllDone) {
        // The card has to be in the container already, because GetFirstIndexForTask counts it.
        initializedDecorTaskItem->SetSiblingIndex(GetFirstIndexForTask());
        FocusOnItem(initializedDecorTaskItem.Get(), kDecorCardGap);
    }
    ResetCurrentDailyTasks();
}

void NewTaskUIController::ResetCurrentDailyTasks() {
    // Outdated cards go first: one left over with the same TaskID would keep the new entry from
    // getting a card. Entries that already have a card are skipped, so repeated calls add no
    // duplicates.
    DropOutdatedDailyCards();
    for (const KeyValue& entry : Data().GetGameData().ListCurrentDailyTasks) {
        if (GetNewTaskUIItemController(entry.Key) == nullptr) InitDailyTaskItem(entry);
    }
}

// Midnight draws new tasks under the cards of the old ones.
void NewTaskUIController::DropOutdatedDailyCards() {
    std::erase_if(taskItemControllers, [](const Ref<NewTaskUIItemController>& card) {
        auto* daily = dynamic_cast<DailytaskUIController*>(card.Get());
        // Ordinary orders fail the cast and stay. A dropped card leaves the list at once, whatever
        // Dismiss still does with its node.
        if (daily == nullptr || Contains(Data().GetGameData().ListCurrentDailyTasks, daily->kv)) return false;
        daily->Dismiss();
        return true;
    });
}

void NewTaskUIController::InitDailyTaskItem(const KeyValue& kv) {
    // An entry whose task is not in the table gets no card.
    if (DailyTasks().GetDailyGameTaskData(kv.Key) == nullptr) return;
    AddCard(pfDailyTaskItem).SetUpData(kv);
    Firebase().LogStartTaskItem(kv.Key);
}

// The new card joins the end of the list and stays there until the next sort. The caller still has
// to set it up, as lookups by TaskID depend on that.
NewTaskUIItemController& NewTaskUIController::AddCard(const Template& card) {
    const auto& added =
        taskItemControllers.emplace_back(card.Instantiate(*TaskContainer).Get<NewTaskUIItemController>());
    added->strip = this;
    return *added;
}

void NewTaskUIController::RemoveCard(const NewTaskUIItemController& card) {
    std::erase(taskItemControllers, &card);
    CheckFinishAllTask();
}

NewTaskUIItemController* NewTaskUIController::GetNewTaskUIItemController(std::string_view ID) const {
    const auto* found = FindIf(taskItemControllers, [ID](const auto& card) { return card->gameTask.TaskID == ID; });
    return found != nullptr ? found->Get() : nullptr;
}

int NewTaskUIController::GetFirstIndexForTask() const {
    const auto others = std::ranges::count_if(TaskContainer->Children(), [](const Node* child) {
        const auto* card = child->Get<NewTaskUIItemController>();
        return card == nullptr || card->IsServe();
    });
    // Counts the children that are not order cards or are being served, less the closing card
    // itself. With that card, one being served and three waiting, the result is 2 - 1 = 1: behind
    // the served card and before the waiting ones.
    return static_cast<int>(others) - 1;
}

void NewTaskUIController::FocusOnItem(Node* item, float posGap) {
    if (item == nullptr) return;
    // Stops a focus that is still waiting, so that only the latest request scrolls.
    focusCoroutine.Stop();
    focusCoroutine = StartRoutine(Focus(item, posGap));
}

Routine NewTaskUIController::Focus(Ref<Node> item, float posGap) const {
    co_await Seconds(kFocusDelay);
    // The node may have gone during the delay, hence the check. The target is the resting edge, as
    // the card may still be gliding: an edge of 600 with a gap of 50 scrolls to 550.
    if (item) scroll->ScrollTo(TaskContainer->Get<CardRow>()->RestingEdgeOf(*item) - posGap);
}

void NewTaskUIController::OnBtnFinishAllTaskCick() {
    GamePlayState::Instance().OnClickMenuBtn();
}

}  // namespace plume
