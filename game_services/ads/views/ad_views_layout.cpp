#include "game_services/ads/views/full_screen_ads.h"
#include "game_services/ads/views/zuno_ads_icon.h"
#include "widgets/buttons.h"
#include "widgets/indicators.h"

namespace plume::zuno {
namespace {

constexpr Color kBackdrop = Color::Hex(0x140B05);
constexpr Vec2 kCorner{-100, -130};

Node& AddBackdrop(Node& parent, std::string name) {
    Node& view = ui::AddFill(parent, kBackdrop).Named(std::move(name));
    view.sortingOrder = ui::order::kOutside;
    view.catchesTouch = true;
    return view;
}

/// The countdown and the close button take turns in one corner.
template <class Ad>
void AddCorners(Ad& ad) {
    Node& view = ad.node();
    ui::AddChip(view, Localized("zuno_ad"), {150, 60}).Anchor(anchor::kTopLeft).At(115, kCorner.y);
    ui::AddImage(view, "disc").Sized(104).Tinted(ui::kDim).Anchor(anchor::kTopRight).At(kCorner);
    ad.countDownCircle = ui::AddImage(view, "ring").Sized(104).Anchor(anchor::kTopRight).At(kCorner);
    ad.countDownCircle->fill = Image::Fill::Radial;
    ad.countDownText = ui::AddLabel(ad.countDownCircle->node(), "", ui::kHeading.Colored(kWhite).Size(44), {72, 64})
                           .Named("CountDown");
    ad.closeBtn = ui::AddSpriteButton(view, "OnClickClose", "button_close")
                      .Sized(120)
                      .Anchor(anchor::kTopRight)
                      .At(kCorner)
                      .OnClick(ad, &Ad::OnClickClose)
                      .Hidden();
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
    Node& screen = view.AddChild("Video").Stretch();
    screen.Add<Image>();
    ad.videoPlayer = screen.Add<VideoPlayer>();
    ad.videoPlayer->largestSize = pixels;
    ad.videoPlayer->loops = true;
    ad.installBtn = ui::AddButton(view, "OnClickAds", {.text = Localized("zuno_install"), .size = {520, 150}})
                        .Anchor(anchor::kBottom)
                        .At(0, 220)
                        .OnClick(ad, &FullScreenAd::OnClickAds)
                        .Hidden();
    AddCorners(ad);
    return view;
}

ZunoAdsIcon& AddAdsIcon(Node& parent) {
    auto& icon = parent.AddChild("ZunoAdsIcon").Sized(200, 200).Add<ZunoAdsIcon>();
    Node& frame = ui::AddImage(icon.node(), "card").Stretch().Named("OnClickAds").Hidden();
    ui::MakeButton(frame).OnClick(icon, &ZunoAdsIcon::OnClickAds);
    icon.iconBackground = frame;
    icon.adsImage = frame.AddChild("AdsImage").Stretch(Insets::All(26)).Add<Image>();
    ui::AddChip(frame, Localized("zuno_ad"), {110, 48}).Anchor(anchor::kBottom).At(0, 10);
    return icon;
}

}  // namespace plume::zuno
