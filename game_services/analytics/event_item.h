#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/text.h"

namespace plume::zuno {

/// One named value of an analytics record. Numbers travel as text.
struct Parameter {
    Parameter() = default;
    Parameter(std::string_view key, std::string_view text) : name(key), value(text) {}
    Parameter(std::string_view key, std::integral auto number) : name(key), value(std::to_string(number)) {}
    Parameter(std::string_view key, double number) : name(key), value(NumberText(number)) {}

    void Fields(auto& visit) {
        visit("name", name);
        visit("value", value);
    }

    std::string name;
    std::string value;
};

/// One analytics record.
struct EventItem {
    void AddParameter(Parameter parameter) { parameters.push_back(std::move(parameter)); }

    void Fields(auto& visit) {
        visit("eventName", eventName);
        visit("parameters", parameters);
    }

    std::string eventName;
    std::vector<Parameter> parameters;
};

enum class EventType { SendNow = 0, SendBatch = 1 };
/// By record name. A name that is not listed waits for a batch.
using EventTypeTable = std::map<std::string, EventType>;

}  // namespace plume::zuno
