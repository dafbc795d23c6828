#include "engine/graphics/grey_copies.h"

#include "engine/graphics/preload.h"
#include "engine/graphics/residency.h"

namespace plume {
namespace {

constexpr int kPageWidth = 2048;
/// A screen's grey copies take about 150 rows of the page, and the restaurant's with its offers about 450.
constexpr int kPageFirstHeight = 256;
constexpr int kPageHeight = 1024;

/// A light grey, so that what is greyed out looks faded rather than dirty.
void Desaturate(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        uint8_t* pixel = &bitmap.bytes[i];
        const int brightness = (pixel[0] * 77 + pixel[1] * 151 + pixel[2] * 28) >> 8;
        pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>((brightness * 5 + pixel[3]) / 6);
    }
}

}  // namespace

void GreyCopies::StartAfreshIfFull() {
    if (page_ && page_->IsFull()) {
        page_->Clear();
        copies_.clear();
    }
}

// Sprites live in their atlases and glyph pages, well beyond the frame that asks for a grey copy.
const Sprite& GreyCopies::Of(const Sprite& sprite) {
    // Only baked sprites are sure to stay where they are, and the same.
    if (sprite.texture->Revision() != 0) return sprite;  // NOLINT(bugprone-return-const-ref-from-parameter)
    if (const auto made = copies_.find(&sprite); made != copies_.end()) return made->second;
    // Below the loading overlay, a page that is not on the card is decoded in the background rather than read now:
    // the sprite is left out as its page is, and greyed once the page is there.
    const Texture& page = *sprite.texture;
    if (preload::IsCovered() && preload::CanWait() && page.IsReadFromFile() && !residency_.IsHeld(page) &&
        !residency_.Warm(page)) {
        preload::LeftOut();
        return sprite;  // NOLINT(bugprone-return-const-ref-from-parameter)
    }
    if (!page_) {
        page_ = std::make_unique<PatchPage>(kPageWidth, kPageFirstHeight, kPageHeight, true);
        residency_.GetMipmaps().GiveEarly(*page_);
    }
    Bitmap pixels = read_(sprite);
    Desaturate(pixels);
    Sprite& copy = copies_[&sprite] = sprite;
    if (const std::optional<Rect> place = page_->Add(pixels)) {
        copy.texture = page_.get();
        copy.pixels = *place;
    }
    return copy;
}

void GreyCopies::Expect(const Sprite& sprite) {
    const Texture& page = *sprite.texture;
    if (page.Revision() != 0 || copies_.contains(&sprite)) return;
    if (residency_.IsHeld(page)) {
        Of(sprite);
        return;
    }
    // Brought to the card only for the copy, the page is let go at the end of the frame that makes it, unless the frame
    // draws it too.
    if (residency_.Warm(page)) {
        Of(sprite);
        residency_.HoldOnlyToRead(page);
    }
}

}  // namespace plume
