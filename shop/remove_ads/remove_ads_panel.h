#pragma once

#include "bridges/ads_interface.h"
#include "foundation/data/pref_keys.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

/// The two ways out of interstitials and the banner: a video buys some minutes, and the pack buys peace for good.
class RemoveAdsPanel : public PopupController {
public:
    static constexpr std::string_view REMOVE_ADS_TIMESTAMP = pref_key::kRemoveAdsTimeStamp;

    static Node& Build(Node& parent);

    std::string adsName = "remove_interstitial";
    Ref<Label> txtAdsVideoDes;

    void OnClickWatchAds();
    /// Leaves the pop-up flag as it is.
    void OnClickClose() const { popup->Close(); }
    void OnClickCloseNotice() { ClosePopup(); }

private:
    void OnCreate() override;
};

/// Lies over the remove-ads panel in place of the very first interstitial, to say that there will be ads from now on.
class RemoveAdsNoti : public Component, public IRemoveAdsNotice {
public:
    static Node& Build(Node& parent);

    Ref<Node> notiPanel;
    Ref<RemoveAdsPanel> removeAdsPanel;

    void OnContinueShowAds();
    /// Uncovers the panel. What was to follow the interstitial does not happen.
    void OnClickClose() const;
};

}  // namespace plume
