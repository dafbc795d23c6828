#include "engine/graphics/page_detail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace plume {
namespace {

/// Where even a sprite drawn at its full size has two texture pixels for each pixel of the screen, the card samples
/// only the mipmaps of its page: the finest level would take three quarters of the memory and never be seen.
constexpr int kMostLevelsLeftOut = 3;
/// A page held below its full detail that the screen shows larger than that for longer than an animation's overshoot,
/// as a camera that comes closer does, is made again in the background as fine as it is shown. It goes back to the
/// detail of the screen once nothing has shown it larger for as long as an unseen texture is kept.
constexpr int64_t kFramesShownLarger = 30;
/// A texture pixel spread over a tenth more than a screen pixel is not worth a page four times the size.
constexpr float kLeastTexelsPerPixel = 1 / 1.1f;

}  // namespace

int PageDetail::LevelsTheScreenLeavesOut(const Texture& texture) {
    const float zoom = screen::PixelsPerCanvasPixel();
    if (!texture.WantsMipmaps() || texture.Density() <= 0 || zoom <= 0) return 0;
    int levels = 0;
    for (float texelsPerPixel = texture.Density() / zoom; texelsPerPixel >= 2 && levels < kMostLevelsLeftOut;
         texelsPerPixel /= 2) {
        ++levels;
    }
    return levels;
}

int PageDetail::LevelsLeftOut(const Texture& texture) const {
    const int forTheScreen = LevelsTheScreenLeavesOut(texture);
    const auto found = shownLarger_.find(&texture);
    if (found == shownLarger_.end() || !found->second.source.Is(texture) || !IsLasting(found->second)) {
        return forTheScreen;
    }
    return std::min(forTheScreen, found->second.levelsLeftOut);
}

bool PageDetail::IsLasting(const ShownLarger& larger) const {
    return frame_ - larger.since >= kFramesShownLarger;
}

void PageDetail::NoteShown(const Texture& texture, const Batches::Batch& batch) {
    const int forTheScreen = LevelsTheScreenLeavesOut(texture);
    if (forTheScreen == 0 || !texture.IsReadFromFile()) return;
    // The batch's texture pixels are those of the page at its full size; each level left out halves them.
    int shown = forTheScreen;
    while (shown > 0 && std::ldexp(batch.finestShown, -shown) < kLeastTexelsPerPixel) --shown;
    if (shown == forTheScreen) return;
    ShownLarger& larger = shownLarger_[&texture];
    const bool goesOn = larger.source.Is(texture) && (IsLasting(larger) || larger.lastShown >= frame_ - 1);
    if (!goesOn) larger = {.source = texture, .levelsLeftOut = shown, .since = frame_};
    larger.levelsLeftOut = std::min(larger.levelsLeftOut, shown);
    larger.lastShown = frame_;
}

void PageDetail::DropUnshown(int64_t idleFrames) {
    std::erase_if(shownLarger_, [this, idleFrames](const auto& entry) {
        const ShownLarger& larger = entry.second;
        const int64_t unshown = frame_ - larger.lastShown;
        return !larger.source.IsAlive() || unshown > idleFrames || (!IsLasting(larger) && unshown > 0);
    });
}

}  // namespace plume
