#pragma once

#include <optional>

#include "engine/data/record.h"

namespace plume {

/// The values of `AdsElement::type`.
namespace creative {
inline constexpr std::string_view kIcon = "1";
inline constexpr std::string_view kPortraitPicture = "4";
inline constexpr std::string_view kLandscapePicture = "5";
inline constexpr std::string_view kPortraitVideo = "6";
inline constexpr std::string_view kLandscapeVideo = "7";
}  // namespace creative

/// One picture or video of a campaign.
struct AdsElement {
    std::string type;
    std::string url;
    /// Of its file in the data folder.
    std::string name;
    /// These two are its campaign's, once it is picked.
    std::string targetUrl;
    std::string id;

    bool IsVideo() const { return type == creative::kPortraitVideo || type == creative::kLandscapeVideo; }
    /// The server chooses the name, so it must be a plain one that no file of the game's has.
    bool HasSafeName() const;
    std::string Path() const;
    bool IsCached() const;

    PLUME_FIELDS(type, url, name, targetUrl, id)
};

struct AdsCampaign {
    std::string id;
    std::string pknId;
    /// Where a tap leads.
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    /// Its version.
    int64_t time = 0;
    PLUME_FIELDS(id, pknId, targetUrl, arrImages, time)
};

struct AdsCampaignCollection {
    int code = 0;
    std::optional<std::vector<AdsCampaign>> result;
    PLUME_FIELDS(code, result)
};

/// The report of a show or a click.
struct AdsCampaignStatus {
    enum class Act { Shown = 1, Clicked = 2 };

    std::string appId;
    std::string deviceId;
    std::string campId;
    int os = 0;
    Act act = Act::Shown;
    int type = 0;
    PLUME_FIELDS(appId, deviceId, campId, os, act, type)
};

}  // namespace plume
