#pragma once

#include "engine/text/text_layout.h"

/// Decoding an atlas page, or rendering a screenful of new letters, takes longer than a frame. A screen that must open
/// at once asks for both while a scene loads, and the next frame that is drawn does the work. Without a window, none
/// is.
namespace plume::preload {

/// The atlas page that holds this sprite.
void PageOf(std::string_view sprite);
void Letters(std::string_view text, const TextStyle& style);

/// For the renderer: renders the letters that were asked for, and hands over the pages.
std::vector<const Texture*> Fulfil();

}  // namespace plume::preload
