#include "game_services/ads/zuno_ads_event_controller.h"

#include "game_services/ads/ad_inhouse_controller.h"

namespace plume::zuno {

void ZunoAdsEventController::OnStart() {
    AdInhouseController::Events& events = AdInhouseController::AdEvents();
    events.OnAdOpenedEvent.Connect(*this, [](const ZunoAdsData& ad) { log::Info("Opened Ad: {}", ToJson(ad)); });
    events.OnAdCloseEvent.Connect(*this, [](const ZunoAdsData& ad) { log::Info("Close Ad: {}", ToJson(ad)); });
    events.OnAdClickEvent.Connect(*this, [](const ZunoAdsData& ad) { log::Info("Click Ad: {}", ToJson(ad)); });
    events.OnAdLoadFailEvent.Connect(*this, [](const std::string& error) { log::Error("{}", error); });
    events.OnAdOpenFailEvent.Connect(*this, [](const ZunoAdsData& ad, const std::string& error) {
        log::Error("Open Ad {} fail: {}", ad.fileName, error);
    });
}

}  // namespace plume::zuno
