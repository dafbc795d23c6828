#pragma once

#include "engine/core/component.h"

namespace plume::zuno {

/// Writes everything that happens to an in-house ad to the log, from its start to the end of the run.
class ZunoAdsEventController : public Component {
private:
    void OnStart() override;
};

}  // namespace plume::zuno
