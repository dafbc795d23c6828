/*
 * Lays out the full-screen ad and the banner for one of three advertisers. The card's parts listen
 * to the signals of its AdCard: progress moves the bar, and the end swaps the countdown for a
 * button that closes the ad. The animations run on real time, because the game's time is stopped
 * while a card is shown.
 */
#include <array>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "stand_ins/ads/ad_card.h"
#include "widgets/kit.h"

namespace plume {
namespace {

/// A shop of the neighbourhood.
struct Advertiser {
    // The stem of two text keys: ad_jam leads to ad_jam_name and ad_jam_slogan.
    std::string_view textKey;
    std::string_view owner;
    Color colour;
    Color shade;
    std::array<std::string_view, 2> wares;

    Text Name() const { return Localized(std::string(textKey) + "_name"); }
    Text Slogan() const { return Localized(std::string(textKey) + "_slogan"); }
};

constexpr std::array<Advertiser, 3> kAdvertisers{{
    {"ad_jam", "portrait_grandma_happy", Color::Hex(0xF2788F), Color::Hex(0x9C2F4B), {"treat_strawberry", "ui_heart"}},
    {"ad_builder", "portrait_builder", Color::Hex(0x4FA8E8), Color::Hex(0x17609F), {"ui_hammer", "ui_brush"}},
    {"ad_bakery", "portrait_chef_happy", Color::Hex(0x52BFA6), Color::Hex(0x1D7463), {"treat_croissant", "treat_cake"}},
}};

constexpr std::array<Vec2, 6> kWarePlaces{{{-400, 330}, {400, 300}, {-440, 40}, {445, 10}, {-380, -220}, {385, -240}}};
constexpr float kBannerHeight = 150;
constexpr float kFadeInSeconds = 0.2f;

const Advertiser& AdvertiserOf(int turn) {
    // The remainder brings the turn into the table: turn 4 gives 4 % 3 = 1, which is the builder.
    return kAdvertisers.at(static_cast<size_t>(turn) % kAdvertisers.size());
}

Node& AddAdMark(Node& parent, Vec2 size) {
    return ui::AddChip(parent, Localized("ad_mark"), size);
}

void AddFloatingWares(Node& poster, const Advertiser& advertiser) {
    for (size_t i = 0; i < kWarePlaces.size(); ++i) {
        // The places go left, right, row by row. The formula gives 0, 1, 1, 0, 0, 1, so the two
        // wares alternate across each row and down each side.
        Node& ware = ui::AddImage(poster, advertiser.wares.at((i + i / 2) % 2)).Sized(136).At(kWarePlaces.at(i));
        // From 1.1 seconds for the first to 1.75 for the last, so the wares do not bob in step.
        const float beat = 1.1f + 0.13f * static_cast<float>(i);
        ware.rotation = i % 2 == 0 ? 14 : -14;
        tween::Move(ware, ware.position + Vec2{0, 34}, beat).Eased(Ease::InOutSine).Yoyo().RealTime();
        tween::Rotate(ware, -ware.rotation, 1.7f * beat).Eased(Ease::InOutSine).Yoyo().RealTime();
    }
}

void AddPoster(Node& card, const Advertiser& advertiser) {
    Node& poster = card.AddChild("Poster").At(0, 60).Scaled(0.8f);
    // OutBack overshoots: the poster grows from 0.8 to a little over full size and settles at 1.
    tween::Scale(poster, 1, 0.5f).Eased(Ease::OutBack).RealTime();
    ui::AddShine(poster, 1700, kWhite.WithAlpha(0.6f)).At(0, 60);
    AddFloatingWares(poster, advertiser);
    poster.AddChild("Owner").At(0, -310).Scaled(1.35f).Add<Skeleton>(advertiser.owner, "idle").onRealTime = true;
    ui::AddLabel(poster, advertiser.Name(), ui::kOutlined.Size(104).Outlined(advertiser.shade), {940, 250}).At(0, 560);
    Node& plate = ui::AddImage(poster, "panel").Sized(900, 250).At(0, -400);
    ui::AddLabel(plate, advertiser.Slogan(), ui::kHeading, {780, 160}).At(0, 4);
}

void AddCountdown(AdCard& card, bool isRewarded) {
    Node& waiting = card.node().AddChild("Countdown").Anchor(anchor::kBottom).At(0, 230);
    const auto bar = ui::AddProgressBar(waiting, {760, 60}, "bar_fill_orange").At(0, -50);
    bar->SetShare(0);
    const auto left = ui::AddLabel(waiting, "", ui::kOutlined.Size(48), {900, 70}).At(0, 35);
    // Runs once a frame, so the text is set just when the whole second changes. The count on show
    // starts at -1, which no real count equals, so the first one gets through.
    card.onProgress.Connect(card, [&card, bar, left, isRewarded, shown = -1](float seconds) mutable {
        // With 2 of 5 seconds left, the share is 1 - 2 / 5 = 0.6.
        bar->SetShare(1 - seconds / card.seconds);
        // Rounded up, so 2.1 seconds left reads as 3, and 0 does not show before the end.
        const int whole = static_cast<int>(std::ceil(seconds));
        if (std::exchange(shown, whole) == whole) return;
        left->SetText(Localized(isRewarded ? "ad_reward_in" : "ad_ends_in", whole));
    });

    const ui::ButtonLook look{.text = Localized(isRewarded ? "ad_collect" : "ad_continue"),
                              .icon = isRewarded ? "ui_gift" : "",
                              .size = {640, 160}};
    Node& finish = ui::AddButton(card.node(), "FinishAd", look)
                       .Anchor(anchor::kBottom)
                       .At(0, 220)
                       .OnClick(card, &AdCard::Close)
                       .Hidden();
    // Both nodes are children of the card's own node, so the references last as long as the card
    // that emits the signal.
    card.onFinished.Connect(card, [&waiting, &finish] {
        waiting.SetActive(false);
        finish.SetActive(true);
        ui::PlaySound("sfx_task_can_done");
    });
}

}  // namespace

AdCard& BuildAdCard(Node& parent, int turn, float seconds, bool isRewarded) {
    const Advertiser& advertiser = AdvertiserOf(turn);
    Node& root = ui::AddFill(parent, advertiser.colour).Named(isRewarded ? "RewardedVideoAd" : "InterstitialAd");
    root.sortingOrder = ui::order::kOutside;
    // Keeps taps on the ad from reaching the game beneath it.
    root.catchesTouch = true;
    root.alpha = 0;
    tween::Fade(root, 1, kFadeInSeconds).RealTime();

    auto& card = root.Add<AdCard>();
    card.seconds = seconds;
    AddPoster(root, advertiser);
    AddCountdown(card, isRewarded);
    AddAdMark(root, {190, 64}).Anchor(anchor::kTopLeft).At(140, -110);
    // Can be pressed from the start. Closing early emits onClosed without onFinished, so a
    // listener that pays on onFinished pays nothing.
    ui::AddSpriteButton(root, "CloseAd", "button_close")
        .Anchor(anchor::kTopRight)
        .At(-100, -110)
        .OnClick(card, &AdCard::Close);
    return card;
}

// Adds no AdCard and no signals: the caller gets the bare node, to show, hide and destroy.
Node& BuildAdBanner(Node& parent, int turn) {
    const Advertiser& advertiser = AdvertiserOf(turn);
    Node& banner =
        ui::AddFill(parent, advertiser.colour).Named("BannerAd").StretchAcross(anchor::kBottom, kBannerHeight);
    banner.sortingOrder = ui::order::kBanner;
    banner.catchesTouch = true;
    ui::AddFill(banner, advertiser.shade).StretchAcross(anchor::kTop, 6);
    ui::AddImage(banner, "disc").Sized(124).At(-440, -3).Tinted(ui::kCream);
    ui::AddImage(banner, advertiser.wares.front()).Sized(96).At(-440, -3);
    const TextStyle style = ui::kOutlined.Outlined(advertiser.shade).Aligned(Align::Left).OneLine();
    ui::AddLabel(banner, advertiser.Name(), style.Size(50), {720, 62}).At(10, 25);
    ui::AddLabel(banner, advertiser.Slogan(), style.Size(34), {860, 46}).At(80, -34);
    AddAdMark(banner, {130, 44}).Anchor(anchor::kTopRight).At(-78, -40);
    return banner;
}

}  // namespace plume
