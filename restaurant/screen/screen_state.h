#pragma once

#include "engine/core/state_machine.h"
#include "foundation/messaging/message.h"

namespace plume {

/// A state of the restaurant's interface, whose bottom controls make room for the ad banner.
class ScreenState : public State, public IMessageHandle {
public:
    std::vector<Ref<Node>> bottomRegions;

    void OnBannerAdsStateChange(bool bannerState) const;
    void Handle(const Message& message) override;

protected:
    /// The heights of the bottom controls.
    ScreenState(float withoutBanner, float withBanner) : withoutBanner_(withoutBanner), withBanner_(withBanner) {}

    virtual void OnEnter() = 0;
    /// Not called when the whole scene goes, where nobody is left to tell.
    virtual void OnLeave() = 0;

private:
    void OnEnable() final;
    void OnDisable() final;

    float withoutBanner_;
    float withBanner_;
};

}  // namespace plume
