#include "stand_ins/local_links.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/platform/link_opener.h"

namespace plume {
namespace {

constexpr std::array kSchemes{"https://", "http://", "market://", "mailto:"};

bool IsSafe(const std::string& url) {
    const std::string lower = ToLower(url);
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

}  // namespace

bool LocalLinks::Open(const std::string& url) {
    if (!IsSafe(url) || (!Time().IsVirtual() && !OpenWithSystem(url))) {
        log::Warning("Cannot open the link {}", PercentEncode(url));
        return false;
    }
    opened_.push_back(url);
    return true;
}

}  // namespace plume
