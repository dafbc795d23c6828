#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/graphics/batches.h"
#include "engine/graphics/card.h"
#include "engine/graphics/mipmaps.h"
#include "engine/graphics/page_decoder.h"
#include "engine/graphics/page_detail.h"

namespace plume {

/// A texture as the card holds it.
struct HeldPage {
    Lifetime source;
    CardTexture texture;
    /// Of the source, which sprites count in; the card may hold fewer pixels.
    Vec2 size;
    Vec2 storedSize;
    int levelsLeftOut = 0;
    bool hasMipmaps = false;
    /// Drawn below half of the size it is held at, since it was put on the card.
    bool isDrawnSmall = false;
    /// Its file could not be read, or read again to make it at another detail: it stays as it is while it is held,
    /// without mipmaps that it does not have yet.
    bool isUnreadable = false;
    size_t bytes = 0;
    int revision = 0;
    int64_t lastDrawn = 0;
    /// Put on the card only to read sprites from, such as those of grey copies, and let go at the frame's end.
    bool isOnlyRead = false;
    SpareMipmaps spare;
};

/// Keeps the pages on the card: which are held, at which detail, what a frame may send there, and what is let go.
class Residency {
public:
    explicit Residency(SDL_Renderer& card);
    Residency(const Residency&) = delete;
    Residency& operator=(const Residency&) = delete;
    ~Residency();

    /// Before the frame is painted.
    void StartFrame();
    /// The page that the batch draws from, put on the card; null where below the loading overlay it is not there yet,
    /// and is decoded in the background.
    const HeldPage* ToDraw(const Batches::Batch& batch, bool isCovered);
    /// Puts the texture on the card at once, if it is not there already; `batch` is what draws from it. A page read
    /// from its file that is there at another detail than it is now wanted at is drawn as it is, and made anew in the
    /// background.
    HeldPage& Hold(const Texture& texture, const Batches::Batch* batch = nullptr);
    /// True once the texture is on the card, kept there as if drawn; a page read from its file counts while it is there
    /// at another detail than it is now wanted at, and is made anew meanwhile. One that is slow to make is decoded in
    /// the background meanwhile, and put on the card over later frames, so that no frame waits for it.
    bool Warm(const Texture& texture);
    /// On the card to be drawn from: a page read from its file may be there at another detail than it is now wanted at.
    bool IsHeld(const Texture& texture) const;
    HeldPage* Find(const Texture& texture);
    const std::map<const Texture*, HeldPage>& Held() const { return held_; }
    /// How many times the texture is halved on the card.
    int LevelsLeftOut(const Texture& texture) const;
    /// Brought to the card only to read a sprite from, the page is let go at the end of the frame, unless it draws it.
    void HoldOnlyToRead(const Texture& texture);
    /// Once a scene has taken the place of another, lets go of what this frame does not draw.
    void LetGoOfThePreviousScene(std::span<const Batches::Batch> batches);
    /// Lets go of what nothing draws any more.
    void DropUnused();
    Mipmaps& GetMipmaps() { return mipmaps_; }
    /// What the card holds for the textures, their mipmaps included.
    size_t Bytes() const;

private:
    /// On the card as it is now wanted.
    bool IsOnCard(const Texture& texture) const;
    /// Puts a page decoded in the background on the card, a strip at a time; true once it is all there.
    bool PutDecodedOnCard(const Texture& texture);
    /// Holds a page that is all on the card in place of what the texture held before.
    void HoldFilled(const Texture& texture, PageDecoder::Filled filled);
    size_t HeldBytes() const;
    /// Puts the texture among those to be given back over the next frames.
    std::map<const Texture*, HeldPage>::iterator LetGo(std::map<const Texture*, HeldPage>::iterator entry);
    void LetGoWhere(const std::function<bool(const Texture*, const HeldPage&)>& shouldGo);
    void FreeSomeOfWhatWasLetGo();

    SDL_Renderer& card_;
    int64_t frame_ = 0;
    Lifetime activeScene_;
    bool isNewScene_ = false;
    std::map<const Texture*, HeldPage> held_;
    PageDetail detail_{frame_};
    UploadAllowance allowance_;
    /// Let go, and given back a few a frame, for the system takes its time over memory given back.
    std::vector<Leaving> leaving_;
    PageDecoder decoder_;
    Mipmaps mipmaps_{*this, decoder_, allowance_, frame_};
};

}  // namespace plume
