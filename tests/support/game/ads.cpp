/*
 * Ends the ad on the screen in one of its ways by pressing the button of that name on it, and
 * hands out the local mediation behind the running game.
 */
#include "tests/support/game/ads.h"

#include <stdexcept>

namespace plume {
namespace {

void PressOnAd(Driver& driver, const std::string& ad, const std::string& button) {
    constexpr double kSecondsToOpen = 3;
    if (!driver.WaitUntil([&] { return driver.Sees(ad); }, kSecondsToOpen)) throw std::runtime_error("no " + ad);
    // The ad can show before its button takes taps, so the tap waits for the button as well.
    driver.WaitUntil([&] { return driver.CanTap(button); });
    driver.Tap(button);
}

}  // namespace

void WatchVideo(Driver& driver) {
    PressOnAd(driver, "RewardedVideoAd", "FinishAd");
}

void AbandonVideo(Driver& driver) {
    PressOnAd(driver, "RewardedVideoAd", "CloseAd");
}

void CloseInterstitial(Driver& driver) {
    PressOnAd(driver, "InterstitialAd", "CloseAd");
}

LocalAdMediation& AdNetwork() {
    return dynamic_cast<LocalAdMediation&>(Service<IAdMediation>());
}

}  // namespace plume
