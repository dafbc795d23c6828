#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace plume {

class Label;
class StateMachine;

/// The pop-up in which the player signs in and sees how it went. Each of its screens is a state of its machine.
class LoginPanelController : public Component {
public:
    static constexpr int kNewAccountGems = 30;

    static Node& Build(Node& parent);
    /// The same panel with one screen, which asks whether to log out.
    static Node& BuildLogOut(Node& parent);

    Ref<Label> failMessage;
    Ref<StateMachine> stateMachine;
    /// Cleared by the first claim or continue.
    bool canInteract = true;

    void OnClickFacebookLogin() const;
    void OnClickLoginApple() const;
    void OnClickClose() const;
    void OnClickClaim();
    void OnClickContinue();
    void OnClickLogOut();
    static void OnBtnDeleteAccountClick();

    void ShowFailReason(const std::string& message) const;
    void ShowNewAccountState() const;
    void ShowWelcomeBackState() const;

private:
    void OnCreate() override;
    /// False when the state on show has no animator.
    bool PlayDisappear() const;
    void ReloadAfter(double seconds);
};

/// Hides the vendor's button, whose sign-in this platform does not have.
class ActiveBtnLoginApple : public Component {
    void OnStart() override { node().SetActive(false); }
};

}  // namespace plume
