#pragma once

/// Sample screens that start the library as an app would, and try each of its services.
namespace plume::zuno::demo {

inline constexpr const char* kMainScene = "MainSampleScene";
inline constexpr const char* kAdsScene = "SampleAdsScene";
inline constexpr const char* kLeaderboardScene = "LeaderBoardScene";
inline constexpr const char* kNotificationScene = "TestNotification";

void RegisterScenes();
/// Sets up the services and the core object, and opens the main screen.
void Start();

}  // namespace plume::zuno::demo
