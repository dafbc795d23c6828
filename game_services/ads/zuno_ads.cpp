/*
 * Builds the four requests to the ad server and turns their replies into typed callbacks. The
 * config and ad-source requests swallow a failure and answer with a fallback, while loading and
 * reporting pass it to the caller's error callback.
 */
#include "game_services/ads/zuno_ads.h"

#include "game_services/transport/calls.h"

namespace plume::zuno {
namespace {

// Filled by position from braces in `ActionAds`, so the order of the fields matters there.
struct ActionAdsData {
    std::string campId;
    AdsActionType act;
    ZunoAdsType type;
    PLUME_FIELDS(campId, act, type)
};

}  // namespace

std::string AdsItem::FileName() const {
    // With no separator `find_last_of` gives npos, and adding 1 wraps to 0, so the whole name
    // stays. "a/b\c.png" gives "c.png", and "a/" gives an empty name.
    const std::string bare = name.substr(name.find_last_of("/\\") + 1);
    return bare == "." || bare == ".." || bare.find('\0') != std::string::npos ? "" : bare;
}

void ZunoAds::GetConfig(const Object& owner, const Callback<AdsConfig>& callBack) {
    // When `callBack` throws, the transport reports an error, and it gets the defaults after all.
    Call<AdsConfig>(
        owner, Get(AdsUrl("/api/ads/config")),
        [callBack](const Reply<AdsConfig>& reply) { Notify(callBack, reply.value.value_or(AdsConfig())); },
        [callBack](int64_t, const std::string&) { Notify(callBack, AdsConfig()); });
}

void ZunoAds::LoadAds(const Object& owner, ZunoAdsType type, Callback<std::optional<Campaign>> onComplete,
                      ErrorCallback errorCallback) {
    // A reply without a campaign still reaches `onComplete`, as an empty optional.
    Call<Campaign>(
        owner, Get(AdsUrl(fmt::format("/api/ads/load?type={}", static_cast<int>(type)))),
        [onComplete = std::move(onComplete)](const Reply<Campaign>& reply) { Notify(onComplete, reply.value); },
        std::move(errorCallback));
}

void ZunoAds::ActionAds(const Object& owner, AdsActionType act, ZunoAdsType type, const std::string& campId,
                        Callback<> onComplete, ErrorCallback errorCallback) {
    CallForText(
        owner, Post(AdsUrl("/api/ads/interact"), ToJson(ActionAdsData{campId, act, type})),
        [onComplete = std::move(onComplete)](const std::string&) { Notify(onComplete); }, std::move(errorCallback));
}

void ZunoAds::GetAdSource(const Object& owner, ZunoAdsType type, const Callback<AdSourceType>& onComplete) {
    const auto onText = [onComplete](const std::string& text) {
        // Only a text that parses to 0 picks the in-house source; "1" or "2" picks the outside
        // one.
        Notify(onComplete, ParseInt(Trim(text)) == 0 ? AdSourceType::InHouse : AdSourceType::OutHouse);
    };
    CallForText(owner, Get(AdsUrl(fmt::format("/api/ads/getAdSource?type={}", static_cast<int>(type)))), onText,
                [onComplete](int64_t, const std::string&) { Notify(onComplete, AdSourceType::OutHouse); });
}

}  // namespace plume::zuno
