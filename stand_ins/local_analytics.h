#pragma once

#include "engine/services/analytics.h"
#include "stand_ins/event_file.h"

namespace plume {

/// Writes every event and user property as a line of JSON to a file on the device.
class LocalAnalytics final : public IAnalytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    EventFile file_{kFileName};
};

}  // namespace plume
