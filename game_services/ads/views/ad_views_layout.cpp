/*
 * Assembles the interstitial, the video ad and the icon ad from shared parts. The component goes
 * onto its node before the parts are made, so that clicks can be bound to it and its references
 * filled in.
 */
#include "game_services/ads/views/ad_parts.h"
#include "game_services/ads/views/full_screen_ads.h"
#include "game_services/ads/views/zuno_ads_icon.h"
#include "widgets/buttons.h"
#include "widgets/indicators.h"

namespace plume::zuno {
namespace {

using namespace ad_parts;

// A template because each ad class declares its own `OnClickClose`, which the base class lacks.
// Called after the other parts, so that the close button is not covered by the full-screen tap
// area.
template <class Ad>
void AddCorners(Ad& ad) {
    AddAdMark(ad.node());
    std::tie(ad.countDownCircle, ad.countDownText) = AddCountDown(ad.node());
    ad.closeBtn = AddCloseButton(ad.node()).OnClick(ad, &Ad::OnClickClose);
}

}  // namespace

Node& BuildInterstitialAd(Node& parent) {
    Node& view = AddBackdrop(parent, "ZunoInterstitialAds");
    auto& ad = view.Add<ZunoInterstitialAds>();
    ad.adsImage = view.AddChild("AdsImage").Stretch().Add<Image>();
    ui::AddTapArea(ad.adsImage->node(), "OnClickAds").OnClick(ad, &FullScreenAd::OnClickAds);
    AddCorners(ad);
    return view;
}

Node& BuildVideoAd(Node& parent, Vec2 pixels) {
    Node& view = AddBackdrop(parent, "ZunoVideoAds");
    auto& ad = view.Add<ZunoVideoAds>();
    ad.videoPlayer = AddVideo(view, pixels);
    ad.installBtn = AddInstallButton(view).OnClick(ad, &FullScreenAd::OnClickAds);
    AddCorners(ad);
    return view;
}

ZunoAdsIcon& AddAdsIcon(Node& parent) {
    auto& icon = parent.AddChild("ZunoAdsIcon").Sized(200, 200).Add<ZunoAdsIcon>();
    // The frame is hidden rather than the icon's own node, whose component still has to wait out
    // its delay and reveal the frame.
    Node& frame = ui::AddImage(icon.node(), "card").Stretch().Named("OnClickAds").Hidden();
    ui::MakeButton(frame).OnClick(icon, &ZunoAdsIcon::OnClickAds);
    icon.iconBackground = frame;
    // Insets of 26 on each side leave a picture of 148 by 148 in the 200 by 200 icon.
    icon.adsImage = frame.AddChild("AdsImage").Stretch(Insets::All(26)).Add<Image>();
    ui::AddChip(frame, Localized("zuno_ad"), {140, 48}).Anchor(anchor::kBottom).At(0, 10);
    return icon;
}

}  // namespace plume::zuno
