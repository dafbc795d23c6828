/*
 * Keeps one record per kind of ad and reaches it through a pointer to member, so that reading,
 * clearing and filling share one mapping from type to slot. Reading checks the file on disk each
 * time and hands out a copy, so a stale record stays stored but is not returned.
 */
#include "game_services/ads/zuno_ads_store.h"

#include "engine/core/screen.h"
#include "engine/platform/files.h"

namespace plume::zuno {

using enum ZunoAdsType;

bool ZunoAdsData::IsAdsAvaiable() const {
    return !filePath.empty() && files::Exists(filePath);
}

bool ZunoAdsStore::IsLandScape() {
    return screen::Size().x >= screen::Size().y;
}

ZunoAdsType ZunoAdsStore::InterstitialType() {
    return IsLandScape() ? AdFullLandscape : AdFullPortrait;
}

ZunoAdsType ZunoAdsStore::VideoType() {
    return IsLandScape() ? VideoAdLandscape : VideoAdPortrait;
}

ZunoAdsStore::Slot ZunoAdsStore::GetAdsData(ZunoAdsType type) const {
    // On a 1080 x 1920 screen a request for `AdFullLandscape` becomes `AdFullPortrait`. `ResetAds`
    // and `UpdateAdsData` make no such swap and touch exactly the kind they are given.
    if (type == AdFullPortrait || type == AdFullLandscape) type = InterstitialType();
    if (type == VideoAdPortrait || type == VideoAdLandscape) type = VideoType();
    const auto slot = SlotOf(type);
    return slot != nullptr && this->*slot && (this->*slot)->IsAdsAvaiable() ? this->*slot : std::nullopt;
}

void ZunoAdsStore::ResetAds(ZunoAdsType type) {
    if (const auto slot = SlotOf(type)) (this->*slot).reset();
}

void ZunoAdsStore::UpdateAdsData(const std::string& campaignId, const AdsItem& ads, const std::string& adsFolder) {
    const auto slot = SlotOf(ads.type);
    if (slot == nullptr) return;
    this->*slot = ZunoAdsData{campaignId, ads.type, ads.FileName(), ads.installLink, adsFolder + "/" + ads.FileName()};
}

ZunoAdsStore::Slot ZunoAdsStore::*ZunoAdsStore::SlotOf(ZunoAdsType type) {
    switch (type) {
        case Icon: return &ZunoAdsStore::icon;
        case Banner: return &ZunoAdsStore::banner;
        case Square: return &ZunoAdsStore::square;
        case AdFullPortrait: return &ZunoAdsStore::adFullPortrait;
        case AdFullLandscape: return &ZunoAdsStore::adFullLandscape;
        case VideoAdPortrait: return &ZunoAdsStore::videoPortrait;
        case VideoAdLandscape: return &ZunoAdsStore::videoLandscape;
    }
    // Reached by a number outside the enumerators, such as the 0 that an `AdsItem` starts with.
    return nullptr;
}

}  // namespace plume::zuno
