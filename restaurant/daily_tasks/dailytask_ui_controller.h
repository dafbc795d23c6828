#pragma once

#include "engine/core/scenes.h"
#include "foundation/time/timer.h"
#include "restaurant/orders/new_task_ui_item_controller.h"

namespace plume {

class Label;

/// The card of a daily task: an order against the clock. Served, it makes way for a harder task; run out, for an
/// easier one.
class DailytaskUIController : public NewTaskUIItemController, public ITimer {
public:
    static Node& Build(Node& container);

    /// Stands where the Finish button will.
    Ref<Node> Clock;
    Ref<Label> txtTimeCountDown;
    Ref<Image> imgProgressTimeCOuntDown;
    Template infoDailyTask{"InfoDailyTaskController"};
    plume::DailyGameTask DailyGameTask;
    /// A copy of its entry in the save.
    KeyValue kv;
    double timeStamp = 0;
    bool unHappy = false;

    /// The entry's task is in the pool.
    void SetUpData(const KeyValue& entry) override;
    const std::string& GetSkeletonDataAssetCustomer(int CustomerIndex) const override;
    void CheckCanCompleteTask() override;
    void DoFinish() override;
    void OnTick() override;
    void OnBtnInfoClick() const;
    /// Ends the card without touching its task.
    void Dismiss();

private:
    void OnCreate() override;
    std::string_view WaitingAnimation() const override { return unHappy ? "frustrating" : "idle"; }
    double SecondsLeft() const;
    void ShowTimeLeft() const;
    void MakeWayForNextTask();
};

}  // namespace plume
