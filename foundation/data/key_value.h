#pragma once

#include <string>

#include "engine/data/record.h"

namespace plume {

/// The pair that tables, reward lists and the save are made of. The readings throw `std::invalid_argument` for a
/// text that is no number; those of a loaded save are known to be sound.
struct KeyValue {
    std::string Key;
    std::string Value;

    int GetKeyToInt() const;
    float GetKeyToFloat() const;
    int GetValueToInt() const;
    float GetValueToFloat() const;
    double GetValueToDouble() const;

    bool operator==(const KeyValue&) const = default;
    PLUME_FIELDS(Key, Value)
};

}  // namespace plume
