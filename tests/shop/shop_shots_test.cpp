/*
 * Walks a player through the shop's sections and popups and shoots each stage. Arrive comes first,
 * since it sets up the board that the rest plays on. From there each step starts on the screen
 * that the previous one left, so the order of taps and shots matters.
 */
#include "tests/shop/shop_test.h"

namespace plume {
namespace {

class ShopShots : public ShopTest {
protected:
    void ShootTemplate(const std::string& address, const std::string& shot) {
        Node& popup = Template(address).Instantiate();
        Wait(0.6);
        Shoot(shot);
        // Left in place, the popup would also be in the next shot.
        popup.Destroy();
    }
};

TEST_F(ShopShots, EveryShelf) {
    Arrive(15, 46, 1280);
    Visit(kGemsShop);
    Shoot("shop_gems");
    Card("bundle3");
    Shoot("shop_bundles");
    Press("CoinsTab");
    Shoot("shop_coins");
    Press("ItemsTab");
    Shoot("shop_items");
    Card("Ad_ShopBox");
    Shoot("shop_chests");
    Card("Item107_6_2");
    Shoot("shop_boosters");
}

TEST_F(ShopShots, TakenAndWithoutVideosOnATallScreen) {
    // Options are read at launch, so the size is set before Arrive.
    options.screenSize = {1080, 2340};
    Arrive(6, 46, 120);
    AdNetwork().hasFill = false;
    Visit(kItemsShop);
    PressOn("ShopBox1Tut", "OnClickFreeBtn");
    Collect();
    Wait(2);
    Shoot("shop_items_tall");
}

TEST_F(ShopShots, Popups) {
    Arrive(9, 46, 1280);
    ShootTemplate("BuyEnergyController", "shop_energy");
    ShootTemplate("CashExchangeController", "shop_exchange");
    ShootTemplate("RemoveAdsPanel", "remove_ads_panel");
    ShootTemplate("RemoveAdsPopup", "remove_ads_prompt");
    ShootTemplate("RemoveAdsNotice", "remove_ads_notice");
    Template("HourglassCanvas").Instantiate();
    Wait(0.6);
    Shoot("shop_hourglass");
    Press("BTN_CloseClick");
    Shoot("shop_hourglass_question");
}

}  // namespace
}  // namespace plume
