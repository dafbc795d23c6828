#pragma once

#include "engine/services/attribution.h"
#include "stand_ins/event_file.h"

namespace plume {

/// Writes attributed events and ad revenue as lines of JSON to a file on the device.
class LocalAttribution final : public IAttribution {
public:
    static constexpr std::string_view kFileName = "attribution.jsonl";

    void TrackEvent(const AttributionEvent& event) override { file_.Append(ToJson(event)); }
    void TrackAdRevenue(const AdRevenue& revenue) override { file_.Append(ToJson(revenue)); }

private:
    EventFile file_{kFileName};
};

}  // namespace plume
