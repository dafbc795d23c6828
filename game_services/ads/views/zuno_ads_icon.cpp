/*
 * Shows a small ad once after a delay, provided a creative is ready by then. The frame is revealed
 * only when the picture has loaded, so a failed load leaves nothing on screen.
 */
#include "game_services/ads/views/zuno_ads_icon.h"

#include "engine/graphics/picture_file.h"
#include "engine/services/links.h"
#include "game_services/ads/ad_inhouse_controller.h"

namespace plume::zuno {

void ZunoAdsIcon::OnStart() {
    iconBackground->SetActive(false);
    After(RealSeconds(delay), [this] { ShowIcon(); });
}

void ZunoAdsIcon::ShowIcon() {
    AdInhouseController* controller = AdInhouseController::TryInstance();
    if (controller == nullptr) return;
    // Kept here because showing the ad reloads the slot, while a later click still needs the id
    // and the link.
    adsData_ = controller->GetAdsData(ZunoAdsType::Icon);
    // Only requests a creative for later; this icon does not try again and stays hidden.
    if (!adsData_) return controller->LoadIconAd();
    controller->OnShowIconAd([this](const ZunoAdsData& adsData) {
        LoadPictureFile(*this, adsData.GetAdsPath(), [this](std::shared_ptr<Picture> picture) {
            if (!picture) return;
            adsImage->SetPicture(std::move(picture));
            iconBackground->SetActive(true);
        });
    });
}

void ZunoAdsIcon::OnClickAds() {
    if (!adsData_) return;
    ZunoAds::ActionAds(*this, AdsActionType::Click, adsData_->type, adsData_->id);
    Service<ILinks>().Open(adsData_->urlRedirect);
}

}  // namespace plume::zuno
