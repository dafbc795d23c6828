/*
 * Picks a source for each full-screen ad, either an outside adapter or the in-house controller.
 * Adapters are gathered from the node's children at start. For a show, the server names the
 * preferred kind of source and the other kind is the fallback, while an in-house miss also starts
 * a load. One subclass keeps a single instance alive across scenes.
 */
#include "game_services/ads/zuno_ad_manager.h"

#include "game_services/ads/ad_inhouse_controller.h"
#include "game_services/core/zuno_core.h"

namespace plume::zuno {
namespace {

// Pointers to the virtual checks let `OutHouse` and `InHouse` serve both kinds of ad.
constexpr auto kVideoReady = &IAdsInterface::IsVideoRewardAdsReady;
constexpr auto kInterstitialReady = &IAdsInterface::IsInterstitialAdsReady;

// Copies the action, because the ad may end long after the caller's reference is gone, and ties it
// to the owner's lifetime.
Action Owned(const Object& owner, const Action& action) {
    return owner.WhileAlive([action] { Notify(action); });
}

}  // namespace

void ZunoAdManager::OnStart() {
    adOutHouseController_.clear();
    for (IAdsInterface* adapter : node().GetAllInChildren<IAdsInterface>()) {
        // The in-house controller may also sit among the children; it is left out because it is
        // tried separately.
        if (dynamic_cast<AdInhouseController*>(adapter) == nullptr) adOutHouseController_.emplace_back(adapter);
    }
}

IAdsInterface* ZunoAdManager::OutHouse(IsReady isReady) const {
    for (const Ref<IAdsInterface>& adapter : adOutHouseController_) {
        // The first ready adapter in the list wins; one destroyed since the start is skipped.
        if (adapter && (*adapter.*isReady)()) return adapter.Get();
    }
    return nullptr;
}

IAdsInterface* ZunoAdManager::InHouse(IsReady isReady) const {
    IAdsInterface* inHouse = adInhouseController.Get();
    return inHouse != nullptr && (inHouse->*isReady)() ? inHouse : nullptr;
}

bool ZunoAdManager::IsRewardVideoAdsReady() const {
    return OutHouse(kVideoReady) != nullptr || InHouse(kVideoReady) != nullptr;
}

bool ZunoAdManager::IsInterstitialReady() const {
    return OutHouse(kInterstitialReady) != nullptr || InHouse(kInterstitialReady) != nullptr;
}

void ZunoAdManager::ShowVideoAds(const Object& owner, const Action& onUserEarnedReward, const Action& onAdClosed) {
    const auto show = [onReward = Owned(owner, onUserEarnedReward),
                       onClosed = Owned(owner, onAdClosed)](IAdsInterface* source) {
        if (source != nullptr) source->ShowVideoAds(onReward, onClosed);
        return source != nullptr;
    };
    // With no in-house source there is nothing to choose between, so the server is not asked.
    if (!adInhouseController) {
        show(OutHouse(kVideoReady));
        return;
    }
    // If in-house is preferred: own ad, else start a load and try outside. Otherwise: outside,
    // then own, and if both miss, just a load for next time.
    const auto serve = [this, show](AdSourceType preferred) {
        const bool prefersOwn = preferred == AdSourceType::InHouse;
        if (!prefersOwn && show(OutHouse(kVideoReady))) return;
        if (show(InHouse(kVideoReady))) return;
        // Checked again, since the answer arrives later and the controller may be gone by then.
        if (adInhouseController) adInhouseController->LoadRewardedVideo();
        if (prefersOwn) show(OutHouse(kVideoReady));
    };
    // The request is tied to the manager and the callback to the owner, as `serve` uses the one
    // and answers to the other.
    ZunoAds::GetAdSource(*this, ZunoAdsStore::VideoType(), owner.WhileAlive(serve));
}

void ZunoAdManager::ShowInterstitial(const Object& owner, const Action& onShowCompleted, const Action& onAdClosed) {
    const auto show = [onShown = Owned(owner, onShowCompleted),
                       onClosed = Owned(owner, onAdClosed)](IAdsInterface* source) {
        if (source == nullptr) return false;
        source->ShowInterstitial(onClosed);
        // Runs as soon as the source has been told to show, not when the ad closes.
        onShown();
        return true;
    };
    if (!adInhouseController) {
        show(OutHouse(kInterstitialReady));
        return;
    }
    const auto serve = [this, show](AdSourceType preferred) {
        const bool prefersOwn = preferred == AdSourceType::InHouse;
        if (!prefersOwn) {
            if (show(OutHouse(kInterstitialReady))) return;
            ZunoCore::Instance().LogWarning("No Ads OutHouse");
        }
        if (show(InHouse(kInterstitialReady))) return;
        if (!prefersOwn) ZunoCore::Instance().LogWarning("No Ads Inhouse");
        if (adInhouseController) adInhouseController->LoadInterstitial();
        if (prefersOwn) show(OutHouse(kInterstitialReady));
    };
    ZunoAds::GetAdSource(*this, ZunoAdsStore::InterstitialType(), owner.WhileAlive(serve));
}

CustomAdsController& CustomAdsController::Instance() {
    // Valid only after an instance has started, because the shared reference is filled in by
    // `OnStart`.
    return *Shared<Ref<CustomAdsController>>();
}

void CustomAdsController::OnStart() {
    ZunoAdManager::OnStart();
    auto& instance = Shared<Ref<CustomAdsController>>();
    // A later copy, such as one from a scene loaded again, removes its own node and leaves the
    // first in charge.
    if (instance) return node().Destroy();
    instance = this;
    // Moved under the persistent node so that a change of scene does not destroy it.
    if (node().Parent() != &scenes::Persistent()) node().SetParent(scenes::Persistent());
}

}  // namespace plume::zuno
