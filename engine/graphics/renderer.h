#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plume {

/// Paints the stage into batches and hands them to the graphics card, where it keeps the textures in use.
class Renderer {
public:
    /// One draw call of the last frame.
    struct DrawCall {
        SDL_Texture* texture;
        const Batches::Batch* batch;
    };

    explicit Renderer(SDL_Renderer& card);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// The game's share of drawing a frame: walks the stage and makes the batches.
    void Prepare();
    /// Sends the prepared batches to the card.
    void Submit();
    /// What `Submit` drew, before it is presented.
    Bitmap ReadScreen() const;
    Bitmap ReadSprite(const Sprite& sprite);

    const std::vector<DrawCall>& DrawCalls() const { return drawCalls_; }
    /// What the card holds for the textures, their reduced copies included.
    size_t TextureBytes() const;
    struct TextureUse {
        const Texture* texture;
        size_t bytes;
    };
    /// The textures that the last frame drew from, and what the card holds for each.
    std::vector<TextureUse> DrawnTextures() const;

    /// True once the texture is on the card, kept there as if drawn. One that is slow to make is decoded in the
    /// background meanwhile, and put on the card by a later frame, one such a frame, so that no frame waits for it.
    bool Warm(const Texture& texture);

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using CardTexture = std::unique_ptr<SDL_Texture, DestroyTexture>;
    struct Upload {
        Lifetime source;
        CardTexture texture;
        /// Of the source, which sprites count in; the card may hold fewer pixels.
        Vec2 size;
        Vec2 storedSize;
        int levelsLeftOut = 0;
        bool hasMipmaps = false;
        size_t bytes = 0;
        int revision = 0;
        int64_t lastDrawn = 0;
        /// Put on the card only to read sprites from, such as those of grey copies, and let go at the frame's end.
        bool isOnlyRead = false;
    };

    /// Pixels made in the background, already reduced as the page is to be held.
    struct Decoded {
        Bitmap pixels;
        /// Before it was reduced.
        Vec2 size;
        int levelsLeftOut = 0;
    };

    Upload& Uploaded(const Texture& texture);
    bool IsOnCard(const Texture& texture) const;
    /// Decodes the texture's pixels on another thread, and reduces them to the detail it is held at.
    void StartDecoding(const Texture& texture, std::function<Bitmap()> work);
    /// What the background has made for the texture, if it has; empty pixels otherwise.
    Decoded TakeDecoded(const Texture& texture);
    /// Gives a texture its reduced copies from the next frame on, once it is drawn below half of the size it is held
    /// at.
    void AskForMipmaps(const Texture& texture, const Upload& upload, const Batches::Batch& batch);
    void DropUnusedTextures();
    /// Once a scene has taken the place of another, lets go of what this frame does not draw.
    void DropThePreviousScene(std::span<const Batches::Batch> batches);
    const Sprite& GreyCopyOf(const Sprite& sprite);
    CardTexture NewTarget(Vec2 size) const;

    SDL_Renderer& card_;
    Batches batches_;
    Painter painter_;
    std::vector<DrawCall> drawCalls_;
    std::map<const Texture*, Upload> uploads_;
    /// Drawn small in the last frame, and given their mipmaps in the next.
    std::vector<const Texture*> awaitingMipmaps_;
    std::unique_ptr<PatchPage> greyPage_;
    std::map<const Sprite*, Sprite> greyCopies_;
    /// Drawn to in place of a display that has more pixels than the game wants.
    CardTexture reducedScreen_;
    Vec2 reducedSize_;
    int64_t frame_ = 0;
    Lifetime activeScene_;
    struct Decoding {
        Lifetime source;
        std::shared_ptr<Decoded> made;
        bool isDone = false;
        int64_t doneFrame = 0;
    };
    std::map<const Texture*, Decoding> decoding_;
    /// Asked for while a scene loads, until they are on the card.
    std::vector<std::pair<Lifetime, const Texture*>> awaitingWarmth_;
    /// Whether this frame has put a warmed texture on the card already.
    bool hasWarmed_ = false;
    /// Owns the background jobs, whose results are not delivered once the renderer is gone.
    Object jobs_;
};

}  // namespace plume
