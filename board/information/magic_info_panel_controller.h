#pragma once

#include "board/information/information_popup.h"

namespace plume {

class Formula;
class ItemController;

/// Shows what a magic item would make of the item that it was dropped on, and applies or cancels that. The game stands
/// still while it waits for the answer.
class MagicInfoPanelController : public InformationPopup {
public:
    static MagicInfoPanelController& Spawn(const std::string& idSource, const std::string& idMagic,
                                           const std::string& instanceIDSource, const std::string& instanceIDMagic,
                                           ItemController& itemmagic);
    static Node& Build(Node& parent);

    void SetUpData();
    void BTN_OnClickConfirm();
    void BTN_OnClickCancel();
    /// Says that the board lacks room.
    void ShowNotice() const;

    std::string idItemSource;
    std::string instanceIDItemSource;
    std::string idItemMagic;
    std::string instanceIDItemMagic;
    Ref<ItemController> itemMagicController;
    std::vector<std::string> strItemResult;

    Ref<Formula> formula;
    Ref<Label> txtDescription;
    Ref<Label> txtConfirmBtn;
    Ref<Node> GOContent;

private:
    void OnDestroy() override;
    /// The magic item's view, if it still shows that item and both are on the board.
    ItemController* WaitingMagic() const;
    void Resume();

    bool isAnswered_ = false;
};

}  // namespace plume
