#pragma once

#include "foundation/data/pack.h"

/// The relax corner's ladder of videos. It keeps no state: the step is the day's count of its placement's videos.
namespace plume::relax_ladder {

inline constexpr const char* kAdsName = "Ad_Relax";
inline constexpr int kSteps = 20;

/// What each step pays. The ladder ends early at a pack that is missing or cannot be granted whole, so that no video
/// is watched for nothing.
std::vector<Pack> Rewards();
/// The steps climbed today; buying them all takes it past the last.
int Step();

/// Grants the next step's pack, counts the video, saves, and shows the reward.
void PayNextStep(const std::vector<Pack>& rewards);
void SkipToEnd();

}  // namespace plume::relax_ladder
