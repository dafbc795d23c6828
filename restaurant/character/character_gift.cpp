/*
 * Every ten seconds a loop decides whether the bubble may show, and a tap on it hides it and
 * starts a video. The two callbacks of the video share the work through one flag: the reward
 * callback pays the prize and raises the flag if the bubble still exists, and the close callback
 * reports the viewed ad if it finds the flag raised.
 */
#include "restaurant/character/character_gift.h"

#include "bridges/ads_controller.h"
#include "bridges/api_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/animation/tween.h"
#include "engine/core/scheduler.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/rewards/reward_panel_controller.h"

namespace plume {
namespace {

constexpr double kOfferEverySeconds = 10;
constexpr double kSecondsBeforePrize = 0.1;
/// The board's gift is told of under the restaurant's name too.
constexpr std::string_view kReportedPlacement = "Ad_Luckygift_Map";

/// The bubble swells as it shows, and its icon half-way to the next time.
void Beckon(Node& bubble, Vec2 bubbleScale, Node& icon, Vec2 iconScale) {
    tween::Scale(bubble, bubbleScale * 1.2f, 0.25f).Eased(Ease::OutBack);
    tween::Scale(bubble, bubbleScale, 0.2f).Delay(0.2f);
    tween::Scale(icon, iconScale * 1.15f, 0.3f).Eased(Ease::OutBack).Delay(5);
    tween::Scale(icon, iconScale, 0.25f).Eased(Ease::OutBack).Delay(5.25f);
}

}  // namespace

// The resting scales are read once, before a tween has run. Read inside the loop, they could be
// caught in mid-swell, and the bubble would grow from round to round.
Routine CharacterGift::Run() {
    const Vec2 originGiftScale = giftPopUp->scale;
    const Vec2 originGiftScaleIcon = giftIconPopUp->scale;
    for (;;) {
        co_await Seconds(kOfferEverySeconds);
        // An untapped bubble is judged anew each round: it beckons again, or goes away when no
        // video can be offered any more.
        giftPopUp->SetActive(TryOffer());
        if (giftPopUp->IsActive()) Beckon(*giftPopUp, originGiftScale, *giftIconPopUp, originGiftScaleIcon);
    }
}

bool CharacterGift::TryOffer() {
    if (Data().Level() < kGiftFromLevel || !CanOfferVideo(adsName)) return false;
    if (!std::exchange(hasReportedOffer_, true)) Firebase().LogAdsShow(adsName);
    return true;
}

void CharacterGift::OnClickFreeGift() {
    giftPopUp->SetActive(false);
    const auto gift = Ref(*this);
    // The placement is copied into the callback because adsName goes with the bubble.
    ShowRewardedVideo({.placement = adsName,
                       .onReward = [gift, placement = adsName] { OnRewardGift(gift, placement); },
                       .onClosed =
                           [gift](bool /*rewarded*/) {
                               if (gift) gift->OnAdsClose();
                           },
                       .reportAs = "",
                       .isCounted = false});
}

void CharacterGift::OnRewardGift(Ref<CharacterGift> gift, const std::string& placement) {
    // The delay hangs on the data controller, so it does not depend on the bubble's life.
    CallAfter(Data(), Seconds(kSecondsBeforePrize), [gift, placement] {
        if (gift) gift->hasClaimReward = true;
        const Granted prize = GrantLuckyGift({.source = placement});
        Ads().OnWatchAdsCompleted(placement);
        Data().SaveData();
        RewardPanelController::Spawn({.Items = {{prize.key, std::to_string(prize.amount)}}});
    });
}

void CharacterGift::OnAdsClose() {
    // Reading the flag also clears it, so one prize is reported once.
    if (!std::exchange(hasClaimReward, false)) return;
    Api().LogAdViewedTracking(AdViewedTracking::Of(adsName));
    GameServices().AdsLogReward(Data().Level(), kReportedPlacement);
}

}  // namespace plume
