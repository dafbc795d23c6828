#pragma once

#include "foundation/data/pref_keys.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

namespace ui {
class ProgressBar;
}

/// The piggy bank's button, in the restaurant and on the board.
class PiggyBankController : public Component {
public:
    static constexpr std::string_view COUNT_PIGGY_BANK = pref_key::kPiggyBankCount;
    static constexpr std::string_view PIGGY_BANK_TYPE = pref_key::kPiggyBankTier;
    static constexpr std::string_view SHOULD_OPEN_PIGGY_BANK = pref_key::kShouldOpenPiggyBank;

    static Node& Build(Node& parent);
    /// Whether it may open by itself.
    static bool IsPiggyBankActive();
    /// It is full, and has not shown for five minutes.
    static bool CheckActivePanel();

    /// The board's copy, which would be one too many in the restaurant.
    bool IsOnTopBar = false;
    Template piggyBankPanel{"PiggyBankPanelController"};
    Ref<Image> picture;
    Ref<ui::ProgressBar> imgProcess;
    Ref<Node> fullBadge;

    /// Opens the panel, full or not.
    void OnClick(Action callbackWhenClose = {}) const;
    void OnBtnClick() const { OnClick(); }
    /// Opens it when a launch or the level-up has asked for that.
    void CheckOpenPanelPiggyBank() const;
    /// Opens a full one without setting the pop-up flag.
    void CheckAndSetupActivePanel() const;
    /// Shows the tier and how full it is, or hides the button.
    void Refresh() const;

private:
    void OnCreate() override { Refresh(); }
};

/// Shows how full the piggy bank is, and sells a full one.
class PiggyBankPanelController : public PopupController {
public:
    /// The panel of the current tier, which there must be.
    static Node& Build(Node& parent);

    Ref<ui::ProgressBar> imgProcess;
    Ref<ui::GlossyButton> btnBuy;

    /// The pack has just been granted.
    void BTN_PurchaseOnClick();
    void BTN_CloseClick() { OnHide(); }
    void OnHide() { ClosePopup(); }

private:
    void OnCreate() override;
};

}  // namespace plume
