#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/graphics/batches.h"

namespace plume {

class PageDecoder;
class Residency;
class UploadAllowance;
struct HeldPage;

/// Each half the size of the one before, down to a single pixel, as the card wants them.
std::vector<Bitmap> MipmapsOf(const Bitmap& pixels);

/// Mipmaps made for a page that is drawn small, until they are on the card.
struct SpareMipmaps {
    std::vector<Bitmap> levels;
    int64_t madeFrame = 0;
    /// How far they are on the card: whether the card has made room for them, the next level, and how many of its rows.
    bool hasRoom = false;
    int level = 0;
    int rows = 0;

    void Drop() {
        levels.clear();
        hasRoom = false;
        level = rows = 0;
    }
};

/// Gives the pages that are drawn below half of the size they are held at their mipmaps, made in the background or
/// from the pixels at hand, and put on the card a strip at a time.
class Mipmaps {
public:
    Mipmaps(Residency& residency, PageDecoder& decoder, UploadAllowance& allowance, const int64_t& frame)
        : residency_(residency), decoder_(decoder), allowance_(allowance), frame_(frame) {}

    /// Gives each page awaiting its mipmaps what this frame can of them.
    void GiveAwaited();
    /// Gives a texture its mipmaps from the next frame on, once it is drawn below half of the size it is held at.
    void AskFor(const Texture& texture, HeldPage& page, const Batches::Batch& batch);
    bool IsAwaited(const Texture& texture) const;
    /// Pages drawn small while they were last held get their mipmaps with them when they come back.
    bool WasDrawnSmall(const Texture& texture) const;
    /// Makes again the mipmaps of a texture whose pixels were just sent to the card, `isNew` there, where it has them,
    /// and drops them where it should not.
    void Remake(const Texture& texture, HeldPage& page, bool isNew);
    /// Holds the mipmaps that a page just put on the card is to be given: those `made` with it in the background, or,
    /// where `batch` draws it small, those made now from the pixels at hand.
    void Plan(const Texture& texture, HeldPage& page, const Batches::Batch* batch, const Bitmap& pixels,
              std::vector<Bitmap> made);
    /// A page put on the card from the background, with the mipmaps made with it.
    void Filled(const Texture& texture, HeldPage& page, std::vector<Bitmap> made);
    /// A page that was not drawn small while it was held comes back without its mipmaps.
    void LetGo(const Texture* texture, const HeldPage& page);
    /// Nor are the pixels kept for mipmaps that nothing has asked for.
    void DropUnasked(std::map<const Texture*, HeldPage>& held);
    /// The page of grey copies, which has its mipmaps from the frame after it is made, and keeps them as it grows.
    void GiveEarly(const Texture& page) { earlyPage_ = &page; }

private:
    /// Gives a page on the card its mipmaps; true once it has them.
    bool Give(const Texture& texture, HeldPage& page);
    /// Takes the mipmaps that the background made for a page on the card, or starts making them; true once taken.
    bool TakeMade(const Texture& texture, HeldPage& page);
    /// Makes room on the card for the spare mipmaps, in a frame, and puts them there over the next; true once there.
    bool PutOnCard(HeldPage& page);

    Residency& residency_;
    PageDecoder& decoder_;
    UploadAllowance& allowance_;
    const int64_t& frame_;
    /// Drawn small, and given their mipmaps over the next frames.
    std::vector<const Texture*> awaiting_;
    /// Pages drawn small while they were last held, whose mipmaps are made with them when they come back.
    std::map<const Texture*, Lifetime> drawnSmall_;
    const Texture* earlyPage_ = nullptr;
};

}  // namespace plume
