#pragma once

#include "foundation/data/pack.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

class StateMachine;
class TextField;

/// What the server answers an accepted code with.
struct GiftPack {
    bool IsRemoveAds = false;
    Pack packs;
    PLUME_FIELDS(IsRemoveAds, packs)
};

/// Takes a gift code, has the server check it, and pays the gift or says why not.
class GiftCodePanel : public PopupController {
public:
    static Node& Build(Node& parent);

    /// Its states are the input, the wait and `failState`, in that order.
    Ref<StateMachine> stateMachine;
    Ref<Node> failState;
    Ref<TextField> inputField;
    Ref<ui::GlossyButton> redeemBtn;
    Ref<Label> failMessage;
    /// Game time of the last look at the code's length.
    double timeStamp = 0;

    void OnClickRedeem();
    void OnRedeemSuccess(const std::string& strPack);
    void OnRedeemFailed(const std::string& message) const;
    void OnClickClose() const;

    /// The button answers only to a code that is long enough. It is looked at once a second of game time.
    void CheckRedeemButton() const;

private:
    /// Grants, saves and shows the gift. One that cannot be paid whole is logged, and nothing of it is paid.
    static bool ApplyGift(const std::string& strPack);

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace plume
