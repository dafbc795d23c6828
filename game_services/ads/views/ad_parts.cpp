/*
 * Supplies the pieces that full-screen ads are put together from. The functions add nodes to the
 * view they are given, and most hand back what the caller must store or bind; timing and clicks
 * are left to the view's component.
 */
#include "game_services/ads/views/ad_parts.h"

#include "widgets/indicators.h"

namespace plume::zuno::ad_parts {
namespace {

constexpr Color kBackdrop = Color::Hex(0x140B05);
// 100 in from the right edge and 130 down from the top. The countdown and the close button share
// it, and the ad mark borrows its height to stay level with them.
constexpr Vec2 kCorner{-100, -130};

}  // namespace

Node& AddBackdrop(Node& parent, std::string name) {
    Node& view = ui::AddFill(parent, kBackdrop).Named(std::move(name));
    view.sortingOrder = ui::order::kOutside;
    // Keeps taps from reaching the screens underneath.
    view.catchesTouch = true;
    return view;
}

void AddAdMark(Node& view) {
    ui::AddChip(view, Localized("zuno_ad"), {170, 60}).Anchor(anchor::kTopLeft).At(115, kCorner.y);
}

std::pair<Ref<Image>, Ref<Label>> AddCountDown(Node& view) {
    ui::AddImage(view, "disc").Sized(104).Tinted(ui::kDim).Anchor(anchor::kTopRight).At(kCorner);
    const auto ring = ui::AddImage(view, "ring").Sized(104).Anchor(anchor::kTopRight).At(kCorner);
    ring->fill = Image::Fill::Radial;
    return {*ring, *ui::AddLabel(ring, "", ui::kHeading.Colored(kWhite).Size(44), {72, 64}).Named("CountDown")};
}

VideoPlayer& AddVideo(Node& view, Vec2 pixels) {
    Node& screen = view.AddChild("Video").Stretch();
    screen.Add<Image>();
    auto& player = screen.Add<VideoPlayer>();
    player.largestSize = pixels;
    // The view stays open until it is closed, which may be longer than the clip.
    player.loops = true;
    return player;
}

ui::Built<Button> AddCloseButton(Node& view) {
    return ui::AddSpriteButton(view, "OnClickClose", "button_close")
        .Sized(120)
        .Anchor(anchor::kTopRight)
        .At(kCorner)
        .Hidden();
}

ui::Built<ui::GlossyButton> AddInstallButton(Node& view) {
    return ui::AddButton(view, "OnClickAds", {.text = Localized("zuno_install"), .size = {520, 150}})
        .Anchor(anchor::kBottom)
        .At(0, 220)
        .Hidden();
}

}  // namespace plume::zuno::ad_parts
