/*
 * Builds the node trees of the campaign views and fills the references that their controllers use
 * later. Every tap on an ad, whether on its area, the install button or the icon, leads to the
 * shared OnClickAds, while each close button leads to its own view's handler.
 */
#include "bridges/ui/rumo_ad_views.h"
#include "game_services/ads/views/ad_parts.h"
#include "widgets/kit.h"

namespace plume {

using namespace zuno::ad_parts;

Node& RumoInterstitialAds::Build(Node& parent) {
    Node& view = AddBackdrop(parent, "RumoInterstitialAds");
    auto& ad = view.Add<RumoInterstitialAds>();
    ad.adsImage = view.AddChild("AdsImage").Stretch().Add<Image>();
    // The area belongs to the image's node, which OnStart's callback switches off when the picture
    // cannot be loaded.
    ui::AddTapArea(ad.adsImage->node(), "OnClickAds").OnClick(ad, &RumoAdView::OnClickAds);
    AddAdMark(view);
    ad.closeBtn = AddCloseButton(view).OnClick(ad, &RumoInterstitialAds::OnClickClose);
    return view;
}

Node& RumoVideoAds::Build(Node& parent, Vec2 pixels) {
    Node& view = AddBackdrop(parent, "RumoVideoAds");
    auto& ad = view.Add<RumoVideoAds>();
    ad.videoPlayer = AddVideo(view, pixels);
    ui::AddTapArea(view, "OnClickAds").OnClick(ad, &RumoAdView::OnClickAds);
    ad.installBtn = AddInstallButton(view).OnClick(ad, &RumoAdView::OnClickAds);
    AddAdMark(view);
    // The order of the pair matters: circle first, then text.
    std::tie(ad.countDownCircle, ad.countDownText) = AddCountDown(view);
    ad.closeBtn = AddCloseButton(view).OnClick(ad, &RumoVideoAds::OnClickClose);
    return view;
}

Node& RumoAdsIcon::Build(Node& parent) {
    Node& slot = parent.AddChild("RumoAdsIcon").Sized(136, 136);
    auto& icon = slot.Add<RumoAdsIcon>();
    // The button itself is the holder, hidden until ShowIcon reveals it together with the picture
    // and the chip inside.
    icon.holder = ui::MakeButton(ui::AddImage(slot, "card").Stretch().Named("OnClickAds"))
                      .OnClick(icon, &RumoAdView::OnClickAds)
                      .Hidden();
    // An inset of 20 on every side of the 136 slot leaves the picture 96 by 96.
    icon.adsImage = icon.holder->AddChild("AdsImage").Stretch(Insets::All(20)).Add<Image>();
    ui::AddChip(*icon.holder, Localized("zuno_ad"), {140, 48}).Anchor(anchor::kBottom).At(0, 4);
    return slot;
}

}  // namespace plume
