/*
 * Fills the task list from the current orders and answers the buttons of its rows. The panel makes
 * one row for each order on creation, and a row keeps a pointer to its order. Whether that order
 * can be served decides if the row offers Finish or Go. Either button hands the order to the
 * decoration controller and closes the list, so serving and paying happen elsewhere.
 */
#include "restaurant/tasks/task_panel_controller.h"

#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/tutorial_starter.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/tasks/order_cells.h"
#include "widgets/sounds.h"

namespace plume {
namespace {

constexpr int kTaskTypeShownFirst = 4;
constexpr float kCellSize = 140;
constexpr const char* kTutorialOrder = "1_4_1";
constexpr std::string_view kTutorial = "12000000";

}  // namespace

void TaskItemController::SetUpData(const GameTask& task) {
    gameTask = &task;
    const bool isLevelOrder = task.IsConditionTask();
    taskTitle->SetText(Localized(task.TaskID + "_title"));
    goType1->SetActive(!isLevelOrder);
    goType4_5->SetActive(isLevelOrder);
    if (isLevelOrder) {
        txtTaskDes->SetText(LevelRequirementOf(task));
    } else {
        AddRequirementCells(*Content, task, kCellSize);
    }

    // A level order is judged by the player's level, so one that asks for level 7 can be finished
    // at level 7. The other check reads `gameTask`, which therefore has to be set first.
    const bool canFinish = isLevelOrder ? Data().Level() >= LevelRequirementOf(task) : IsCompleteTask();
    BtnFinish->node().SetActive(canFinish);
    BtnGo->node().SetActive(!canFinish);
    // Among several rows that can be finished, the one set up last ends up on top.
    if (canFinish) node().SetSiblingIndex(0);
}

bool TaskItemController::IsCompleteTask() const {
    return Data().IsCompleteTask(gameTask->TaskID);
}

void TaskItemController::OnBtnFinishClick() const {
    // The exchange turns the button off and tells whether it was still on, so a second tap on the
    // closing list does nothing.
    if (!std::exchange(BtnFinish->interactable, false)) return;
    ui::PlaySound(sfx_task_complete);
    CloseList();
    Decorations().ShowTaskDetail(*gameTask);
}

void TaskItemController::OnBtnGoClick() const {
    Decorations().FocusTask(*gameTask);
    CloseList();
}

void TaskItemController::CloseList() const {
    node().GetInParents<TaskPanelController>()->OnHide();
}

void TaskPanelController::SetUpData() {
    TaskContent->DestroyChildren();
    taskItemControllers.clear();
    for (const GameTask* task : Data().ListGameCurrentTasks) {
        auto& row = *pfTaskItem.Instantiate(*TaskContent).Get<TaskItemController>();
        row.SetUpData(*task);
        taskItemControllers.emplace_back(row);
        if (task->TaskType == kTaskTypeShownFirst) row.node().SetSiblingIndex(0);
    }
    TaskContent->position = {};
    goAllServed->SetActive(taskItemControllers.empty());
    // Without data for the next level the player has reached the last one. The note is changed
    // even when orders remain, but it shows only over an empty list.
    if (Data().GetPlayerLevelData(Data().Level() + 1) == nullptr) {
        imgAllServed->SetSprite("ui_trophy");
        txtAllServed->SetText(Localized("txt_all_levels_done"));
    }
    if (Data().IsCompleteTask(kTutorialOrder)) StartTutorialOnce(kTutorial);
}

TaskItemController* TaskPanelController::GetTaskItemController(std::string_view TaskID) const {
    for (const Ref<TaskItemController>& row : taskItemControllers) {
        if (row->gameTask->TaskID == TaskID) return row.Get();
    }
    return nullptr;
}

}  // namespace plume
