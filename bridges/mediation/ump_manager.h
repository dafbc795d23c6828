#pragma once

#include <optional>

#include "engine/core/single_instance.h"

namespace plume {

/// The consent step: once for each launch it lets the consent service ask the player if it must, with the game's time
/// standing still, and then starts the ad network if ads may be requested.
class UMPManager : public SingleInstance<UMPManager> {
public:
    /// Asks the service to treat the test devices as if they were in the European Economic Area.
    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;

    void InitUMP(Action callback, Action pauseFunc, Action resumeFunc);
    void Init();
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    void PauseGame() const;
    void ResumeGame() const;

private:
    void OnRegistration() override;
    void OnStart() override;
    void Finish() const;

    Action _callback;
    Action _pauseFunc;
    Action _resumeFunc;
};

/// The request for permission to track, which this platform does not have: nothing is asked, so nothing is allowed.
class ATTPermissionRequest : public Component {
public:
    static bool IsUserAllowAdsConsent() { return false; }
};

}  // namespace plume
