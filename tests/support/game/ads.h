#pragma once

#include "stand_ins/ads/local_ad_mediation.h"
#include "tests/support/driver.h"

/// Playing the ad that a touch has just opened: `Tap("OnClickWatchAds"); WatchVideo(*this);`. Each throws when no such
/// ad comes.
namespace plume {

/// Sits the rewarded video out and collects.
void WatchVideo(Driver& driver);
/// Closes the rewarded video before it has paid.
void AbandonVideo(Driver& driver);
void CloseInterstitial(Driver& driver);

/// The running game's ad network. Clear its `hasFill` for a game without videos.
LocalAdMediation& AdNetwork();

}  // namespace plume
