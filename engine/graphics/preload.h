#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/text/text_layout.h"

namespace plume {
class Node;
}

/// Decoding an atlas page, or rendering a screenful of new letters, takes longer than a frame. A screen that must open
/// at once asks for both while a scene loads, and the frames that are drawn next do the work: the letters at the next,
/// the pages in the background. Without a window, none is.
namespace plume::preload {

/// Pages held with their lifetimes, for a page may be a picture that goes while it is asked for.
using Pages = std::vector<std::pair<Lifetime, const Texture*>>;
void AddOnce(Pages& pages, const Texture& page);

/// The atlas page that holds this sprite.
void PageOf(std::string_view sprite);
void Letters(std::string_view text, const TextStyle& style);
/// Asks for the pages that the pictures under `node` are drawn from; true once every one of them is on the card, so
/// that what opens can wait for them without holding up a frame. Always true without a window.
bool Warm(const Node& node);
/// The pages that the pictures under `node` are drawn from, as `Warm` counts them.
std::vector<const Texture*> PagesOf(const Node& node);

/// While a loading overlay covers the scene below it, and until the overlay is gone or `Uncover`, what that scene
/// draws from pages not on the card is left out of the frame and its pages are decoded in the background; the overlay
/// lifts once `IsCoveredSceneDrawn`.
void CoverWith(const Object& overlay);
void Uncover();
bool IsCovered();
/// Whether the last frame drew everything, nothing being left out for its pages.
bool IsCoveredSceneDrawn();
/// For the renderer: that the frame it drew left something out.
void LeftOut();

/// Whether what opens can wait for its pages: only while frames are drawn one after another, as a window does, and not
/// while the game moves on without them.
bool CanWait();

/// Half a second, the longest that what opens waits for its pages before it comes with those that have come.
inline constexpr int kMostFramesToWaitForPages = 30;

/// Waits as `Until` does, while frames are drawn and for `kMostFramesToWaitForPages` at most, until `isWarm`, which
/// asks for the pages of what is to open, finds them on the card.
template <class Condition>
Routine UntilWarm(Condition isWarm) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys such captures twice inside co_await: capture `this`, or locals by reference");
    for (int frame = 1; frame < kMostFramesToWaitForPages && CanWait() && !isWarm(); ++frame) co_await NextFrame();
}

/// For the renderer: renders the letters that were asked for, and hands over the pages.
std::vector<const Texture*> Fulfil();
/// For the renderer: how `Warm` learns whether a texture is on the card; null when there is no window.
void SetCard(std::function<bool(const Texture&)> isOnCard);

}  // namespace plume::preload
