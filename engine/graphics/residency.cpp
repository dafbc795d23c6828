#include "engine/graphics/residency.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/graphics/preload.h"

namespace plume {
namespace {

/// Beyond this, the textures that were drawn longest ago are let go before their time, as long as they have not been
/// drawn for a second: one that comes and goes with an animation is not made again and again.
constexpr size_t kTextureBudget = size_t{128} << 20;
constexpr int64_t kRecentFrames = 60;
/// A texture that nothing has drawn for three seconds at 60 frames a second is let go as well, and made again from its
/// source when it is next drawn. A scene's pages are drawn under the loading overlay that covers it, and so are ready
/// when the overlay lifts.
constexpr int64_t kIdleFrames = 180;
/// What a frame gives back at most of the textures let go, unless it is a single one: the system takes about half a
/// millisecond for each megabyte.
constexpr size_t kBytesFreedPerFrame = size_t{8} << 20;

/// The pixels of a texture that the background has not made. A page read from its file that cannot be read gives what
/// is drawn in its place, and is `isUnread`: it is drawn as nothing and reported, and not read again while it is held.
const Bitmap& PixelsReadNow(const Texture& texture, Bitmap& scratch, bool& isUnread) {
    if (!texture.IsReadFromFile()) return texture.Pixels(scratch);
    scratch = texture.PixelsInBackground()();
    isUnread = scratch.width == 0;
    if (isUnread) scratch = texture.InPlaceOfUnread();
    return scratch;
}

}  // namespace

Residency::Residency(SDL_Renderer& card)
    : card_(card), decoder_(card, frame_, [this](const Texture& texture) { return IsOnCard(texture); }) {
    card::LookUpCalls();
    preload::SetCard([this](const Texture& texture) { return IsHeld(texture); });
}

Residency::~Residency() {
    preload::SetCard(nullptr);
}

void Residency::StartFrame() {
    ++frame_;
    allowance_.Renew();
    FreeSomeOfWhatWasLetGo();
    mipmaps_.GiveAwaited();
    isNewScene_ = !activeScene_.Is(scenes::Active());
    activeScene_ = scenes::Active();
}

const HeldPage* Residency::ToDraw(const Batches::Batch& batch, bool isCovered) {
    const Texture& texture = *batch.texture;
    // Below the overlay nothing is seen: a page is not waited for there, but decoded in the background.
    if (isCovered && !IsHeld(texture) && texture.IsReadFromFile() && !Warm(texture)) {
        preload::LeftOut();
        return nullptr;
    }
    HeldPage& page = Hold(texture, &batch);
    page.isOnlyRead = false;
    detail_.NoteShown(texture, batch);
    mipmaps_.AskFor(texture, page, batch);
    // Nor does the overlay lift on a page drawn small before its mipmaps are there.
    if (isCovered && mipmaps_.IsAwaited(texture) && texture.IsReadFromFile()) preload::LeftOut();
    return &page;
}

HeldPage& Residency::Hold(const Texture& texture, const Batches::Batch* batch) {
    HeldPage& page = held_[&texture];
    page.lastDrawn = frame_;
    const int levelsLeftOut = LevelsLeftOut(texture);
    const bool isCurrent = page.source.Is(texture) && page.revision == texture.Revision();
    if (isCurrent && page.levelsLeftOut == levelsLeftOut) return page;
    // Wanted at another detail, a page read from its file is drawn as it is held until the background has made it
    // anew.
    if (isCurrent && page.texture && texture.IsReadFromFile()) {
        Warm(texture);
        return page;
    }

    PageDecoder::Decoded decoded = decoder_.Take(texture);
    const bool isDecoded = decoded.pixels.width > 0 && decoded.levelsLeftOut <= levelsLeftOut;
    Bitmap scratch = isDecoded ? std::move(decoded.pixels) : Bitmap();
    bool isUnread = false;
    const Bitmap* pixels = isDecoded ? &scratch : &PixelsReadNow(texture, scratch, isUnread);
    const Vec2 size =
        isDecoded ? decoded.size : Vec2{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    const bool hasMipmaps = isDecoded && decoded.levelsLeftOut == levelsLeftOut && !decoded.mipmaps.empty();
    Bitmap reduced;
    for (int level = isDecoded ? decoded.levelsLeftOut : 0; level < levelsLeftOut; ++level) {
        reduced = pixels->Halved();
        pixels = &reduced;
        scratch = {};
    }
    const Vec2 storedSize{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    const bool isNew = !page.source.Is(texture) || page.storedSize != storedSize;
    if (isNew) {
        page.texture.reset();  // before its successor, so that the card never holds both
        page.texture = card::NewPage(card_, pixels->width, pixels->height);
    }
    // A page that is filled as the game runs sends the card only the rows that it has written since.
    const bool isAdded = !isNew && !isDecoded && levelsLeftOut == 0 && page.levelsLeftOut == 0;
    card::SendRows(*page.texture, *pixels, isAdded ? texture.RowsChangedSince(page.revision) : std::nullopt);
    mipmaps_.Remake(texture, page, isNew);
    page.source = texture;
    page.size = size;
    page.storedSize = storedSize;
    page.levelsLeftOut = levelsLeftOut;
    page.bytes = page.hasMipmaps ? pixels->bytes.size() * 4 / 3 : pixels->bytes.size();
    page.revision = texture.Revision();
    page.isUnreadable = isUnread;
    mipmaps_.Plan(texture, page, batch, *pixels, hasMipmaps ? std::move(decoded.mipmaps) : std::vector<Bitmap>());
    return page;
}

bool Residency::Warm(const Texture& texture) {
    const bool isHeld = IsHeld(texture);
    if (isHeld) {
        HeldPage& page = held_[&texture];
        page.lastDrawn = frame_;
        page.isOnlyRead = false;
        if (page.levelsLeftOut == LevelsLeftOut(texture)) return true;
    }
    // Held at another detail, it is drawn as it is while it is made anew.
    std::function<Bitmap()> work = texture.PixelsInBackground();
    if (!work) {
        Hold(texture);
        return true;
    }
    if (decoder_.IsDone(texture)) return PutDecodedOnCard(texture) || isHeld;
    // One at a time, so that what is decoded for a moment never adds up to more than a page.
    if (decoder_.IsIdle()) {
        decoder_.Start(texture, std::move(work), LevelsLeftOut(texture), mipmaps_.WasDrawnSmall(texture), false);
    }
    return isHeld;
}

bool Residency::IsHeld(const Texture& texture) const {
    const auto found = held_.find(&texture);
    return found != held_.end() && found->second.source.Is(texture) && found->second.revision == texture.Revision() &&
           found->second.texture && (texture.IsReadFromFile() || found->second.levelsLeftOut == LevelsLeftOut(texture));
}

bool Residency::IsOnCard(const Texture& texture) const {
    const auto found = held_.find(&texture);
    return found != held_.end() && found->second.source.Is(texture) && found->second.revision == texture.Revision() &&
           found->second.levelsLeftOut == LevelsLeftOut(texture);
}

HeldPage* Residency::Find(const Texture& texture) {
    const auto found = held_.find(&texture);
    return found == held_.end() ? nullptr : &found->second;
}

int Residency::LevelsLeftOut(const Texture& texture) const {
    if (const auto held = held_.find(&texture);
        held != held_.end() && held->second.isUnreadable && held->second.source.Is(texture)) {
        return held->second.levelsLeftOut;
    }
    return detail_.LevelsLeftOut(texture);
}

void Residency::HoldOnlyToRead(const Texture& texture) {
    held_[&texture].isOnlyRead = true;
}

bool Residency::PutDecodedOnCard(const Texture& texture) {
    const auto held = held_.find(&texture);
    const bool isHeld = held != held_.end() && held->second.source.Is(texture) && held->second.texture;
    switch (decoder_.PutOnCard(texture, isHeld, LevelsLeftOut(texture), allowance_)) {
        case PageDecoder::Progress::Going:
        case PageDecoder::Progress::Dropped: return false;
        case PageDecoder::Progress::Unreadable: held->second.isUnreadable = true; return true;
        case PageDecoder::Progress::Filled: HoldFilled(texture, decoder_.TakeFilled(texture)); return true;
    }
    return false;
}

void Residency::HoldFilled(const Texture& texture, PageDecoder::Filled filled) {
    const PageDecoder::Decoded& made = filled.made;
    HeldPage& page = held_[&texture];
    // What it held before may still be drawn from in this frame.
    if (page.texture) leaving_.push_back({std::move(page.texture), page.bytes});
    page = {};
    page.source = texture;
    page.texture = std::move(filled.texture);
    page.size = made.size;
    page.storedSize = {static_cast<float>(made.pixels.width), static_cast<float>(made.pixels.height)};
    page.levelsLeftOut = made.levelsLeftOut;
    page.bytes = made.pixels.bytes.size();
    page.revision = texture.Revision();
    page.lastDrawn = frame_;
    page.isUnreadable = made.isUnread;
    mipmaps_.Filled(texture, page, std::move(filled.made.mipmaps));
}

size_t Residency::HeldBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, page] : held_) bytes += page.bytes;
    return bytes;
}

