/*
 * Runs an order against the clock. The time left is worked out from the start time in the save
 * entry, so nothing is counted down in memory. Serving the order and running out of time both end
 * in MakeWayForNextTask, and isServe tells the manager which it was. The card listens to the timer
 * from OnCreate until Dismiss.
 */
#include "restaurant/daily_tasks/dailytask_ui_controller.h"

#include "bridges/api_controller.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "foundation/data/tool_helper.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "foundation/ui/hub/ui_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/state/daily_tasks_manager.h"

namespace plume {
namespace {

constexpr double kImpatientBelowSeconds = 30;

}  // namespace

void DailytaskUIController::OnCreate() {
    Timer().SubcribeITimer(*this);
}

void DailytaskUIController::SetUpData(const KeyValue& entry) {
    kv = entry;
    timeStamp = kv.GetValueToDouble();
    DailyGameTask = *DailyTasks().GetDailyGameTaskData(kv.Key);
    NewTaskUIItemController::SetUpData(DailyGameTask.GameTask);
    unHappy = false;
    CheckCanCompleteTask();
    ShowTimeLeft();
}

const std::string& DailytaskUIController::GetSkeletonDataAssetCustomer(int CustomerIndex) const {
    return Resources().GetSkeletonDataAssetCustomerDaily(CustomerIndex);
}

void DailytaskUIController::CheckCanCompleteTask() {
    // The base version runs first because it settles isFinish, which decides whether the clock
    // gives way to the Finish button.
    NewTaskUIItemController::CheckCanCompleteTask();
    Clock->SetActive(!isFinish);
}

double DailytaskUIController::SecondsLeft() const {
    // With a limit of 600 and a start 570 seconds ago, 30 are left; after 700 seconds the result
    // stays at 0.
    return std::max(0.0, DailyGameTask.TimeLimit - (Timer().GetUnixTimeStampNow() - timeStamp));
}

// With 150 of 600 seconds left the fill is 1 - 0.25 = 0.75. A limit of 0 is divided as 1.
void DailytaskUIController::ShowTimeLeft() const {
    txtTimeCountDown->SetText(ToolHelper::GetTextTime(SecondsLeft(), true));
    imgProgressTimeCOuntDown->fillAmount =
        Clamp01(static_cast<float>(1 - SecondsLeft() / std::max(1, DailyGameTask.TimeLimit)));
}

void DailytaskUIController::OnTick() {
    ShowTimeLeft();
    // The exchange raises unHappy before WaitingAnimation is asked, so the answer is already
    // "frustrating". Later ticks find the flag raised and don't restart the animation.
    if (SecondsLeft() < kImpatientBelowSeconds && !std::exchange(unHappy, true)) PlayOnCustomer(WaitingAnimation());
    if (SecondsLeft() <= 0) MakeWayForNextTask();
}

void DailytaskUIController::DoFinish() {
    FlyTakenItems([this] { Data().TakeTaskItems(gameTask); });
    UIController::Instance().SpawnTaskReward(gameTask, &node());
    Bus().Send(LarkMessageType::OnDataChange);
    // Has to be set before MakeWayForNextTask, which passes it on to choose the next task.
    isServe = true;
    MakeWayForNextTask();
    Api().TrackTask(TaskTracking("ta_Daily_" + gameTask.TaskID, "tadone"));
    Data().SaveData(false);
}

void DailytaskUIController::MakeWayForNextTask() {
    DailyTasks().ResetDailyTask1Type(kv, isServe);
    strip->RemoveCard(*this);
    Dismiss();
}

void DailytaskUIController::Dismiss() {
    // Comes before Leave: a tick that reached a leaving card at zero seconds would replace the
    // task a second time.
    Timer().UnSubcribeITimer(*this);
    Leave();
}

void DailytaskUIController::OnBtnInfoClick() const {
    infoDailyTask.Instantiate();
}

}  // namespace plume
