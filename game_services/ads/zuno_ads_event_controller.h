#pragma once

#include "engine/core/component.h"

namespace plume::zuno {

/// Writes everything that happens to an in-house ad to the log.
class ZunoAdsEventController : public Component {
private:
    void OnStart() override;
};

}  // namespace plume::zuno