size_t Residency::Bytes() const {
    size_t bytes = HeldBytes() + decoder_.FillingBytes();
    for (const Leaving& left : leaving_) bytes += left.bytes;
    return bytes;
}

void Residency::DropUnused() {
    decoder_.DropStale(leaving_);
    LetGoWhere([this](const Texture* /*texture*/, const HeldPage& page) {
        return !page.source.IsAlive() || page.isOnlyRead || frame_ - page.lastDrawn > kIdleFrames;
    });
    mipmaps_.DropUnasked(held_);
    // Shown larger no longer, or only for a moment.
    detail_.DropUnshown(kIdleFrames);
    while (!held_.empty() && HeldBytes() > kTextureBudget) {
        const auto oldest =
            std::ranges::min_element(held_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (frame_ - oldest->second.lastDrawn < kRecentFrames) return;
        LetGo(oldest);
    }
}

// The scene that was left is gone by the frame that first draws the one taking its place: its pages are let go
// before the new scene's are made, rather than held beside them for seconds.
void Residency::LetGoOfThePreviousScene(std::span<const Batches::Batch> batches) {
    if (!isNewScene_) return;
    const auto keep = [this](const Texture* page) {
        if (const auto found = held_.find(page); found != held_.end()) found->second.lastDrawn = frame_;
    };
    for (const Batches::Batch& batch : batches) keep(batch.texture);
    // Nor what the new scene shows and has not drawn yet, such as what its overlay covers: it would only come back.
    for (const Texture* page : preload::PagesOf(scenes::Active())) keep(page);
    // What is not read from a file stays, as long as it lives: the pages of letters and of grey copies serve every
    // scene, and would only be made again at once.
    LetGoWhere([this](const Texture* texture, const HeldPage& page) {
        return page.lastDrawn < frame_ && page.source.IsAlive() && texture->IsReadFromFile();
    });
}

std::map<const Texture*, HeldPage>::iterator Residency::LetGo(std::map<const Texture*, HeldPage>::iterator entry) {
    mipmaps_.LetGo(entry->first, entry->second);
    if (entry->second.texture) leaving_.push_back({std::move(entry->second.texture), entry->second.bytes});
    return held_.erase(entry);
}

void Residency::LetGoWhere(const std::function<bool(const Texture*, const HeldPage&)>& shouldGo) {
    for (auto entry = held_.begin(); entry != held_.end();) {
        entry = shouldGo(entry->first, entry->second) ? LetGo(entry) : std::next(entry);
    }
}

void Residency::FreeSomeOfWhatWasLetGo() {
    size_t freed = 0;
    auto next = leaving_.begin();
    for (; next != leaving_.end() && (freed == 0 || freed + next->bytes <= kBytesFreedPerFrame); ++next) {
        freed += next->bytes;
    }
    leaving_.erase(leaving_.begin(), next);
}

}  // namespace plume
