#pragma once

#include "foundation/data/pack.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

class DailyOfferPanelController;
class DisplayItem;

/// One of a daily offer's six item cells.
class ListDailyOfferInfoItemController : public Component {
public:
    Ref<DisplayItem> displayItem;

    void SetUpData(const std::string& iid, const std::string& quantity) const;
};

/// One of the day's three packs: six items, and energy.
class DailyOfferTabController : public Component {
public:
    static constexpr size_t kCells = 6;

    static std::string PackName(int idTab);
    /// Nothing once it was bought today.
    static std::optional<Pack> PackOnOffer(int idTab);

    /// From 1.
    int idTab = 1;
    Ref<DailyOfferPanelController> dailyOfferPanelController;
    std::vector<Ref<ListDailyOfferInfoItemController>> listDailyOfferInfoItemController;
    Ref<Label> txtQuantityEnergy;
    Ref<ui::GlossyButton> btnBuy;

    void SetupData(const Pack& pack) const;
    /// The pack has just been granted.
    void BTN_PurchaseOnClick();
};

/// Lists the packs that are left today.
class DailyOfferPanelController : public PopupController {
public:
    static Node& Build(Node& parent);

    std::vector<Ref<DailyOfferTabController>> goPackTabs;
    Ref<Node> goSeeYaLater;

    void SetupTabPack() const;
    void BTN_CloseClick() const { OnHide(); }
    /// Leaves the pop-up flag as it is.
    void OnHide() const { popup->Close(); }

private:
    void OnCreate() override { SetupTabPack(); }
    void FitFrame(int tabsShown) const;
};

}  // namespace plume
