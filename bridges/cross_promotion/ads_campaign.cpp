#include "bridges/cross_promotion/ads_campaign.h"

#include <algorithm>
#include <array>

#include "engine/data/lists.h"
#include "engine/data/text.h"
#include "engine/platform/files.h"

namespace plume {
namespace {

// The game's own files are told by their endings, which covers their backups and whatever file is added next.
constexpr std::array<std::string_view, 7> kOwnEndings{"dat", "json", "jsonl", "key", "log", "text", "tmp"};
constexpr std::array<std::string_view, 4> kOtherOwnNames{"device_id", "profile_pic.png", "adinhouse", "demo"};

}  // namespace

bool AdsElement::HasSafeName() const {
    const auto isForbidden = [](unsigned char character) {
        return character < ' ' || character == '/' || character == '\\';
    };
    if (name.empty() || name == "." || name.find("..") != std::string::npos || std::ranges::any_of(name, isForbidden)) {
        return false;
    }
    // Some devices' storage ignores case.
    const std::string lower = ToLower(name);
    const std::vector<std::string> parts = Split(lower, '.');
    return !Contains(kOtherOwnNames, lower) &&
           std::none_of(parts.begin() + 1, parts.end(),
                        [](const std::string& part) { return Contains(kOwnEndings, part); });
}

std::string AdsElement::Path() const {
    return files::InData(name);
}

bool AdsElement::IsCached() const {
    return HasSafeName() && files::Exists(Path());
}

}  // namespace plume
