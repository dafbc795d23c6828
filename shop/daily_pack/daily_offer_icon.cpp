/*
 * Keeps the daily pack button in step with the stored draw, and leads from the daily pack panel to
 * the shop. Init does all the refreshing, whether at creation, on a message or when the countdown
 * runs out.
 */
#include "shop/daily_pack/daily_offer_icon.h"

#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "shop/offers/offer_rules.h"
#include "widgets/indicators.h"

namespace plume {
namespace {

constexpr int kFirstLevel = 5;
constexpr double kShopDelay = 0.3;

}  // namespace

void DailyOfferIcon::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnLoadingCompleted, *this);
    Bus().AddSubcriber(LarkMessageType::OnBuyDailyPack, *this);
    // Reads refreshesAt_ at each call, so the countdown follows when Init moves it.
    auto& countdown = ui::MakeCountdown(*countdownText, [this] { return offer::SecondsUntil(refreshesAt_); });
    countdown.onElapsed.Connect(*this, [this] { PackUpdate(); });
    Init();
}

void DailyOfferIcon::Init() {
    refreshesAt_ = offer::NextNoonOrMidnight();
    psd = kDraw.Todays();
    const bool isOffered = Data().Level() >= kFirstLevel && CheckCanBuyone();
    // On the board this can only hide the button; in the restaurant it sets it either way.
    if (!isOffered || !isInGameMerge) node().SetActive(isOffered);
}

void DailyPackPanelController::OnBtnShopClick() {
    OnHide();
    After(RealSeconds(kShopDelay), [] { TopBarController::Instance().OnClickOpenShop(""); });
}

}  // namespace plume
