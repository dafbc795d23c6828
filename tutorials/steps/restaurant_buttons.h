#pragma once

// The scripts that press the restaurant's own buttons for a tutorial, and those that set its stage. Points are in the
// world's pixels. One whose screen is not open does nothing.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace plume {

class Camera;
class DecorationItem;

class MainMenuTutorial : public Component {
public:
    explicit MainMenuTutorial(int step = 0) : TutorialStep(step) {}

    /// 2 for the way back to the board after the first renovation.
    int TutorialStep;

    void OnClickPlayBtn() const;
    static void OnClickDecorationBtn();

private:
    void OnStart() override;
};

/// Moves the camera when its step starts.
class SetTargetCamera : public Component {
public:
    explicit SetTargetCamera(Vec2 point) : targetPos(point) {}

    Vec2 targetPos;

private:
    void OnStart() override;
};

/// Brings the first piece of furniture into view, and opens the level panel from it.
class InstructionTaskTutorial : public SetTargetCamera {
public:
    using SetTargetCamera::SetTargetCamera;

    static void OnClickTaskBtn();

private:
    /// The furniture's bubble hops.
    void OnEnable() override;
};

struct TopBarTutorial {
    static void OnClickLevelBtn();
};

struct PanelLevelTutorial {
    static void OnBtnLevelUpClick();
};

struct InstructionFinishLevelTutorial {
    static void OnBtnFinishLevelClick() { TopBarTutorial::OnClickLevelBtn(); }
    static void OnBtnFinishLevel2Click() { PanelLevelTutorial::OnBtnLevelUpClick(); }
};

class TaskPanelTutorial : public Component {
public:
    explicit TaskPanelTutorial(std::string order) : taskId(std::move(order)) {}

    std::string taskId;

    void OnClickFinishTask() const;
    static void OnTaskDetailClickFinish();
    static void OnClickCloseTaskPanel();
};

/// Opens the skin chooser of a piece of furniture.
class RenovateBtnTutorial : public Component {
public:
    explicit RenovateBtnTutorial(int furniture) : furnitureId(furniture) {}

    int furnitureId;
    std::vector<Ref<DecorationItem>> decorationItems;

    void OnClickRenovate() const;

private:
    void OnStart() override;
};

/// Sends the chef to a point.
class SetCharacterTargetTutorial : public Component {
public:
    explicit SetCharacterTargetTutorial(Vec2 point) : characterTarget(point) {}

    Vec2 characterTarget;

private:
    void OnStart() override;
};

/// Lets the camera follow the chef for the length of its step.
class CharacterVirtualCameraAssign : public Component {
    void OnStart() override;
    void OnDisable() override;

    Ref<Camera> camera_;
    Ref<Node> followedBefore_;
};

/// Brings the chef and the camera to the furniture of the level, which is the second restaurant's first.
class ShowRes2Tutorial : public Component {
    void OnStart() override;
};

/// Brings the chef and the camera to a piece of furniture.
class FocusFurnitureTutorial : public Component {
public:
    explicit FocusFurnitureTutorial(int furniture) : funitureId(furniture) {}

    int funitureId;

private:
    void OnStart() override;
};

/// Previews a skin.
class DecorationSkinTutorial : public Component {
public:
    DecorationSkinTutorial(int furniture, int previewed) : furnitureId(furniture), skin(previewed) {}

    int furnitureId;
    int skin;

    void OnClickSkin() const;
};

/// Marks a step that points at the Play button.
class ShowTutClickPlayPosition : public Component {};

}  // namespace plume
