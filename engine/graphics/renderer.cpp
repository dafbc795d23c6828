/*
 * Turns the stage into draw calls in `Prepare` and sends them through SDL in `Submit`, which has
 * to follow it. The calls point into the batches and at the held textures, so they serve only
 * until the next `Prepare` clears the batches. Sprites can also be read back from the card, which
 * the grey copies do through a callback.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/text/glyphs.h"

namespace plume {
namespace {

int Whole(float value) {
    return static_cast<int>(value);
}

}  // namespace

Renderer::Renderer(SDL_Renderer& card)
    : card_(card),
      residency_(card),
      greyCopies_(residency_, [this](const Sprite& sprite) { return ReadSprite(sprite); }),
      painter_(
          batches_, [this](const Sprite& sprite) -> const Sprite& { return greyCopies_.Of(sprite); },
          // What may scroll into view is decoded in the background beforehand, and greyed once it is on the card.
          [this](const Sprite& sprite, bool isGrey) {
              if (isGrey) {
                  greyCopies_.Expect(sprite);
              } else {
                  residency_.Warm(*sprite.texture);
              }
          }) {}

void Renderer::Prepare() {
    residency_.StartFrame();
    glyphs::StartAfreshIfFull();
    greyCopies_.StartAfreshIfFull();
    for (const Texture* page : preload::Fulfil()) preload::AddOnce(awaitingWarmth_, *page);
    // `Warm` is asked again each frame, for it starts a decode only when none is running. Liveness
    // is tested first because the pointer of a page that has gone would dangle.
    std::erase_if(awaitingWarmth_,
                  [this](const auto& wanted) { return !wanted.first.IsAlive() || residency_.Warm(*wanted.second); });
    batches_.Clear();
    painter_.PaintStage();
    const std::span<Batches::Batch> batches = batches_.Finish();
    residency_.LetGoOfThePreviousScene(batches);
    MakeDrawCalls(batches);
    // What is let go here is freed by a later `StartFrame`, so its textures last through `Submit`.
    residency_.DropUnused();
}

void Renderer::MakeDrawCalls(std::span<Batches::Batch> batches) {
    drawCalls_.clear();
    const bool isCovered = preload::IsCovered() && preload::CanWait();
    for (Batches::Batch& batch : batches) {
        const HeldPage* page = residency_.ToDraw(batch, isCovered);
        if (page == nullptr) continue;
        // Texels count in the full-size page, even when it is stored at half detail: texel 256 of
        // 1024 becomes 0.25 either way.
        const Vec2 perTexel{1 / page->size.x, 1 / page->size.y};
        for (Vertex& vertex : batch.vertices) vertex.texel = vertex.texel * perTexel;
        drawCalls_.push_back({page->texture.get(), &batch});
    }
}

void Renderer::Submit() {
    const bool isReduced = screen::Size() != card::OutputSize(card_);
    if (isReduced) {
        // The target is made again only when the wanted size has changed.
        if (std::exchange(reducedSize_, screen::Size()) != screen::Size()) {
            reducedScreen_ = card::NewTarget(card_, reducedSize_);
        }
        SDL_SetRenderTarget(&card_, reducedScreen_.get());
    }
    SDL_SetRenderDrawColor(&card_, 0x3A, 0x22, 0x12, 0xFF);
    SDL_RenderClear(&card_);
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, texel) == offsetof(SDL_Vertex, tex_coord));
    for (const auto& [texture, batch] : drawCalls_) {
        SDL_RenderGeometry(&card_, texture, reinterpret_cast<const SDL_Vertex*>(batch->vertices.data()),
                           static_cast<int>(batch->vertices.size()), batch->indices.data(),
                           static_cast<int>(batch->indices.size()));
    }
    if (isReduced) {
        SDL_SetRenderTarget(&card_, nullptr);
        // With both rectangles null, the reduced picture is stretched over the whole display.
        SDL_RenderCopy(&card_, reducedScreen_.get(), nullptr, nullptr);
    }
}

Bitmap Renderer::ReadScreen() const {
    Bitmap shot = card::Read(card_, card::OutputSize(card_));
    // Opacity is the fourth byte of each pixel, at 3, 7, 11 and so on.
    for (size_t opacity = 3; opacity < shot.bytes.size(); opacity += 4) shot.bytes[opacity] = 255;
    return shot;
}

std::vector<Renderer::TextureUse> Renderer::DrawnTextures() const {
    std::vector<TextureUse> drawn;
    for (const auto& [texture, page] : residency_.Held()) {
        const bool isDrawn =
            std::ranges::any_of(drawCalls_, [&](const DrawCall& call) { return call.texture == page.texture.get(); });
        if (isDrawn) drawn.push_back({texture, page.bytes});
    }
    return drawn;
}

Bitmap Renderer::ReadSprite(const Sprite& sprite) {
    const Vec2 size = sprite.pixels.Size();
    // Asked before `Hold`, which puts the page on the card. A page brought in just for reading is
    // marked, and `DropUnused` lets it go unless it is drawn or warmed first.
    const bool wasOnCard = residency_.IsHeld(*sprite.texture);
    HeldPage& page = residency_.Hold(*sprite.texture);
    page.isOnlyRead = page.isOnlyRead || !wasOnCard;
    const CardTexture target = card::NewTarget(card_, size);
    // A page stored at reduced detail is read in its stored pixels: with 512 stored of 1024 the
    // share is 0.5, and a sprite at 200 is read from 100, then scaled back up to its full size.
    const Vec2 share{page.storedSize.x / page.size.x, page.storedSize.y / page.size.y};
    const Vec2 corner = sprite.pixels.min * share;
    const Vec2 stored = size * share;
    const SDL_Rect source{Whole(corner.x), Whole(corner.y), Whole(stored.x), Whole(stored.y)};
    SDL_SetRenderTarget(&card_, target.get());
    SDL_SetRenderDrawColor(&card_, 0, 0, 0, 0);
    SDL_RenderClear(&card_);
    SDL_RenderCopy(&card_, page.texture.get(), &source, nullptr);
    Bitmap pixels = card::Read(card_, size);
    SDL_SetRenderTarget(&card_, nullptr);
    return pixels;
}

}  // namespace plume
