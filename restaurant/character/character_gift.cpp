#include "restaurant/character/character_gift.h"

#include "bridges/firebase_service_controller.h"
#include "engine/animation/tween.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/rewards.h"
#include "foundation/ui/ads/rewarded_video.h"
#include "foundation/ui/rewards/reward_panel_controller.h"

namespace plume {
namespace {

constexpr double kOfferEverySeconds = 10;

/// The bubble swells as it shows, and its icon half-way to the next time.
void Beckon(Node& bubble, Vec2 bubbleScale, Node& icon, Vec2 iconScale) {
    tween::Scale(bubble, bubbleScale * 1.2f, 0.25f).Eased(Ease::OutBack);
    tween::Scale(bubble, bubbleScale, 0.2f).Delay(0.2f);
    tween::Scale(icon, iconScale * 1.15f, 0.3f).Eased(Ease::OutBack).Delay(5);
    tween::Scale(icon, iconScale, 0.25f).Eased(Ease::OutBack).Delay(5.25f);
}

}  // namespace

Routine CharacterGift::Run() {
    const Vec2 originGiftScale = giftPopUp->scale;
    const Vec2 originGiftScaleIcon = giftIconPopUp->scale;
    for (;;) {
        co_await Seconds(kOfferEverySeconds);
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
    ShowRewardedVideo(
        {.placement = adsName, .onReward = [placement = adsName] { OnRewardGift(placement); }, .tellsBackEnd = true});
}

void CharacterGift::OnRewardGift(const std::string& placement) {
    const Granted prize = GrantLuckyGift({.source = placement});
    Data().SaveData();
    RewardPanelController::Spawn({.Items = {{prize.key, std::to_string(prize.amount)}}});
}

}  // namespace plume
