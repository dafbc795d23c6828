#pragma once

#include "foundation/ui/popup_controller.h"
#include "minigames/hub/mini_game_item_controller.h"

namespace plume {

/// The hub: the level cards and reward boxes of the normal list or of the challenge list.
class MiniGamePanelController : public PopupController {
public:
    static void Spawn(const Template& panel) { OpenPopup(panel); }
    static Node& Build(Node& parent);

    Ref<ScrollView> scroll;
    Ref<Node> tfContent;
    Template goMiniGameItem{"MiniGameItemController", &MiniGameItemController::Build};
    std::vector<Ref<MiniGameItemController>> listMiniGameItemController;
    Ref<Button> btnNormalMode;
    Ref<Button> btnChallengeMode;
    /// The line under the tabs that says what each list is.
    Ref<Node> goNormalBlock;
    Ref<Node> goChallengeBlock;

    void InitItems(TypeOfMiniGame type);
    void OnClick_NormalMode() { ShowList(TypeOfMiniGame::normal); }
    void OnClick_ChallengeMode() { ShowList(TypeOfMiniGame::challenge); }
    void OnClickClose() { ClosePanel(); }
    void ClosePanel();

private:
    void OnStart() override { OnClick_NormalMode(); }
    void ShowList(TypeOfMiniGame type);
};

}  // namespace plume
