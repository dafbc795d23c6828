#pragma once

#include "game_services/ads/zuno_ads.h"

namespace plume::zuno {

/// One creative on this device.
struct ZunoAdsData {
    /// Its file is there.
    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }

    /// Of the campaign that brought it.
    std::string id;
    ZunoAdsType type{};
    std::string fileName;
    std::string urlRedirect;
    std::string filePath;
    PLUME_FIELDS(id, type, fileName, urlRedirect, filePath)
};

/// The creative in each of the seven slots. A slot whose file is gone reads as empty.
class ZunoAdsStore {
public:
    using Slot = std::optional<ZunoAdsData>;

    /// A square screen counts as landscape.
    static bool IsLandScape();
    /// The kinds that suit the screen as it lies now.
    static ZunoAdsType InterstitialType();
    static ZunoAdsType VideoType();

    /// For a full-screen kind, the slot that suits the screen, whichever of the two was asked for.
    Slot GetAdsData(ZunoAdsType type) const;
    Slot GetIconAd() const { return GetAdsData(ZunoAdsType::Icon); }
    Slot GetBannerAd() const { return GetAdsData(ZunoAdsType::Banner); }
    Slot GetSquareAd() const { return GetAdsData(ZunoAdsType::Square); }
    Slot GetInterstitialAd() const { return GetAdsData(InterstitialType()); }
    Slot GetVideoAd() const { return GetAdsData(VideoType()); }

    void ResetAds(ZunoAdsType type);
    /// An item of an unknown type is left out.
    void UpdateAdsData(const std::string& campaignId, const AdsItem& ads, const std::string& adsFolder);

    PLUME_FIELDS(icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape)

private:
    /// Null for an unknown type.
    static Slot ZunoAdsStore::*SlotOf(ZunoAdsType type);

    Slot icon;
    Slot banner;
    Slot square;
    Slot adFullPortrait;
    Slot adFullLandscape;
    Slot videoPortrait;
    Slot videoLandscape;
};

}  // namespace plume::zuno
