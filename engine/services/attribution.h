#pragma once

#include <optional>
#include <string>

#include "engine/data/record.h"

namespace plume {

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    PLUME_FIELDS(token, revenue, currency)
};

struct AdRevenue {
    /// The mediation service that measured it.
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    PLUME_FIELDS(source, revenue, currency, network, unit, placement)
};

/// Credits events and revenue to the campaign that brought the player.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace plume
