#pragma once

#include "foundation/messaging/message.h"
#include "foundation/ui/popup_controller.h"
#include "shop/daily_pack/daily_draw.h"

namespace plume {

/// The button of the day's drawn packs, in the restaurant and on the board.
class DailyOfferIcon : public Component, public IMessageHandle {
public:
    static Node& Build(Node& parent);
    static PackStaterData ResetPackage() { return kDraw.ResetPackage(); }

    /// A refresh may hide the board's button, but never brings it back.
    bool isInGameMerge = false;
    Template PanelPackPrefabs{"DailyPackPanelController"};
    Ref<Label> countdownText;

    void OnClick() const { PanelPackPrefabs.Instantiate(); }
    bool CheckCanBuyone() const { return psd.HasPackOnOffer(); }
    void PackUpdate() { Init(); }
    void Handle(const Message& /*message*/) override { Init(); }

private:
    static constexpr DailyDraw kDraw{.fourPacksFromLevel = 22, .sixPacksFromLevel = 42};

    void OnCreate() override;
    void Init();

    PackStaterData psd;
    double refreshesAt_ = 0;
};

/// Shows the daily pack strip by itself, with a way on to the shop. It leaves the pop-up flag alone.
class DailyPackPanelController : public PopupController {
public:
    static Node& Build(Node& parent);

    void OnBtnCloseClick() const { OnHide(); }
    void OnHide() const { popup->Close(); }
    void OnBtnShopClick();
};

}  // namespace plume
