#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plume {

struct DestroyCardTexture {
    void operator()(SDL_Texture* texture) const;
};
using CardTexture = std::unique_ptr<SDL_Texture, DestroyCardTexture>;

/// A texture let go, and given back to the system over the next frames.
struct Leaving {
    CardTexture texture;
    size_t bytes = 0;
};

/// What a frame may still send to the card, which the driver copies while the frame waits.
class UploadAllowance {
public:
    /// What a frame sends to the card at most for pages that come back in the background. A driver without a graphics
    /// card copies a megabyte in one to three milliseconds, while the frame waits.
    static constexpr size_t kBytesPerFrame = size_t{3} << 20;

    /// At the start of a frame.
    void Renew() { bytes_ = kBytesPerFrame; }
    /// Takes that much, for a copy or for fresh memory on the card; a frame that has sent nothing yet may take more.
    /// False, taking nothing, when the frame cannot.
    bool Spend(size_t bytes);
    /// Puts the rows of `pixels` from `row` on at `level` of the texture, as many as this frame may still send to the
    /// card; true once every row is there.
    bool PutRows(SDL_Texture& texture, int level, const Bitmap& pixels, int& row);

private:
    size_t bytes_ = 0;
};

}  // namespace plume

/// The graphics card's pages, and the calls of its own that SDL does not offer, for mipmaps.
namespace plume::card {

/// Looks up the card's own calls for the newest renderer: the library that holds them is let go with the last window,
/// and may come back elsewhere in memory with the next.
void LookUpCalls();
CardTexture NewPage(SDL_Renderer& card, int width, int height);
CardTexture NewTarget(SDL_Renderer& card, Vec2 size);
Vec2 OutputSize(SDL_Renderer& card);
/// The pixels of what the card draws to, from the top left.
Bitmap Read(SDL_Renderer& card, Vec2 size);

/// Sends the card the `changed` rows of the pixels, or all of them where it is not known which changed.
void SendRows(SDL_Texture& texture, const Bitmap& pixels, std::optional<RowSpan> changed);
/// Whether the card's own calls can reach the texture; false where there are none.
bool CanReach(SDL_Texture& texture);
/// Has the driver make the mipmaps, from what the card holds: for a texture whose pixels change as it is drawn.
void MakeMipmaps(SDL_Texture& texture);
/// Has the driver move the texture to fresh memory with room for these mipmaps, as costly as making it anew.
void MakeRoomForMipmaps(SDL_Texture& texture, const std::vector<Bitmap>& mipmaps);
/// Has the card sample a texture's mipmaps, once every level is there.
void SampleMipmaps(SDL_Texture& texture);

}  // namespace plume::card
