#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plume {

struct AnalyticsParameter {
    std::string key;
    std::variant<std::string, int64_t, double> value;
};

/// Takes named events and facts about the player. It never fails towards its caller.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace plume
