#include "engine/graphics/mipmaps.h"

#include "engine/data/lists.h"
#include "engine/graphics/page_decoder.h"
#include "engine/graphics/residency.h"

namespace plume {
namespace {

/// Drawn with fewer screen pixels than this for each texture pixel, a texture sparkles without mipmaps.
constexpr float kMipmapShrink = 2;

int Whole(float value) {
    return static_cast<int>(value);
}

/// Whether the batch draws a page, held at `storedSize` of its source's `size`, below half of that.
bool IsDrawnSmall(const Batches::Batch& batch, Vec2 storedSize, Vec2 size) {
    return batch.coarsestShown * storedSize.x / size.x > kMipmapShrink;
}

}  // namespace

std::vector<Bitmap> MipmapsOf(const Bitmap& pixels) {
    std::vector<Bitmap> mipmaps;
    for (const Bitmap* last = &pixels; last->width > 1 || last->height > 1; last = &mipmaps.back()) {
        Bitmap half = last->Halved();
        mipmaps.push_back(std::move(half));
    }
    return mipmaps;
}

void Mipmaps::GiveAwaited() {
    for (const Texture* texture : std::exchange(awaiting_, {})) {
        HeldPage* page = residency_.Find(*texture);
        if (page == nullptr || !page->source.IsAlive() || page->hasMipmaps) continue;
        if (!Give(*texture, *page)) awaiting_.push_back(texture);
    }
}

void Mipmaps::AskFor(const Texture& texture, HeldPage& page, const Batches::Batch& batch) {
    // Nor are they made of a file that could not be read again.
    if (!texture.WantsMipmaps() || page.isUnreadable || !IsDrawnSmall(batch, page.storedSize, page.size)) return;
    page.isDrawnSmall = true;
    if (page.hasMipmaps || Contains(awaiting_, &texture)) return;
    awaiting_.push_back(&texture);
    drawnSmall_.insert_or_assign(&texture, Lifetime(texture));
}

bool Mipmaps::IsAwaited(const Texture& texture) const {
    return Contains(awaiting_, &texture);
}

bool Mipmaps::WasDrawnSmall(const Texture& texture) const {
    const auto found = drawnSmall_.find(&texture);
    return found != drawnSmall_.end() && found->second.Is(texture);
}

void Mipmaps::Remake(const Texture& texture, HeldPage& page, bool isNew) {
    // A new texture is drawn at first without them, and gets them only if it is drawn small. A driver without a
    // graphics card compiles its means of making mipmaps when first asked, and that would hold up the game's first
    // frame by a sixth of a second.
    // A page of grey copies that grows keeps them, for the panel whose copies made it grow may draw them small at once.
    if (isNew && (&texture != earlyPage_ || !page.source.Is(texture))) page.hasMipmaps = false;
    if (page.hasMipmaps) card::MakeMipmaps(*page.texture);
    // Grey copies are made of icons, which panels draw small, and a driver without a graphics card takes a tenth of a
    // second to give a page its first mipmaps: the page has them from the frame after it is made, which is under the
    // loading overlay, rather than from the first frame of a panel that draws it small.
    if (isNew && &texture == earlyPage_) AddOnce(awaiting_, &texture);
}

void Mipmaps::Plan(const Texture& texture, HeldPage& page, const Batches::Batch* batch, const Bitmap& pixels,
                   std::vector<Bitmap> made) {
    page.spare.Drop();
    page.spare.madeFrame = frame_;
    if (!made.empty()) {
        page.spare.levels = std::move(made);
    } else if (texture.IsReadFromFile() && texture.WantsMipmaps() &&
               (WasDrawnSmall(texture) || (batch != nullptr && IsDrawnSmall(*batch, page.storedSize, page.size)))) {
        // The pixels are at hand in a frame that waits for the page anyway, rather than read from the file again.
        page.spare.levels = MipmapsOf(pixels);
    }
    if (texture.IsReadFromFile() && WasDrawnSmall(texture)) AddOnce(awaiting_, &texture);
}

void Mipmaps::Filled(const Texture& texture, HeldPage& page, std::vector<Bitmap> made) {
    page.spare.levels = std::move(made);
    page.spare.madeFrame = frame_;
    if (WasDrawnSmall(texture)) AddOnce(awaiting_, &texture);
}

void Mipmaps::LetGo(const Texture* texture, const HeldPage& page) {
    if (!page.isDrawnSmall) drawnSmall_.erase(texture);
}

void Mipmaps::DropUnasked(std::map<const Texture*, HeldPage>& held) {
    for (auto& [texture, page] : held) {
        if (!page.spare.levels.empty() && frame_ - page.spare.madeFrame > kFramesDecodedPagesWait &&
            !Contains(awaiting_, texture)) {
            page.spare.Drop();
        }
    }
    std::erase_if(drawnSmall_, [](const auto& entry) { return !entry.second.IsAlive(); });
}

bool Mipmaps::Give(const Texture& texture, HeldPage& page) {
    if (!texture.IsReadFromFile()) {
        // Its pixels are at hand and change as it is drawn: the driver makes the mipmaps from what the card holds. That
        // takes it a good part of a frame, which sends nothing else to the card.
        if (!allowance_.Spend(UploadAllowance::kBytesPerFrame)) return false;
        card::MakeMipmaps(*page.texture);
    } else {
        if (page.spare.levels.empty() && !TakeMade(texture, page)) return false;
        const int halfWidth = std::max(Whole(page.storedSize.x) / 2, 1);
        const int halfHeight = std::max(Whole(page.storedSize.y) / 2, 1);
        const std::vector<Bitmap>& levels = page.spare.levels;
        const bool fits = !levels.empty() && levels.front().width == halfWidth && levels.front().height == halfHeight;
        // A file that can no longer be read leaves the page drawn from its finest level, and it is not asked for
        // them again.
        if (!fits || !card::CanReach(*page.texture)) {
            page.spare.Drop();
            page.hasMipmaps = true;
            return true;
        }
        if (!PutOnCard(page)) return false;
    }
    page.hasMipmaps = true;
    // The mipmaps together take a third of what the finest level does.
    page.bytes = page.bytes * 4 / 3;
    return true;
}

bool Mipmaps::TakeMade(const Texture& texture, HeldPage& page) {
    if (std::optional<std::vector<Bitmap>> made = decoder_.TakeMipmaps(texture)) {
        page.spare.levels = std::move(*made);
        return true;
    }
    // Mipmaps at this detail of a page to be made again at another would be thrown away as they came; the page asks
    // for them again once it is made.
    if (decoder_.IsIdle() && page.levelsLeftOut == residency_.LevelsLeftOut(texture)) {
        decoder_.Start(texture, texture.PixelsInBackground(), page.levelsLeftOut, true, true);
    }
    return false;
}

bool Mipmaps::PutOnCard(HeldPage& page) {
    SpareMipmaps& spare = page.spare;
    if (!spare.hasRoom) {
        // The driver moves the page to fresh memory that has room for them, as costly as making it anew.
        if (!allowance_.Spend(page.bytes)) return false;
        card::MakeRoomForMipmaps(*page.texture, spare.levels);
        spare.hasRoom = true;
        return false;
    }
    for (; spare.level < std::ssize(spare.levels); ++spare.level, spare.rows = 0) {
        const Bitmap& mipmap = spare.levels[static_cast<size_t>(spare.level)];
        if (!allowance_.PutRows(*page.texture, spare.level + 1, mipmap, spare.rows)) return false;
    }
    spare.Drop();
    card::SampleMipmaps(*page.texture);
    return true;
}

}  // namespace plume
