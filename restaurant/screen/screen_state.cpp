/*
 * Keeps the bottom controls of a screen clear of the ad banner, and turns enabling and disabling
 * into OnEnter and OnLeave for the derived states.
 */
#include "restaurant/screen/screen_state.h"

#include "bridges/ads_controller.h"
#include "foundation/messaging/message_manager.h"

namespace plume {

void ScreenState::OnEnable() {
    // Banner changes are missed while disabled, so the present state is read first.
    OnBannerAdsStateChange(Ads().IsBannerShowwed());
    Bus().AddSubcriber(LarkMessageType::OnBannerStateChange, *this);
    OnEnter();
}

void ScreenState::OnDisable() {
    if (auto* bus = MessageManager::TryInstance()) bus->RemoveSubcriber(LarkMessageType::OnBannerStateChange, *this);
    // A node that is still active was not switched off itself, so the scene is going.
    if (!node().IsActive()) OnLeave();
}

void ScreenState::Handle(const Message& message) {
    if (message.type == LarkMessageType::OnBannerStateChange) OnBannerAdsStateChange(message.Get<bool>());
}

void ScreenState::OnBannerAdsStateChange(bool bannerState) const {
    for (const Ref<Node>& region : bottomRegions) region->position.y = bannerState ? withBanner_ : withoutBanner_;
}

}  // namespace plume
