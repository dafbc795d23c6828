#pragma once

#include "engine/core/single_instance.h"
#include "foundation/data/ingame_item_data.h"

namespace plume {

class Button;
class DisplayItem;
class Image;
class InfoDetailController;
class Label;

/// Takes the info bar's place while an appliance with an ingredient in it is selected: orders the dish, counts it down,
/// and finishes, shortens or cancels it. The cook itself is on the appliance's record and goes on without the panel.
class UIItemCookController : public SingleInstance<UIItemCookController> {
public:
    static constexpr int kCancelCost = 1;

    /// Shows whichever state fits the record; for anything but an appliance with an ingredient, none.
    void ShowStateOf(const ItemPtr& record);
    void HidePanels();
    /// Remembers the appliance with its ingredient and dish, and shows nothing. Null forgets it.
    void SetupDataOrd(ItemPtr appliance);
    void SetupDataOrder(ItemPtr appliance);
    /// Starts the remembered appliance cooking, and shows its countdown.
    void SetupDataCookTime();
    void SetupDataCookTimeResume();
    void SetupDataCookLastInfo();

    /// Delivers the dish: a finished one for nothing, a running one for gems.
    void OnSkip();
    /// Stops the cook and gives the ingredient back, for `kCancelCost`.
    void RevertToOldItem();

    void BTN_Order();
    void BTN_ReturnItemCook();
    void BTN_Skip();
    void BTN_SkipTutorial() const;
    void BTN_DeductionTimeCookWithAds() const;
    void BTN_RevertToOldItem() const;

    /// The appliance, its ingredient and its dish.
    ItemPtr ingameItemData;
    std::string strIDCook;
    std::string strIDOrder;
    /// The price of the skip, as last shown.
    int gemCost = 0;

    Ref<InfoDetailController> infoDetailController;
    Ref<Node> CookingOrder;
    Ref<DisplayItem> CookingItem;
    Ref<DisplayItem> OrderItem;
    Ref<Label> txtOrderTime;

    Ref<Node> CookingTime;
    Ref<DisplayItem> OrderItemForCookTime;
    Ref<Image> imgProcess;
    Ref<Label> txtTimeProcess;
    Ref<Button> btnSkipWithGem;
    Ref<Label> txtSkipWithGem;

    Ref<Node> CookingLastInfo;
    Ref<DisplayItem> OrderItemForLastInfo;
    Ref<Label> txtInfoName;
    Ref<Label> txtLastInfo;

private:
    void ShowOnly(Node& panel);
    Routine CountdownProcess();
    /// `percent` is the share that is still to go.
    void ShowProcess(float percent) const;
    void SetupBtnSkipWithGem(double secondsLeft);
    /// Puts the dish on the board and, if that is the appliance shown, says so.
    static void SetupSkipDone(ItemPtr appliance);
    bool HasRoomForDish() const;
    void GiveIngredientBack();

    RoutineHandle countdown_;
};

UIItemCookController& BuildCookingPanel(Node& bar);

}  // namespace plume
