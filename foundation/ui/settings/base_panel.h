#pragma once

#include "foundation/ui/popup_controller.h"

namespace plume {

enum class PanelType {
    none,
    mainMenu,
    salePack,
    setting,
    ItemMessagePanel,
    UnlockFurniture,
    ShopController,
    ItemDecoController,
    ChangeFurniture,
    SelectHouseController,
    LevelSelectorController,
    LanguagesPanel,
    RateUsController,
    StarterPackPanelController,
    DailyRewardController,
    IceCreamController,
    EnergyPanelController,
    CompleteRoomGiftPanel,
    NewRoomPanel,
    RewardPanelController,
    Tutorial,
    QuitGamePanel,
    UpgradeWithRubyPanel,
    GameController,
    Pause,
    LosePanelController,
    WinPanelController,
    FreeItemPanel,
    UseItemPanel,
    BuyOrWatchAdsItemPanel,
    GamePlayBuyRuby,
    RestaurantUnlockPanel,
    KeyPanelController,
    NotepadPanel,
    Sharing,
    VideosAdsPanel,
    quitSalePack,
    DailyOfferPanel,
};

/// A pop-up that can put itself on the run's stack of open panels. A tutorial on top of the stack is never covered,
/// and only a tutorial takes it off. A panel that goes with its scene leaves the stack by itself.
class BasePanel : public PopupController {
public:
    plume::PanelType PanelType = plume::PanelType::none;

    virtual void OnShow(plume::PanelType type);
    virtual void OnHide();

    static bool IsShowing(plume::PanelType type);
    /// Null when none is open.
    static BasePanel* GetCurrentBasePanel();
    static void ClearStack() { CurrentUI().clear(); }

private:
    static std::vector<Ref<BasePanel>>& CurrentUI();
    static bool IsTutorialOnTop();
};

}  // namespace plume
