#pragma once

#include "restaurant/screen/screen_state.h"

namespace plume {

class Label;

/// The skin chooser: previews, sells and applies the skins of one piece of furniture, and returns to the screen that
/// it came from.
class DecorationSkinPanel : public ScreenState {
public:
    static void Build(Node& state);

    DecorationSkinPanel() : ScreenState(185, 320) {}

    int furnitureId = 0;
    /// The one being previewed.
    int skin = 0;
    bool shouldBackDecoration = false;
    /// A level-up opened it, so the new level's prompts follow when it closes.
    bool callBackWhenClose = false;
    Ref<Node> content;
    Ref<Node> applyBtn;
    Ref<Label> title;

    void Init(int furniture, bool backToDecoration);
    void ReInit();
    void Handle(const Message& message) override;

    void OnClickApplyBtn() { ApplySkin(); }
    void ApplySkin();
    void OnClickCloseBtn();

private:
    void OnEnter() override;
    void OnLeave() override;
    void Close();
    void CheckTutorial();
};

}  // namespace plume
