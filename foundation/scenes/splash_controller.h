#pragma once

#include "engine/core/node.h"

namespace plume {

/// Sets the pace of the app, lets the boot scene show for a moment, and goes on to "Splash".
class SplashController : public Component {
public:
    static constexpr float kShowSeconds = 3.5f;

private:
    void OnCreate() override;
};

}  // namespace plume
