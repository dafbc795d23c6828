#pragma once

#include "engine/core/single_instance.h"
#include "engine/data/record.h"
#include "foundation/data/pref_keys.h"

namespace plume {

/// How often one rewarded placement may show.
struct AdsSetting {
    std::string adsName = "default";
    /// Videos in a calendar day.
    int adsQuota = 1;
    /// Seconds from one to the next.
    int adsCooldown = 1800;
    PLUME_FIELDS(adsName, adsQuota, adsCooldown)
};

/// The rewarded placements of one class.
struct AdsSettings {
    std::vector<AdsSetting> adsSettings;
    PLUME_FIELDS(adsSettings)
};

/// The interstitial gate of one class: a threshold for each action counter, and the seconds between two.
struct AdsFullCondition {
    std::string Task_ID = "0_1_1";
    int ToMapCount = 1000;
    int DoneTaskCount = 1000;
    int DoneLevelCount = 1000;
    int DecorCount = 1;
    int TimeCheck = 300;
    PLUME_FIELDS(Task_ID, ToMapCount, DoneTaskCount, DoneLevelCount, DecorCount, TimeCheck)
};

/// "Player_Classify_Data": the classes and the ad policy of each.
struct PlayerClassifyData {
    /// The least spent for classes 4, 5 and 6.
    std::vector<float> moneyThreshold = {0.99F, 9.99F, 19.99F};
    /// The lowest level for classes 1, 2 and 3.
    std::vector<int> LevelThresholds = {7, 15, 21};
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;
    int LevelBannerAds = 0;
    /// Seconds for which a video suspends interstitials and the banner.
    int TimerInter = 0;
    PLUME_FIELDS(moneyThreshold, LevelThresholds, adsSettingsCollection, adsFullConditions, LevelBannerAds, TimerInter)
};

/// Sorts the player into a class: 0 to 3 by level while nothing was spent, then 4 to 6 by the money spent. What the
/// table leaves out reads as the records' defaults.
class PlayerClassifyController : public SingleInstance<PlayerClassifyController> {
public:
    static constexpr std::string_view TOTAL_IAP_SPENDED = pref_key::kTotalSpent;

    void LoadData();
    int GetPlayerClassifyLevel() const;
    int GetPlayerType() const { return GetPlayerClassifyLevel() + 1; }
    /// "Type " and the class, as reports carry it.
    std::string UserType() const { return "Type " + std::to_string(GetPlayerClassifyLevel()); }
    /// Do not keep either: the class and the table may change.
    const AdsSettings& GetAdsSettings();
    const AdsFullCondition& GetAdsFullCondition() const;

    PlayerClassifyData playerClassifyData;
};

inline PlayerClassifyController& PlayerClass() {
    return PlayerClassifyController::Instance();
}

}  // namespace plume
