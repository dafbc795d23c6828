#pragma once

#include "engine/video/video_player.h"
#include "widgets/buttons.h"

/// What a full-screen ad is made of. The countdown and the close button take turns in one corner.
namespace plume::zuno::ad_parts {

/// A dark screen over everything else.
Node& AddBackdrop(Node& parent, std::string name);
/// Says that this is an ad.
void AddAdMark(Node& view);
/// A ring that runs down, and the number in it.
std::pair<Ref<Image>, Ref<Label>> AddCountDown(Node& view);
/// `pixels` is the most that the video is decoded to.
VideoPlayer& AddVideo(Node& view, Vec2 pixels);
/// These two start hidden.
ui::Built<Button> AddCloseButton(Node& view);
ui::Built<ui::GlossyButton> AddInstallButton(Node& view);

}  // namespace plume::zuno::ad_parts
