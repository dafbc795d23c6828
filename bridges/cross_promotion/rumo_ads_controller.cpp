/*
 * Fetches a list of campaigns, keeps it and its pictures and videos in the data folder, and shows
 * one of them as an ad. The stored list is loaded before the server is asked, so creatives cached
 * by an earlier run can be shown without a reply. `TakeCampaigns` compares a reply with the list
 * in use, queues what has to be downloaded, and replaces the list in memory and then on disk.
 * `DownloadNext` works through the queue one creative at a time, and the show methods choose only
 * among those whose file exists.
 */
#include "bridges/cross_promotion/rumo_ads_controller.h"

#include <filesystem>
#include <map>

#include "bridges/object_stream.h"
#include "engine/core/background.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/net/http.h"
#include "engine/net/reachability.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/video/video_decoder.h"

namespace plume {
namespace {

constexpr double kSecondsToStart = 4;
constexpr double kDownloadSeconds = 120;
/// Of the creatives that one reply may name: those after them are left out.
constexpr size_t kMostCreatives = 36;
/// A video may be that large; what else is fetched is far smaller.
constexpr size_t kLargestCreative = size_t{64} << 20U;

std::string Server() {
    return settings::Text("addresses.campaigns");
}

int OsNumber() {
    return device::OperatingSystemFamily() == "Android" ? 1 : 2;
}

/// Gives the download its name only once it has proved to be what it claims. Runs off the main thread.
void Cache(const std::string& path, std::string bytes, bool isVideo) {
    // No creative can be called this, since `HasSafeName` refuses a "tmp" after a dot: "a.png" is
    // proved as "a.png.new.tmp".
    const std::string unproven = path + ".new.tmp";
    try {
        // A picture is proved in memory, before anything is written. A video has to be on disk
        // first, because the decoder opens a path; one decoded frame is proof enough.
        if (!isVideo && !Bitmap::Decode(bytes)) throw std::runtime_error("it is no picture");
        if (!files::Write(unproven, bytes)) throw std::runtime_error("it cannot be written");
        if (isVideo && !VideoDecoder(unproven, {64, 64}).Next()) throw std::runtime_error("it is no video");
        if (!files::Rename(unproven, path)) throw std::runtime_error("it cannot take its name");
    } catch (const std::exception& error) {
        log::Error("Fail to cache ads {}: {}", path, error.what());
        // A failure before the rename leaves a file that already has the final name as it was, so
        // an earlier download of the creative stays in use.
        files::Remove(unproven);
    }
}

}  // namespace

void IRumoAdView::Spawn(const Template& view, const AdsElement& element, Action onCloseAndReward, Action onClose) {
    view.Instantiate(scenes::Persistent())
        .Get<IRumoAdView>()
        ->Init(element, std::move(onCloseAndReward), std::move(onClose));
}

void RumoAdsController::OnStart() {
    appKey = settings::Text("crossPromotion.appKey");
    After(Seconds(kSecondsToStart), [this] {
        dataPath = files::InData(kFileName);
        // Has to come before the fetch: the reply is compared with the stored list to find what is
        // new and what is stale.
        LoadStoredCampaigns();
        FetchCampaigns();
    });
}

void RumoAdsController::LoadStoredCampaigns() {
    try {
        // No file, as on a first run, is no error and leaves the list empty. One that cannot be
        // decoded or parsed is logged and leaves it empty as well.
        if (const auto stored = files::Read(dataPath)) {
            campaigns = FromJson<AdsCampaignCollection>(object_stream::Decode(*stored));
        }
    } catch (const std::exception& error) {
        log::Error("{} cannot be read: {}", kFileName, error.what());
    }
}

void RumoAdsController::FetchCampaigns() {
    if (Server().empty()) return;
    const std::string url = fmt::format("{}/api/camp/get?appId={}&os={}", Server(), PercentEncode(appKey), OsNumber());
    http::Send(*this, {.url = url}, [this](const http::Response& response) {
        if (!response.IsSuccess()) return log::Error("The campaigns cannot be fetched: {}", response.error);
        TakeCampaigns(response.body);
    });
}

namespace {

/// Leaves out the creatives past the first few dozen, so that the data folder holds no more than those.
void KeepTheFirstCreatives(AdsCampaignCollection& fetched) {
    size_t left = kMostCreatives;
    bool isCut = false;
    for (AdsCampaign& campaign : *fetched.result) {
        // With 36 left, campaigns of 20, 10 and 10 creatives keep 20, 10 and 6. A campaign after
        // them keeps none but stays in the list.
        const size_t kept = std::min(left, campaign.arrImages.size());
        isCut = isCut || kept < campaign.arrImages.size();
        campaign.arrImages.resize(kept);
        left -= kept;
    }
    if (isCut) log::Error("The campaigns name more than {} creatives; the rest are left out", kMostCreatives);
}

/// The files of the creatives that the stored campaigns name and the fetched ones do not. Names are compared as some
/// devices' storage does, without case, so that a file in use is never among them.
std::vector<std::string> StaleCreatives(const AdsCampaignCollection& stored, const AdsCampaignCollection& fetched) {
    // By the name in lower case, each file's own name.
    const auto namesOf = [](const AdsCampaignCollection& campaigns) {
        std::map<std::string, std::string> names;
        if (!campaigns.result) return names;
        for (const AdsCampaign& campaign : *campaigns.result) {
            for (const AdsElement& element : campaign.arrImages) {
                // Names that fail the check are left out, so the files to remove can never include
                // one of the game's own. Of two names that differ only in case, the first is kept.
                if (element.HasSafeName()) names.emplace(ToLower(element.name), element.name);
            }
        }
        return names;
    };
    const std::map<std::string, std::string> current = namesOf(fetched);
    std::vector<std::string> stale;
    for (const auto& [lower, name] : namesOf(stored)) {
        // Compared in lower case but removed under the name it was stored with: a stored "Cat.png"
        // is not stale while the reply names "cat.png".
        if (!current.contains(lower)) stale.push_back(files::InData(name));
    }
    return stale;
}

}  // namespace

void RumoAdsController::TakeCampaigns(const std::string& reply) {
    AdsCampaignCollection fetched;
    try {
        fetched = FromJson<AdsCampaignCollection>(reply);
    } catch (const json::Error& error) {
        log::Error("The campaigns cannot be read: {}", error.what());
    }
    // Reached both by a reply that did not parse and by one without a result; either way the list
    // in use and its files stay as they are.
    if (!fetched.result) return;
    // Cut before anything is compared, so a creative past the limit is not downloaded, and a file
    // cached for it earlier counts as stale.
    KeepTheFirstCreatives(fetched);

    for (const AdsCampaign& campaign : *fetched.result) {
        // `campaigns` must still hold the previous list here, as that is what the reply is
        // compared with. A campaign that needs a download is queued whole, cached creatives
        // included, since a new version may bring a new file under an old name.
        if (!NeedsDownload(campaign)) continue;
        for (const AdsElement& element : campaign.arrImages) {
            if (element.HasSafeName()) {
                downloads_.push_back(element);
            } else {
                log::Error("A creative may not be called \"{}\"", PercentEncode(element.name));
            }
        }
    }
    // Those that no campaign names any more go first: should the game stop in between, no file is left behind.
    std::vector<std::string> stale = StaleCreatives(campaigns, fetched);
    // The previous list is gone from here on. The new one counts at once, though its files may not
    // be there yet; `IsCached` keeps those from being shown.
    campaigns = std::move(fetched);
    // The work gets copies of the path and the content and touches no member off the main thread.
    // The downloads start only once it is done, so no removal runs beside a download from this
    // reply.
    RunInBackground(
        *this,
        [stale = std::move(stale), path = dataPath, content = object_stream::Encode(ToJson(campaigns))] {
            for (const std::string& file : stale) {
                std::error_code error;
                // Leaves a folder of that name alone, and with the error code a missing file gives
                // false instead of an exception.
                if (std::filesystem::is_regular_file(file, error)) files::Remove(file);
            }
            files::Write(path, content);
        },
        [this] { DownloadNext(); });
}

// A campaign is the same only if both id and time match: "a" at time 5 in the list and at time 6
// in the reply is downloaded again. The list is stored before its files arrive, so after a run
// that ended halfway the versions match, and it is the missing file that brings the campaign back.
bool RumoAdsController::NeedsDownload(const AdsCampaign& fetched) const {
    const auto isSame = [&](const AdsCampaign& stored) {
        return stored.id == fetched.id && stored.time == fetched.time;
    };
    // A refused name never gets a file. Counted as missing, it would have its campaign downloaded
    // again at each start.
    const auto isMissing = [](const AdsElement& element) { return element.HasSafeName() && !element.IsCached(); };
    return !campaigns.result || FindIf(*campaigns.result, isSame) == nullptr ||
           FindIf(fetched.arrImages, isMissing) != nullptr;
}

void RumoAdsController::DownloadNext() {
    if (downloads_.empty()) return;
    // A copy, because the entry is erased before the answer arrives.
    const AdsElement element = downloads_.front();
    downloads_.erase(downloads_.begin());
    http::Send(*this, {.url = element.url, .timeoutSeconds = kDownloadSeconds, .maxBytes = kLargestCreative},
               [this, element](auto& response) {
                   // A failure does not stop the queue. The creative is not tried again in this
                   // run; if it has no file, the next reply that names it queues it again.
                   if (!response.IsSuccess()) {
                       log::Error("The creative {} cannot be fetched: {}", element.name, response.error);
                       return DownloadNext();
                   }
                   // Megabytes: taken rather than copied, and given back where they are proved, not in a frame.
                   RunInBackground(
                       *this,
                       [path = element.Path(), bytes = std::move(response.body),
                        isVideo = element.IsVideo()]() mutable { Cache(path, std::move(bytes), isVideo); },
                       [this] { DownloadNext(); });
               });
}

std::vector<AdsElement> RumoAdsController::GetAdsElementWithType(std::string_view type) const {
    std::vector<AdsElement> found;
    if (!campaigns.result) return found;
    for (const AdsCampaign& campaign : *campaigns.result) {
        for (const AdsElement& element : campaign.arrImages) {
            // The disk is asked on each call, so a creative can be shown as soon as its download
            // has taken its name.
            if (element.type != type || !element.IsCached()) continue;
            AdsElement& picked = found.emplace_back(element);
            // Set on the copy only; the view gets the creative without its campaign, and the
            // report of a show needs the campaign's id.
            picked.targetUrl = campaign.targetUrl;
            picked.id = campaign.id;
        }
    }
    return found;
}

std::vector<AdsElement> RumoAdsController::Cached(std::string_view firstType, std::string_view secondType) const {
    std::vector<AdsElement> found = GetAdsElementWithType(firstType);
    for (AdsElement& element : GetAdsElementWithType(secondType)) found.push_back(std::move(element));
    return found;
}

void RumoAdsController::ShowInterstitial(Action onIntersAdsClosed, const std::string& /*placement*/) {
    const std::vector<AdsElement> pictures = Pictures();
    // Nothing opens and the action is not called, so ask `IsInterstitialAdsReady` first.
    if (pictures.empty()) return;
    const AdsElement& picture = random::Pick(pictures);
    const bool isLandscape = picture.type == creative::kLandscapePicture;
    IRumoAdView::Spawn(isLandscape ? landscapeInterstitialAdsPrefab : verticalInterstitialAdsPrefab, picture, {},
                       std::move(onIntersAdsClosed));
    UpdateAdsCampaign(picture.id, AdsCampaignStatus::Act::Shown, picture.type);
}

bool RumoAdsController::IsVideoRewardAdsReady() {
    return (Shared<Reachability>().isReachable || canShowRewardOffline) && !Videos().empty();
}

void RumoAdsController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed, const std::string& /*placement*/) {
    // With a connection the second operand is not evaluated, so the one offline show is spent only
    // by a call without a connection. `IsVideoRewardAdsReady` looks at the flag but does not spend
    // it.
    if (!Shared<Reachability>().isReachable && !std::exchange(canShowRewardOffline, false)) return;
    const std::vector<AdsElement> videos = Videos();
    if (videos.empty()) return;
    const AdsElement& video = random::Pick(videos);
    const bool isLandscape = video.type == creative::kLandscapeVideo;
    IRumoAdView::Spawn(isLandscape ? landscapeVideoAdsPrefab : verticalVideoAdsPrefab, video,
                       std::move(onUserEarnedReward), std::move(onAdClosed));
    UpdateAdsCampaign(video.id, AdsCampaignStatus::Act::Shown, video.type);
}

void RumoAdsController::LoadInterstitial() {
    throw std::logic_error("not implemented");
}

void RumoAdsController::LoadRewardedVideo() {
    LoadInterstitial();
}

void RumoAdsController::UpdateAdsCampaign(const std::string& campId, AdsCampaignStatus::Act act,
                                          std::string_view type) const {
    if (Server().empty()) return;
    // The type is kept as text and reported as a number: "6" becomes 6, and text that is no number
    // becomes 0.
    const AdsCampaignStatus status{appKey, device::UniqueId(), campId, OsNumber(), act, ParseInt(type).value_or(0)};
    // Nothing waits for the answer and a failed report is not repeated; its status is only logged.
    http::Send(*this,
               {.url = Server() + "/api/camp/update",
                .method = "POST",
                .headers = {{"Content-Type", "application/json"}},
                .body = ToJson(status)},
               [](const http::Response& response) { log::Info("Status Code: {}", response.status); });
}

}  // namespace plume
