/*
 * Takes pictures of the offers in the restaurant, on the board and in their pop-ups. Preferences
 * are written between the shots to bring an offer to the wanted state, and a pop-up is opened
 * afresh after such a change so that it shows it.
 */
#include "bridges/ads_controller.h"
#include "engine/controls/scroll_view.h"
#include "shop/relax_corner/relax_ladder.h"
#include "tests/shop/offers/offer_test.h"

namespace plume {
namespace {

class OfferShots : public OfferTest {
protected:
    // Closes the pop-up again, so the next icon can be pressed. The name of the close button
    // differs between the pop-ups and has to be passed in.
    void ShootOffer(const std::string& icon, const std::string& shot, const std::string& closeButton) {
        Press(icon);
        Shoot(shot);
        Press(closeButton);
    }
};

TEST_F(OfferShots, InTheRestaurant) {
    PlayRestaurant(9, [](GameData& /*data*/) { prefs::SetInt(pref_key::kPiggyBankCount, 90); });
    for (int video = 0; video < 3; ++video) Ads().OnWatchAdsCompleted(relax_ladder::kAdsName);
    Away(60);
    Wait(1);
    Shoot("offers_restaurant");
    ShootOffer("StarterPackIcon", "offer_starter_1", "OnClickClose");
    ShootOffer("DailyOfferController", "offer_daily", "BTN_CloseClick");
    ShootOffer("DailyOfferIcon", "offer_daily_pack", "OnBtnCloseClick");
    ShootOffer("RelaxCornerIcon", "offer_relax", "OnClickClose");
    Template("DailyMissionPanelController").Instantiate();
    Wait(0.7);
    Shoot("offer_strip_missions");
    Press("OnHide");
    for (int tier = 0; tier < 4; ++tier) {
        prefs::SetInt(pref_key::kPiggyBankTier, tier);
        // Gives 90, 400, 710 and 1020 merges. Against the targets of 150, 300, 550 and 1000, the
        // first bank is pictured part full and the other three full.
        prefs::SetInt(pref_key::kPiggyBankCount, 90 + 310 * tier);
        ShootOffer("PiggyBankController", fmt::format("offer_piggy_{}", tier + 1), "BTN_CloseClick");
    }

    // Thirty hours later it is another day, which brings the second starter picture.
    ComeBackAfter(30 * kHour);
    ShootOffer("StarterPackIcon", "offer_starter_2", "OnClickClose");
    relax_ladder::SkipToEnd();
    ShootOffer("RelaxCornerIcon", "offer_relax_done", "OnClickClose");
    // All three packs are marked as sold to get the sold-out panel without buying them.
    for (const int pack : {1, 2, 3}) prefs::SetInt(pref_key::DailyOfferPack(pack), 1);
    ShootOffer("DailyOfferController", "offer_daily_sold_out", "BTN_CloseClick");
}

TEST_F(OfferShots, OnTheBoard) {
    PlantSave([](GameData& data) { ReachLevel(data, 9); });
    Play("Merge");
    Wait(1);
    const Node& offers = *Ref(scenes::Root().Find("Offers"));
    // The offers sit in a scrolling row and may be out of view, so they are scrolled into sight
    // first.
    offers.GetInParents<ScrollView>()->Reveal(offers, false);
    Wait(0.5);
    Shoot("offers_board");
    Press("BtnInventory");
    Shoot("offer_strip");
    for (const int tier : {1, 2, 3}) {
        prefs::SetInt(pref_key::kInventoryPackTier, tier);
        ShootOffer("BTN_BuyInventoryPack", fmt::format("offer_storage_{}", tier), "OnClickClose");
    }
}

}  // namespace
}  // namespace plume
