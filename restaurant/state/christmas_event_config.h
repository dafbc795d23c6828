#pragma once

#include "engine/core/single_instance.h"
#include "engine/data/record.h"

namespace plume {

/// "Christmas_data". Dates are written year/month/day.
struct ChristmasData {
    bool Open = false;
    std::string timeStart;
    /// The day after the last.
    std::string timeEnd;
    PLUME_FIELDS(Open, timeStart, timeEnd)
};

/// Decides once in each run, when the remote configuration has been fetched, whether it is the Christmas season.
class ChristmasEventConfig : public SingleInstance<ChristmasEventConfig> {
public:
    bool IsActive() const;

    bool isActiveChristmas = false;
    plume::ChristmasData ChristmasData;
    bool isLoadDone = false;

private:
    void OnCreate() override { StartRoutine(Decide()); }
    Routine Decide();
};

/// False until the answer is known.
inline bool IsChristmas() {
    const ChristmasEventConfig* config = ChristmasEventConfig::TryInstance();
    return config != nullptr && config->isActiveChristmas;
}

}  // namespace plume
