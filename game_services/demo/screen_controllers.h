#pragma once

#include "engine/controls/button.h"
#include "engine/controls/text_field.h"

// The behaviours of the three screens that the main one opens.
namespace plume::zuno::demo {

/// Leads back to the main screen.
class BackController : public Component {
public:
    Ref<Button> backBtn;

private:
    void OnStart() override;
};

/// Lists the global leaderboard, and sends a typed score.
class LeaderboardController : public Component {
public:
    Ref<Label> list;
    Ref<TextField> scoreInput;

    void UpdateScore();
    void Reload();

private:
    void OnStart() override { StartRoutine(LoadOnceLoggedIn()); }
    Routine LoadOnceLoggedIn();
};

/// Schedules one notification for ten seconds from now.
class SendNotificationController : public Component {
public:
    Ref<Label> idText;

private:
    void OnStart() override { StartRoutine(SendNotification()); }
    Routine SendNotification();
};

/// Shows ads through the ad manager, and the total play time that goes on counting during them.
class TestAdsController : public Component {
public:
    Ref<Label> timeText;

    void ShowInterstitial();
    void ShowVideoAds();

private:
    void OnStart() override { StartRoutine(ShowPlayTime()); }
    Routine ShowPlayTime();
};

}  // namespace plume::zuno::demo
