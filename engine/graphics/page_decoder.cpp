#include "engine/graphics/page_decoder.h"

#include <malloc.h>

#include "engine/core/background.h"
#include "engine/graphics/mipmaps.h"

namespace plume {
namespace {

constexpr int kOwnMapping = 256 << 10;

}  // namespace

PageDecoder::PageDecoder(SDL_Renderer& card, const int64_t& frame, std::function<bool(const Texture&)> isOnCard)
    : card_(card), frame_(frame), isOnCard_(std::move(isOnCard)) {
    // A decoded page and its mipmaps are megabytes each, and live for a moment: the allocator would keep what they
    // freed in its heap for good, and raise its own threshold so that the next ones stay there too. Given their own
    // mappings, they go back to the system as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
}

bool PageDecoder::IsDone(const Texture& texture) const {
    const auto found = decoding_.find(&texture);
    return found != decoding_.end() && found->second.isDone;
}

void PageDecoder::Start(const Texture& texture, std::function<Bitmap()> work, int levels, bool wantsMipmaps,
                        bool isForMipmaps) {
    Decoding& decoding =
        decoding_[&texture] = {.source = texture, .made = std::make_shared<Decoded>(), .isForMipmaps = isForMipmaps};
    RunInBackground(
        jobs_,
        [made = decoding.made, work = std::move(work), levels, wantsMipmaps, isForMipmaps] {
            made->pixels = work();
            made->size = {static_cast<float>(made->pixels.width), static_cast<float>(made->pixels.height)};
            if (made->pixels.width == 0) return;
            for (; made->levelsLeftOut < levels; ++made->levelsLeftOut) made->pixels = made->pixels.Halved();
            if (wantsMipmaps) made->mipmaps = MipmapsOf(made->pixels);
            if (isForMipmaps) made->pixels = {};
        },
        [this, key = &texture, made = decoding.made, isForMipmaps] {
            const auto job = decoding_.find(key);
            if (job == decoding_.end() || job->second.made != made) return;
            // Drawn in the meantime, and made then; or let go in the meantime, and wanting no mipmaps.
            if (!job->second.source.IsAlive() || isOnCard_(*key) != isForMipmaps) {
                decoding_.erase(job);
                return;
            }
            job->second.isDone = true;
            job->second.doneFrame = frame_;
        });
}

PageDecoder::Decoded PageDecoder::Take(const Texture& texture) {
    const auto found = decoding_.find(&texture);
    if (found == decoding_.end() || !found->second.isDone || found->second.isForMipmaps) return {};
    Decoded made = found->second.source.Is(texture) ? std::move(*found->second.made) : Decoded();
    decoding_.erase(found);
    return made;
}

std::optional<std::vector<Bitmap>> PageDecoder::TakeMipmaps(const Texture& texture) {
    const auto job = decoding_.find(&texture);
    const bool isMade =
        job != decoding_.end() && job->second.isDone && job->second.isForMipmaps && job->second.source.Is(texture);
    if (!isMade) return std::nullopt;
    std::vector<Bitmap> mipmaps = std::move(job->second.made->mipmaps);
    decoding_.erase(job);
    return mipmaps;
}

PageDecoder::Progress PageDecoder::PutOnCard(const Texture& texture, bool isHeld, int levelsLeftOut,
                                             UploadAllowance& allowance) {
    const auto found = decoding_.find(&texture);
    Decoding& decoding = found->second;
    decoding.doneFrame = frame_;
    // Made while the page was on the card, for mipmaps it no longer needs; or for a texture gone since.
    if (decoding.isForMipmaps || !decoding.source.Is(texture)) {
        decoding_.erase(found);
        return Progress::Dropped;
    }
    Decoded& made = *decoding.made;
    if (made.pixels.width == 0) {
        // A page on the card that was to be made at another detail stays as it is held for as long as it is held, if
        // its file can no longer be read.
        if (isHeld) {
            decoding_.erase(found);
            return Progress::Unreadable;
        }
        // One that was not is drawn as nothing, and reported, without reading its file again while it is held: not
        // for another detail, nor for mipmaps.
        made.pixels = texture.InPlaceOfUnread();
        made.isUnread = true;
        made.size = {static_cast<float>(made.pixels.width), static_cast<float>(made.pixels.height)};
        made.levelsLeftOut = levelsLeftOut;
        made.mipmaps.clear();
    }
    // Now wanted at another detail, it is made again.
    if (made.levelsLeftOut != levelsLeftOut) {
        decoding_.erase(found);
        return Progress::Dropped;
    }
    if (!decoding.filling) {
        if (!allowance.Spend(made.pixels.bytes.size())) return Progress::Going;
        decoding.filling = card::NewPage(card_, made.pixels.width, made.pixels.height);
    }
    if (!allowance.PutRows(*decoding.filling, 0, made.pixels, decoding.rowsOnCard)) return Progress::Going;
    return Progress::Filled;
}

PageDecoder::Filled PageDecoder::TakeFilled(const Texture& texture) {
    const auto found = decoding_.find(&texture);
    Filled filled{.texture = std::move(found->second.filling), .made = std::move(*found->second.made)};
    decoding_.erase(found);
    return filled;
}

void PageDecoder::DropStale(std::vector<Leaving>& leaving) {
    for (auto entry = decoding_.begin(); entry != decoding_.end();) {
        Decoding& decoding = entry->second;
        const bool isStale = decoding.isDone && frame_ - decoding.doneFrame > kFramesDecodedPagesWait;
        if (decoding.source.IsAlive() && !isStale) {
            ++entry;
            continue;
        }
        if (decoding.filling) leaving.push_back({std::move(decoding.filling), decoding.made->pixels.bytes.size()});
        entry = decoding_.erase(entry);
    }
}

size_t PageDecoder::FillingBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, decoding] : decoding_) {
        if (decoding.filling) bytes += decoding.made->pixels.bytes.size();
    }
    return bytes;
}

}  // namespace plume
