#pragma once

#include <vector>

#include "foundation/ui/popup_controller.h"

namespace plume {

class Image;
struct GameTask;

/// One order in the task list, with Finish when it can be served and Go otherwise.
class TaskItemController : public Component {
public:
    static Node& Build(Node& parent);

    Ref<Label> taskTitle;
    Ref<Label> txtTaskDes;
    Ref<Button> BtnFinish;
    Ref<Button> BtnGo;
    /// Shown for an order that asks for items, and for one that waits for a level.
    Ref<Node> goType1;
    Ref<Node> goType4_5;
    /// Holds the requirement cells.
    Ref<Node> Content;
    /// A row of the order table.
    const GameTask* gameTask = nullptr;
    std::string sfx_task_complete = "sfx_task_complete";

    void SetUpData(const GameTask& task);
    bool IsCompleteTask() const;
    void OnBtnFinishClick() const;
    void OnBtnGoClick() const;

private:
    void CloseList() const;
};

/// The restaurant's list of the level's open orders, those that can be served first.
class TaskPanelController : public PopupController {
public:
    static Node& Build(Node& parent);

    Template pfTaskItem{"TaskItemController", &TaskItemController::Build};
    Ref<Node> TaskContent;
    /// Shown in place of an empty list: a hammer while levels are to come, else a trophy.
    Ref<Node> goAllServed;
    Ref<Image> imgAllServed;
    Ref<Label> txtAllServed;
    /// In the order of their creation.
    std::vector<Ref<TaskItemController>> taskItemControllers;

    void SetUpData();
    TaskItemController* GetTaskItemController(std::string_view TaskID) const;
    void OnHide() { ClosePopup(); }

private:
    void OnCreate() override { SetUpData(); }
};

}  // namespace plume
