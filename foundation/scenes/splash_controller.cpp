/*
 * Writes the shared frame rate and wake requests at creation, then arms a timer that loads
 * "Splash" after 3.5 seconds.
 */
#include "foundation/scenes/splash_controller.h"

#include "engine/core/app.h"
#include "engine/core/scenes.h"
#include "engine/core/shared.h"

namespace plume {
namespace {

constexpr int kFrameRate = 59;

}  // namespace

void SplashController::OnCreate() {
    Shared<AppRequests>().targetFrameRate = kFrameRate;
    Shared<AppRequests>().neverSleep = true;
    After(Seconds(kShowSeconds), [] { scenes::Load("Splash"); });
}

}  // namespace plume
