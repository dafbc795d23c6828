#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/data/text.h"

// How the app has set up its outside services. A tester's device reports it, so that mistakes are found before release.
namespace plume::zuno {

struct AdjustInfo {
    AdjustInfo(std::string_view token, std::string_view environmentName, std::string_view version)
        : appTokenKey(Trim(token)), environment(environmentName), sdkVersion(Trim(version)) {}

    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;
    PLUME_FIELDS(appTokenKey, environment, sdkVersion)
};

struct IronSourceInfo {
    IronSourceInfo(std::string_view key, std::string_view version) : appKey(Trim(key)), sdkVersion(Trim(version)) {}

    std::string appKey;
    std::string sdkVersion;
    PLUME_FIELDS(appKey, sdkVersion)
};

template <class Format>
struct AdUnit {
    AdUnit() = default;
    AdUnit(std::string_view id, Format format) : adUnitId(Trim(id)), adFormat(format) {}

    std::string adUnitId;
    Format adFormat{};
    PLUME_FIELDS(adUnitId, adFormat)
};

struct MAXInfo {
    enum class AdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded, CollapsibleBanner };
    using MAXAdUnit = AdUnit<AdFormat>;

    MAXInfo(std::string_view key, std::string_view version, std::vector<MAXAdUnit> units)
        : sdkKey(Trim(key)), sdkVersion(Trim(version)), adUnits(std::move(units)) {}

    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;
    PLUME_FIELDS(sdkKey, sdkVersion, adUnits)
};

struct AdmobInfo {
    enum class AdFormat { AppOpen = 1, Banner, Interstitial, Native, Rewarded, RewardedIntersitial, CollapsibleBanner };
    using AdmobAdUnit = AdUnit<AdFormat>;

    AdmobInfo(std::string_view id, std::vector<AdmobAdUnit> units) : admobAppId(Trim(id)), adUnits(std::move(units)) {}

    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;
    PLUME_FIELDS(admobAppId, adUnits)
};

struct FacebookInfo {
    std::string appId;
    std::string clientToken;
    PLUME_FIELDS(appId, clientToken)
};

struct AppInfo {
    void SetAdjustInfo(AdjustInfo info) { adjustInfo = std::move(info); }
    void SetIronSourceInfo(IronSourceInfo info) { ironSourceInfo = std::move(info); }
    void SetMAXInfo(MAXInfo info) { maxInfo = std::move(info); }
    void SetAdmobInfo(AdmobInfo info) { admobInfo = std::move(info); }
    void SetFacebookInfo(FacebookInfo info) { facebookInfo = std::move(info); }

    std::optional<AdjustInfo> adjustInfo;
    std::optional<IronSourceInfo> ironSourceInfo;
    std::optional<MAXInfo> maxInfo;
    std::optional<AdmobInfo> admobInfo;
    std::optional<FacebookInfo> facebookInfo;
    std::string packageName;
    std::string keyhash;
    PLUME_FIELDS(adjustInfo, ironSourceInfo, maxInfo, admobInfo, facebookInfo, packageName, keyhash)
};

struct ZunoTester {
    /// Adds the package id and the signing key's digest, and sends the report.
    static void SendAppInfo(AppInfo appInfo);
};

}  // namespace plume::zuno
