#pragma once

#include "engine/controls/slider.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

/// Turns as many gems as the player chooses with a slider into coins.
class CashExchangeController : public PopupController {
public:
    static constexpr int kCoinsPerGem = 25;
    static constexpr int MinGem = 1;

    static Node& Build(Node& parent);

    Ref<plume::Slider> Slider;
    Ref<Node> BtnConvert;
    Ref<Node> BtnConvertGray;
    Ref<Label> txtGem;
    Ref<Label> txtCash;

    void OnValueChange(float t);
    void SetText() const;
    void OnBtnExchangeClick();
    /// Leaves the pop-up flag as it is.
    void OnHide() const { popup->Close(); }

private:
    void OnCreate() override { SetUp(); }
    void SetUp();

    int MaxGem = 0;
    int CurrentGem = MinGem;
};

}  // namespace plume
