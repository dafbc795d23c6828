#pragma once

#include <vector>

#include "engine/graphics/grey_copies.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/preload.h"
#include "engine/graphics/residency.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plume {

/// Paints the stage into batches and hands them to the graphics card, asking for the pages that they draw from.
class Renderer {
public:
    /// One draw call of the last frame.
    struct DrawCall {
        SDL_Texture* texture;
        const Batches::Batch* batch;
    };
    struct TextureUse {
        const Texture* texture;
        size_t bytes;
    };

    explicit Renderer(SDL_Renderer& card);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The game's share of drawing a frame: walks the stage and makes the batches.
    void Prepare();
    /// Sends the prepared batches to the card.
    void Submit();
    /// What `Submit` drew, before it is presented.
    Bitmap ReadScreen() const;
    Bitmap ReadSprite(const Sprite& sprite);

    const std::vector<DrawCall>& DrawCalls() const { return drawCalls_; }
    /// What the card holds for the textures, their mipmaps included.
    size_t TextureBytes() const { return residency_.Bytes(); }
    /// The textures that the last frame drew from, and what the card holds for each.
    std::vector<TextureUse> DrawnTextures() const;
    /// True once the texture is on the card (`Residency::Warm`).
    bool Warm(const Texture& texture) { return residency_.Warm(texture); }

private:
    /// The draw calls of the frame's batches; below the loading overlay a page that is not on the card is left out.
    void MakeDrawCalls(std::span<Batches::Batch> batches);

    SDL_Renderer& card_;
    Residency residency_;
    GreyCopies greyCopies_;
    Batches batches_;
    Painter painter_;
    std::vector<DrawCall> drawCalls_;
    /// Drawn to in place of a display that has more pixels than the game wants.
    CardTexture reducedScreen_;
    Vec2 reducedSize_;
    /// Asked for while a scene loads, until they are on the card.
    preload::Pages awaitingWarmth_;
};

}  // namespace plume
