/*
 * Decides whether the daily offer button shows and when its panel opens. The button's visibility
 * is settled once, in OnCreate, while a requested opening checks the level and the packs afresh.
 */
#include "shop/daily_offer/daily_offer_controller.h"

#include "foundation/data/data_controller.h"
#include "shop/daily_offer/daily_offer_panel_controller.h"
#include "shop/offers/offer_rules.h"

namespace plume {
namespace {

bool IsAnyPackLeft() {
    // Pack numbers start at 1, as in the pack names and the stored purchase marks.
    for (int idTab = 1; idTab <= pref_key::kDailyOfferPacks; ++idTab) {
        if (DailyOfferTabController::PackOnOffer(idTab)) return true;
    }
    return false;
}

}  // namespace

bool DailyOfferController::IsDailyOfferPackActive() {
    return Data().Level() >= offer::kRegularOffersLevel && IsAnyPackLeft();
}

void DailyOfferController::OnCreate() {
    node().SetActive(offer::IsRegularButtonDue(IsOnTopBar) && IsAnyPackLeft());
}

void DailyOfferController::OnClick(Action callbackWhenClose) const {
    if (!offer::YieldsToMissionsLesson()) offer::Open(dailyOfferPanel, std::move(callbackWhenClose));
}

void DailyOfferController::CheckOpenPanelDailyOfferPack() const {
    // The request is taken first, so it is used up even when no pack is active and the panel stays
    // shut.
    if (offer::TakeRequest(SHOULD_OPEN_DAILY_OFFER_PACK) && IsDailyOfferPackActive()) OnClick();
}

}  // namespace plume
