/*
 * Builds three hidden faces of the same size on one root and hands them to a `RewardedButton`,
 * which reveals the one that fits.
 */
#include "foundation/ui/ads/video_button_layout.h"

namespace plume {

VideoButton AddVideoButton(Node& parent, std::string name, std::string placement, const Text& text, Vec2 size) {
    Node& root = parent.AddChild("VideoOffer").Sized(size);
    const auto watch = ui::AddButton(root, std::move(name), {ui::Hue::Blue, text, "ui_video", size}).Hidden();
    const auto wait = ui::AddButton(root, "VideoCooldown", {ui::Hue::Grey, "", "ui_clock", size}).Hidden();
    const auto unavailable = ui::AddButton(root, "NoVideo", {ui::Hue::Blue, text, "ui_video", size}).Hidden();
    wait->interactable = false;
    unavailable->SetAvailable(false);

    // Sits on the root and not on a face, since the faces are switched on and off.
    auto& offer = root.Add<RewardedButton>();
    offer.placement = std::move(placement);
    offer.watch = watch;
    offer.wait = wait;
    // The cooldown face starts with an empty text because `Refresh` writes the time left into its
    // label.
    offer.waitTime = wait->label;
    offer.unavailable = unavailable;
    return {ui::Built(offer), watch};
}

}  // namespace plume
