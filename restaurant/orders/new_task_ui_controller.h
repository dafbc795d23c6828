#pragma once

#include "engine/core/scenes.h"
#include "foundation/data/key_value.h"
#include "foundation/messaging/message.h"

namespace plume {

class NewTaskUIItemController;
class ScrollView;

/// The orders strip over the board: a card for each current order and daily task, those closest to being served first.
/// When the level's orders are done, it sends the player to the restaurant.
class NewTaskUIController : public Component, public IMessageHandle {
public:
    /// Fills `slot`, and takes `queueAnchor` in at its left end.
    static NewTaskUIController& Build(Node& slot, Node& queueAnchor);

    /// Switch it off to hold `TaskContainer` beyond its ends.
    Ref<ScrollView> scroll;
    Ref<Node> TaskContainer;
    /// The live cards, from left to right.
    std::vector<Ref<NewTaskUIItemController>> taskItemControllers;
    Template pfTaskItem;
    Template pfDailyTaskItem;
    Template pfDecorTaskItem;
    /// Takes the decoration card's place on the last level.
    Template pfAllDoneItem;
    Ref<Node> initializedDecorTaskItem;
    Ref<Node> BtnFinishAll;
    /// Its first child is where the reward queue stands.
    Ref<Node> GOQueue;

    /// Once, when the board is built.
    void SetUpData();
    void Handle(const Message& message) override;
    void RemoveSubcriber();

    /// Checks every card against the board, and sorts them.
    void CheckCanCompleteTask();
    void CheckSaleItem() const;
    void CheckFinishAllTask();
    /// Brings the daily cards in line with the save's daily tasks.
    void ResetCurrentDailyTasks();
    void InitDailyTaskItem(const KeyValue& kv);
    /// Takes the card off the list, and runs the finish-all check.
    void RemoveCard(const NewTaskUIItemController& card);

    NewTaskUIItemController* GetNewTaskUIItemController(std::string_view ID) const;
    /// The decoration card's place among the container's children.
    int GetFirstIndexForTask() const;
    /// Scrolls until the item stands `posGap` from the left end, as far as the strip is long enough for that.
    void FocusOnItem(Node* item, float posGap);
    /// Leads to the restaurant.
    static void OnBtnFinishAllTaskCick();

private:
    NewTaskUIItemController& AddCard(const Template& card);
    void DropOutdatedDailyCards();
    void ShowFinishAll(bool isShown) const;
    Routine Focus(Ref<Node> item, float posGap) const;

    RoutineHandle focusCoroutine;
};

}  // namespace plume
