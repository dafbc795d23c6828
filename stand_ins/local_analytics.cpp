#include "stand_ins/local_analytics.h"

#include "engine/data/date_time.h"
#include "engine/data/record.h"

namespace plume {
namespace {

json::Writer BeginLine(std::string_view kind, std::string_view name) {
    json::Writer line;
    line.BeginObject();
    line.Key("time");
    line.String(DateTime::Now().ToString());
    line.Key(kind);
    line.String(name);
    return line;
}

}  // namespace

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    json::Writer line = BeginLine("event", name);
    line.Key("parameters");
    line.BeginObject();
    for (const AnalyticsParameter& parameter : parameters) {
        line.Key(parameter.key);
        std::visit([&line](const auto& value) { json::Write(line, value); }, parameter.value);
    }
    line.EndObject();
    line.EndObject();
    file_.Append(line.Take());
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    json::Writer line = BeginLine("property", name);
    line.Key("value");
    line.String(value);
    line.EndObject();
    file_.Append(line.Take());
}

}  // namespace plume
