#include "game_services/ads/zuno_ads_event_controller.h"

#include "engine/core/shared.h"
#include "game_services/ads/ad_inhouse_controller.h"

namespace plume::zuno {
namespace {

/// The logger's subscriptions, which last as long as the events do. One set for the run: a logger in a scene that
/// opens again would otherwise write every line once more for each visit.
struct Subscriptions {
    Object owner;
    bool isMade = false;
};

}  // namespace

void ZunoAdsEventController::OnStart() {
    Subscriptions& subscriptions = Shared<Subscriptions>();
    if (std::exchange(subscriptions.isMade, true)) return;
    const Object& owner = subscriptions.owner;
    AdInhouseController::Events& events = AdInhouseController::AdEvents();
    events.OnAdOpenedEvent.Connect(owner, [](const ZunoAdsData& ad) { log::Info("Opened Ad: {}", ToJson(ad)); });
    events.OnAdCloseEvent.Connect(owner, [](const ZunoAdsData& ad) { log::Info("Close Ad: {}", ToJson(ad)); });
    events.OnAdClickEvent.Connect(owner, [](const ZunoAdsData& ad) { log::Info("Click Ad: {}", ToJson(ad)); });
    events.OnAdLoadFailEvent.Connect(owner, [](const std::string& error) { log::Error("{}", error); });
    events.OnAdOpenFailEvent.Connect(owner, [](const ZunoAdsData& ad, const std::string& error) {
        log::Error("Open Ad {} fail: {}", ad.fileName, error);
    });
}

}  // namespace plume::zuno
