#pragma once

#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "game_services/core/callbacks.h"

namespace plume::zuno {

enum class ZunoAdsType { Icon = 1, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape };
enum class AdSourceType { InHouse = 0, OutHouse = 1 };
enum class AdsActionType { Show = 1, Click = 2 };

/// One creative, as the ad server describes it.
struct AdsItem {
    /// `name` without any folders; empty when what is left names no file.
    std::string FileName() const;

    ZunoAdsType type{};
    std::string url;
    std::string name;
    std::string installLink;
    PLUME_FIELDS(type, url, name, installLink)
};

struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
    PLUME_FIELDS(id, ads)
};

/// The calls to our own ad server.
struct ZunoAds {
    struct AdsConfig {
        /// The folder of creatives is emptied when it holds this many.
        int fileLimitCount = 60;
        bool enableFirstRequestAds = true;
        PLUME_FIELDS(fileLimitCount, enableFirstRequestAds)
    };

    /// After any failure `callBack` gets the defaults.
    static void GetConfig(const Object& owner, const Callback<AdsConfig>& callBack);
    static void LoadAds(const Object& owner, ZunoAdsType type, Callback<std::optional<Campaign>> onComplete,
                        ErrorCallback errorCallback = {});
    static void ActionAds(const Object& owner, AdsActionType act, ZunoAdsType type, const std::string& campId,
                          Callback<> onComplete = {}, ErrorCallback errorCallback = {});
    /// Which source should serve that kind of ad now; after any failure, `OutHouse`.
    static void GetAdSource(const Object& owner, ZunoAdsType type, const Callback<AdSourceType>& onComplete);
};

}  // namespace plume::zuno
