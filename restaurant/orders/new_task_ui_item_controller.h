#pragma once

#include <array>

#include "engine/core/node.h"
#include "foundation/data/table_rows.h"

namespace plume {

class DisplayItem;
class Image;
class NewTaskUIController;
class Skeleton;

/// The card of an order: a customer, the items asked for, the rewards, and a button that serves them once the board
/// holds them all. It is also the base of the daily task's card.
class NewTaskUIItemController : public Component {
public:
    Ref<NewTaskUIController> strip;
    Ref<Skeleton> SkeletonGraphicCustomer;
    /// The flash when the card becomes servable, and the twinkling while it is.
    Ref<Skeleton> SkeletonGraphicActive;
    Ref<Skeleton> SkeletonGraphicLoop;
    /// One for each entry of the order's conditions.
    std::vector<Ref<DisplayItem>> TaskRequireItems;
    std::vector<Ref<DisplayItem>> TaskRewardItems;
    /// Where the cells go: the items asked for, the rewards without a number, and the one with a number.
    Ref<Node> requireRow;
    Ref<Node> rewardRow;
    Ref<Node> amountChip;
    Ref<Image> imgBgTaskRequire;
    /// While waiting, and while servable.
    std::array<std::string_view, 2> sprBgTaskRequire{"card", "card_ready"};
    GameTask gameTask;
    std::string sfx_task_can_done = "sfx_task_can_done";
    Ref<Node> BtnFinish;
    Ref<Node> BtnFastFinish;
    Ref<Node> LightEffect;
    /// The strip sorts by it: 1 for each entry that is met, and 100 more when all are.
    int Score = 0;
    /// The bonus for an order: what the items asked for are worth.
    int totalCoin = 0;
    /// The card was servable from the start, or has played its sound.
    bool PreCheckFinish = false;
    /// Every entry was met at the last check.
    bool isFinish = false;
    /// The highlight is running.
    bool isDone = false;
    bool isServe = false;
    bool IsDailyTask = false;

    void SetUpData(const GameTask& task);
    /// For a daily card, from its entry in the save.
    virtual void SetUpData(const KeyValue& /*kv*/) {}
    /// The name of a rig.
    virtual const std::string& GetSkeletonDataAssetCustomer(int CustomerIndex) const;
    virtual void ResetPositionSkeletonGraphicCustomer(int /*CustomerIndex*/) {}
    virtual void CheckCanCompleteTask();
    virtual void DoFinish();

    /// Serves the order, and counts and reports it at once. Does nothing while the card is being served, or cannot
    /// be.
    void OnBtnFinishClick();
    /// For developers: finishes the order without its items or its bonus.
    void OnBtnFastFinishClick();
    void CheckSaleItem() const;
    bool IsCompleteTask() const;
    bool IsServe() const { return isServe; }
    bool IsBeingServed() const { return isBeingServed_; }

protected:
    /// What the customer does while items are missing.
    virtual std::string_view WaitingAnimation() const { return "idle"; }
    void PlayOnCustomer(std::string_view animation) const;
    /// Runs `take`, and flies each item that it takes off the board to its cell on the card.
    void FlyTakenItems(const Action& take) const;
    /// Ends the card. Its picture stays a moment longer, to see the customer off.
    void Leave();

private:
    /// Entries that name the same item add up; with `leavesHeldItems`, so do the orders of the cards being served.
    bool IsMet(size_t entry, bool leavesHeldItems = false) const;
    bool IsEveryEntryMet(bool leavesHeldItems = false) const;
    void ShowOrderRewards();
    void ShowDailyRewards();
    void ShowServable(bool isServable);
    Routine FinishOrder();
    void PayOrder() const;
    void CloseOrder();

    bool isBeingServed_ = false;
};

}  // namespace plume
