#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/card.h"

namespace plume {

/// A page decoded in the background for something that has not come after all waits this long to be put on the card.
inline constexpr int64_t kFramesDecodedPagesWait = 10;

/// Decodes pages on another thread, one at a time and already reduced, and puts them on the card a strip at a time.
class PageDecoder {
public:
    /// Pixels made in the background, already reduced as the page is to be held.
    struct Decoded {
        Bitmap pixels;
        /// Before it was reduced.
        Vec2 size;
        int levelsLeftOut = 0;
        /// None for a page drawn only as large as it is.
        std::vector<Bitmap> mipmaps;
        /// What stands in for a page whose file could not be read.
        bool isUnread = false;
    };
    /// A page all on the card, and what it was made of.
    struct Filled {
        CardTexture texture;
        Decoded made;
    };
    enum class Progress {
        /// Later frames put the rest on the card.
        Going,
        /// Not wanted as it was made: for mipmaps, for a texture gone since, or at another detail.
        Dropped,
        /// Its file could not be read again, for a page that the card holds at another detail.
        Unreadable,
        Filled,
    };

    /// `isOnCard` says whether the card holds a texture as it is now wanted; `frame` counts the frames.
    PageDecoder(SDL_Renderer& card, const int64_t& frame, std::function<bool(const Texture&)> isOnCard);

    bool IsIdle() const { return decoding_.empty(); }
    /// Whether the background has made the texture's pixels or mipmaps, and not yet handed them over.
    bool IsDone(const Texture& texture) const;
    /// Decodes the texture's pixels on another thread, reduces them by `levels`, and makes their mipmaps if
    /// `wantsMipmaps`; `isForMipmaps` for a page that is on the card already, of which only the mipmaps are kept.
    void Start(const Texture& texture, std::function<Bitmap()> work, int levels, bool wantsMipmaps, bool isForMipmaps);
    /// What the background has made for the texture, if it has; empty pixels otherwise.
    Decoded Take(const Texture& texture);
    /// The mipmaps that the background has made for a page on the card, once it has.
    std::optional<std::vector<Bitmap>> TakeMipmaps(const Texture& texture);
    /// Puts the page that the background has made for the texture on the card, as far as this frame's allowance goes.
    /// `isHeld` that the card holds it at another detail; `levelsLeftOut` how it is wanted now.
    Progress PutOnCard(const Texture& texture, bool isHeld, int levelsLeftOut, UploadAllowance& allowance);
    /// The page that `PutOnCard` has filled.
    Filled TakeFilled(const Texture& texture);
    /// What was decoded for a screen that has not come after all is not kept for it.
    void DropStale(std::vector<Leaving>& leaving);
    /// What the card holds for pages that are not all there yet.
    size_t FillingBytes() const;

private:
    struct Decoding {
        Lifetime source;
        std::shared_ptr<Decoded> made;
        bool isDone = false;
        /// Since it was made, or last asked for.
        int64_t doneFrame = 0;
        /// Made for a page that is on the card, for its mipmaps alone.
        bool isForMipmaps = false;
        /// The page, as far as it is on the card.
        CardTexture filling;
        int rowsOnCard = 0;
    };

    SDL_Renderer& card_;
    const int64_t& frame_;
    std::function<bool(const Texture&)> isOnCard_;
    std::map<const Texture*, Decoding> decoding_;
    /// Owns the background jobs, whose results are not delivered once the decoder is gone.
    Object jobs_;
};

}  // namespace plume
