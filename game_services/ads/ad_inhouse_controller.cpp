/*
 * Runs the in-house ad cycle from configuration to display and on to the next creative. Each login
 * fetches the configuration, which thins out the folder, restores the stored slots and may request
 * ads for empty ones. A load empties its slot at once and fills it again only when the creative's
 * file is on disk. Showing takes whatever the slot holds, raises the events, reports to the server
 * and then starts the next load.
 */
#include "game_services/ads/ad_inhouse_controller.h"

#include <array>
#include <filesystem>

#include "engine/core/background.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/services/links.h"
#include "game_services/ads/views/full_screen_ads.h"
#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core.h"

namespace plume::zuno {
namespace {

constexpr double kDownloadSeconds = 600;
constexpr size_t kLargestCreative = size_t{64} << 20U;

std::string NameOf(ZunoAdsType type) {
    constexpr std::array kNames{
        "Icon", "Banner", "Square", "AdFullPortrait", "AdFullLandscape", "VideoAdPortrait", "VideoAdLandscape"};
    const int number = static_cast<int>(type);
    // Names are counted from 1: type 1 gives "Icon" and 7 gives "VideoAdLandscape", while 0 or 8
    // comes out as its digits.
    return number >= 1 && number <= std::ssize(kNames) ? kNames.at(number - 1) : std::to_string(number);
}

/// Deletes every file in the folder once it holds `limit` of them.
void RemoveFile(const std::string& adsFolder, int limit) {
    std::vector<std::string> found;
    std::error_code error;
    // The error-code overloads turn a missing or unreadable folder into an empty walk instead of
    // an exception. Paths are gathered first and removed afterwards, so the folder does not change
    // during the walk. With a limit of 20, 19 files all stay and 20 all go.
    for (std::filesystem::directory_iterator entry(adsFolder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) found.push_back(entry->path());
    }
    if (std::ssize(found) < limit) return;
    for (const std::string& path : found) files::Remove(path);
}

}  // namespace

// The video templates differ in the size they decode to, while both interstitials share one
// builder, because a stretched picture needs no size of its own.
AdInhouseController::AdInhouseController()
    : videoLandscape("VideoAdLandscape",
                     [](Node& parent) -> Node& {
                         return BuildVideoAd(parent, {1920, 1080});
                     }),
      videoPortrait("VideoAdPortrait",
                    [](Node& parent) -> Node& {
                        return BuildVideoAd(parent, {1080, 1920});
                    }),
      interstitialLandscape("AdFullLandscape", &BuildInterstitialAd),
      interstitialPortrait("AdFullPortrait", &BuildInterstitialAd),
      adsFolder_(files::InData(kFolderName)) {}

void AdInhouseController::OnStart() {
    ZunoCoreBase::OnLoginSuccess().Connect(*this, [this] { GetConfig(); });
    // A login that came before this start would not reach the connection just made, so the current
    // state is checked as well.
    if (ZunoCore::Instance().IsLoggedIn()) GetConfig();
}

bool AdInhouseController::IsReady(ZunoAdsType type) const {
    // A filled slot alone is not enough: without a network the ad counts as not ready.
    return utilities::IsNetworkReachable() && GetAdsData(type);
}

void AdInhouseController::GetConfig() {
    ZunoAds::GetConfig(*this, [this](const ZunoAds::AdsConfig& config) {
        RemoveFile(adsFolder_, config.fileLimitCount);
        // Must come before the slot checks below, or a creative kept from the last session would
        // be requested again.
        LoadZunoAdsData();
        if (!config.enableFirstRequestAds) return;
        if (!store_.GetIconAd()) LoadIconAd();
        if (!store_.GetInterstitialAd()) LoadInterstitial();
        if (!store_.GetVideoAd()) LoadRewardedVideo();
    });
}

void AdInhouseController::LoadZunoAdsData() {
    const std::string stored = prefs::GetString(kPreference);
    try {
        // The store is assigned only after parsing succeeds, so a damaged preference leaves it as
        // it was.
        if (!stored.empty()) store_ = FromJson<ZunoAdsStore>(stored);
    } catch (const json::Error& error) {
        log::Error("{}", error.what());
    }
}

void AdInhouseController::SaveZunoAdsData() const {
    prefs::SetString(kPreference, ToJson(store_));
}

void AdInhouseController::LoadAds(ZunoAdsType type) {
    store_.ResetAds(type);
    ZunoAds::LoadAds(*this, type, [this](const std::optional<Campaign>& campaign) {
        if (campaign) TakeCampaign(*campaign);
    });
}

void AdInhouseController::TakeCampaign(const Campaign& campaign) {
    for (const AdsItem& item : campaign.ads) {
        if (item.FileName().empty()) continue;
        // A creative already on disk fills its slot at once, without a download.
        if (files::Exists(adsFolder_ + "/" + item.FileName())) {
            store_.UpdateAdsData(campaign.id, item, adsFolder_);
            continue;
        }
        // The id and the item are captured by value, since the campaign is only a reference and
        // the download ends long after this call.
        DownloadFile(item, [this, campaignId = campaign.id, item] {
            store_.UpdateAdsData(campaignId, item, adsFolder_);
            SaveZunoAdsData();
        });
    }
}

void AdInhouseController::DownloadFile(const AdsItem& ads, Action onComplete) {
    const auto onResponse = [this, path = adsFolder_ + "/" + ads.FileName(),
                             onComplete = std::move(onComplete)](http::Response& response) {
        if (!response.IsSuccess()) return log::Error("{}", response.error);
        // Megabytes: taken rather than copied, and given back once written, not in a frame.
        RunInBackground(
            *this,
            [path, bytes = std::move(response.body)]() mutable {
                // Moving the bytes into a local frees them as soon as this lambda returns, still
                // in the background.
                const std::string written = std::move(bytes);
                files::Write(path, written);
            },
            [path, onComplete] {
                // The file's presence decides whether the write worked; without it the slot stays
                // empty and nothing is saved.
                if (files::Exists(path)) onComplete();
            });
    };
    http::Send(*this, {.url = ads.url, .timeoutSeconds = kDownloadSeconds, .maxBytes = kLargestCreative}, onResponse);
}

void AdInhouseController::ShowAd(const ZunoAdsData& adsData, const Callback<ZunoAdsData>& onOpenAd) {
    try {
        // The try covers both the callback and the opened listeners, whose exceptions
        // `RaisingSignal` passes on. The show is reported to the server after either outcome.
        Notify(onOpenAd, adsData);
        AdEvents().OnAdOpenedEvent.Emit(adsData);
    } catch (const std::exception& error) {
        AdEvents().OnAdOpenFailEvent.Emit(adsData, error.what());
    }
    ZunoAds::ActionAds(*this, AdsActionType::Show, adsData.type, adsData.id);
}

void AdInhouseController::ShowAd(ZunoAdsType type, const Callback<ZunoAdsData>& onOpenAd) {
    if (const ZunoAdsStore::Slot adsData = GetAdsData(type)) {
        ShowAd(*adsData, onOpenAd);
    } else {
        AdEvents().OnAdLoadFailEvent.Emit("Load Ad " + NameOf(type) + " failed");
    }
    // Comes after the show because loading starts by emptying this slot.
    LoadAds(type);
}

void AdInhouseController::ShowInterstitial(Action onAdClosed) {
    // Capturing by reference relies on the lambda running before this call returns. With an empty
    // slot nothing is spawned and `onAdClosed` is not called, so ask for readiness first.
    OnShowInterstitialAd([&](const ZunoAdsData& adsData) {
        // The creative's own type picks the template, not the way the screen is held at that
        // moment.
        const bool isLandscape = adsData.type == ZunoAdsType::AdFullLandscape;
        ZunoInterstitialAds::Spawn(isLandscape ? interstitialLandscape : interstitialPortrait, adsData, onAdClosed);
    });
}

void AdInhouseController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    OnShowVideoAd([&](const ZunoAdsData& adsData) {
        const bool isLandscape = adsData.type == ZunoAdsType::VideoAdLandscape;
        ZunoVideoAds::Spawn(isLandscape ? videoLandscape : videoPortrait, adsData, onUserEarnedReward, onAdClosed);
    });
}

void AdInhouseController::OnClickAd(const ZunoAdsData& adsData) {
    AdEvents().OnAdClickEvent.Emit(adsData);
    Service<ILinks>().Open(adsData.urlRedirect);
}

}  // namespace plume::zuno
