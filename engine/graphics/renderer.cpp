#include "engine/graphics/renderer.h"

#include <SDL.h>
#include <SDL_opengles2.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/core/background.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/data/lists.h"
#include "engine/graphics/preload.h"
#include "engine/text/glyphs.h"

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
/// A page decoded in the background for something that has not come after all waits this long to be put on the card.
constexpr int64_t kFramesDecodedPagesWait = 10;
/// Drawn with fewer screen pixels than this for each texture pixel, a texture sparkles without reduced copies.
constexpr float kMipmapShrink = 2;
constexpr int kOwnMapping = 256 << 10;
constexpr int kGreyPageWidth = 2048;
/// A screen's grey copies take about 150 rows of the page, and the restaurant's with its offers about 450.
constexpr int kGreyPageFirstHeight = 256;
constexpr int kGreyPageHeight = 1024;
constexpr int kMostLevelsLeftOut = 3;

int Whole(float value) {
    return static_cast<int>(value);
}

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// How many texture pixels of the source fall on a screen pixel, at most, in the triangles of the batch.
float LargestShrink(const Batches::Batch& batch) {
    float largest = 0;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const Vertex& first = batch.vertices[static_cast<size_t>(batch.indices[i])];
        const Vertex& second = batch.vertices[static_cast<size_t>(batch.indices[i + 1])];
        const Vertex& third = batch.vertices[static_cast<size_t>(batch.indices[i + 2])];
        const Vec2 p1 = second.position - first.position;
        const Vec2 p2 = third.position - first.position;
        const float area = p1.x * p2.y - p1.y * p2.x;
        if (std::abs(area) < 1e-3f) continue;
        const Vec2 t1 = second.texel - first.texel;
        const Vec2 t2 = third.texel - first.texel;
        // The texels that one pixel to the right, and one pixel down, move over.
        const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / area;
        const Vec2 alongY = (t2 * p1.x - t1 * p2.x) / area;
        largest = std::max({largest, alongX.Length(), alongY.Length()});
    }
    return largest;
}

/// SDL has no mipmaps of its own, and without them an icon drawn at a third of its size sparkles.
void MakeMipmaps(SDL_Texture* texture) {
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto setParameter = reinterpret_cast<PFNGLTEXPARAMETERIPROC>(SDL_GL_GetProcAddress("glTexParameteri"));
    if (generate == nullptr || setParameter == nullptr || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

/// Where even a sprite drawn at its full size has two texture pixels for each pixel of the screen, the card samples
/// only the reduced copies of its page: the finest level would take three quarters of the memory and never be seen.
int LevelsLeftOut(const Texture& texture) {
    const float zoom = screen::PixelsPerCanvasPixel();
    if (!texture.WantsMipmaps() || texture.Density() <= 0 || zoom <= 0) return 0;
    int levels = 0;
    for (float texelsPerPixel = texture.Density() / zoom; texelsPerPixel >= 2 && levels < kMostLevelsLeftOut;
         texelsPerPixel /= 2) {
        ++levels;
    }
    return levels;
}

Bitmap ReadTarget(SDL_Renderer& card, Vec2 size) {
    Bitmap bitmap(Whole(size.x), Whole(size.y));
    const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
    SDL_RenderReadPixels(&card, &area, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), bitmap.width * 4);
    return bitmap;
}

Vec2 OutputSize(SDL_Renderer& card) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&card, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// A light grey, so that what is greyed out looks faded rather than dirty.
void Desaturate(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        uint8_t* pixel = &bitmap.bytes[i];
        const int brightness = (pixel[0] * 77 + pixel[1] * 151 + pixel[2] * 28) >> 8;
        pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>((brightness * 5 + pixel[3]) / 6);
    }
}

}  // namespace

void Renderer::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Renderer& card)
    : card_(card),
      painter_(
          batches_, [this](const Sprite& sprite) -> const Sprite& { return GreyCopyOf(sprite); },
          // What may scroll into view is decoded in the background beforehand.
          [this](const Texture& texture) { Warm(texture); }) {
    // A decoded page and its reduced copies are megabytes each, and live for a moment: the allocator would keep what
    // they freed in its heap for good, and raise its own threshold so that the next ones stay there too. Given their
    // own mappings, they go back to the system as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    preload::SetCard([this](const Texture& texture) { return IsOnCard(texture); });
}

Renderer::~Renderer() {
    preload::SetCard(nullptr);
}

void Renderer::Prepare() {
    ++frame_;
    // One page a frame, for each takes the driver a good part of a frame; and a frame that makes one puts no warmed
    // page on the card as well.
    bool hasMadeMipmaps = false;
    for (const Texture* texture : std::exchange(awaitingMipmaps_, {})) {
        const auto found = uploads_.find(texture);
        if (found == uploads_.end() || !found->second.source.IsAlive() || found->second.hasMipmaps) continue;
        if (std::exchange(hasMadeMipmaps, true)) {
            awaitingMipmaps_.push_back(texture);
            continue;
        }
        Upload& upload = found->second;
        MakeMipmaps(upload.texture.get());
        upload.hasMipmaps = true;
        // The reduced copies together take a third of what the finest level does.
        upload.bytes = upload.bytes * 4 / 3;
    }
    hasWarmed_ = hasMadeMipmaps;
    glyphs::StartAfreshIfFull();
    if (greyPage_ && greyPage_->IsFull()) {
        greyPage_->Clear();
        greyCopies_.clear();
    }
    const bool isNewScene = !activeScene_.Is(scenes::Active());
    activeScene_ = scenes::Active();
    for (const Texture* page : preload::Fulfil()) {
        if (!std::ranges::any_of(awaitingWarmth_, [page](const auto& wanted) { return wanted.second == page; })) {
            awaitingWarmth_.emplace_back(*page, page);
        }
    }
    std::erase_if(awaitingWarmth_,
                  [this](const auto& wanted) { return !wanted.first.IsAlive() || Warm(*wanted.second); });
    batches_.Clear();
    painter_.PaintStage();
    drawCalls_.clear();
    const std::span<Batches::Batch> batches = batches_.Finish();
    if (isNewScene) DropThePreviousScene(batches);
    const bool isCovered = preload::IsCovered() && preload::CanWait();
    for (Batches::Batch& batch : batches) {
        // Below the overlay nothing is seen: a page is not waited for there, but decoded in the background.
        if (isCovered && !IsOnCard(*batch.texture) && batch.texture->PixelsInBackground() && !Warm(*batch.texture)) {
            preload::LeftOut();
            continue;
        }
        Upload& upload = Uploaded(*batch.texture);
        upload.isOnlyRead = false;
        const Vec2 perTexel{1 / upload.size.x, 1 / upload.size.y};
        AskForMipmaps(*batch.texture, upload, batch);
        for (Vertex& vertex : batch.vertices) vertex.texel = vertex.texel * perTexel;
        drawCalls_.push_back({upload.texture.get(), &batch});
    }
    DropUnusedTextures();
}

void Renderer::Submit() {
    const bool isReduced = screen::Size() != OutputSize(card_);
    if (isReduced) {
        if (std::exchange(reducedSize_, screen::Size()) != screen::Size()) reducedScreen_ = NewTarget(reducedSize_);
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
        SDL_RenderCopy(&card_, reducedScreen_.get(), nullptr, nullptr);
    }
}

Bitmap Renderer::ReadScreen() const {
    Bitmap shot = ReadTarget(card_, OutputSize(card_));
    for (size_t opacity = 3; opacity < shot.bytes.size(); opacity += 4) shot.bytes[opacity] = 255;
    return shot;
}

size_t Renderer::TextureBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, upload] : uploads_) bytes += upload.bytes;
    return bytes;
}

std::vector<Renderer::TextureUse> Renderer::DrawnTextures() const {
    std::vector<TextureUse> drawn;
    for (const auto& [texture, upload] : uploads_) {
        const bool isDrawn =
            std::ranges::any_of(drawCalls_, [&](const DrawCall& call) { return call.texture == upload.texture.get(); });
        if (isDrawn) drawn.push_back({texture, upload.bytes});
    }
    return drawn;
}

Renderer::Upload& Renderer::Uploaded(const Texture& texture) {
    Upload& upload = uploads_[&texture];
    upload.lastDrawn = frame_;
    const int levelsLeftOut = LevelsLeftOut(texture);
    const bool isCurrent = upload.source.Is(texture) && upload.revision == texture.Revision();
    if (isCurrent && upload.levelsLeftOut == levelsLeftOut) return upload;

    Decoded decoded = TakeDecoded(texture);
    const bool isDecoded = decoded.pixels.width > 0 && decoded.levelsLeftOut <= levelsLeftOut;
    Bitmap scratch = isDecoded ? std::move(decoded.pixels) : Bitmap();
    const Bitmap* pixels = isDecoded ? &scratch : &texture.Pixels(scratch);
    const Vec2 size =
        isDecoded ? decoded.size : Vec2{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    Bitmap reduced;
    for (int level = isDecoded ? decoded.levelsLeftOut : 0; level < levelsLeftOut; ++level) {
        reduced = pixels->Halved();
        pixels = &reduced;
        scratch = {};
    }
    const Vec2 storedSize{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    const bool isNew = !upload.source.Is(texture) || upload.storedSize != storedSize;
    if (isNew) {
        upload.texture.reset();  // before its successor, so that the card never holds both
        upload.texture.reset(
            SDL_CreateTexture(&card_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height));
        SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        if (SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlending()) != 0) {
            SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    SDL_UpdateTexture(upload.texture.get(), nullptr, pixels->bytes.data(), pixels->width * 4);
    // A new texture is drawn at first without them, and gets them only if it is drawn small. A driver without a
    // graphics card compiles its means of making mipmaps when first asked, and that would hold up the game's first
    // frame by a sixth of a second.
    // A page of grey copies that grows keeps them, for the panel whose copies made it grow may draw them small at once.
    if (isNew && (&texture != greyPage_.get() || !upload.source.Is(texture))) upload.hasMipmaps = false;
    if (upload.hasMipmaps) MakeMipmaps(upload.texture.get());
    // Grey copies are made of icons, which panels draw small, and a driver without a graphics card takes a tenth of a
    // second to give a page its first reduced copies: the page has them from the frame after it is made, which is
    // under the loading overlay, rather than from the first frame of a panel that draws it small.
    if (isNew && &texture == greyPage_.get() && !Contains(awaitingMipmaps_, &texture)) {
        awaitingMipmaps_.push_back(&texture);
    }
    upload.source = texture;
    upload.size = size;
    upload.storedSize = storedSize;
    upload.levelsLeftOut = levelsLeftOut;
    upload.bytes = upload.hasMipmaps ? pixels->bytes.size() * 4 / 3 : pixels->bytes.size();
    upload.revision = texture.Revision();
    return upload;
}

bool Renderer::IsOnCard(const Texture& texture) const {
    const auto found = uploads_.find(&texture);
    return found != uploads_.end() && found->second.source.Is(texture) &&
           found->second.revision == texture.Revision() && found->second.levelsLeftOut == LevelsLeftOut(texture);
}

bool Renderer::Warm(const Texture& texture) {
    if (IsOnCard(texture)) {
        Upload& upload = uploads_[&texture];
        upload.lastDrawn = frame_;
        upload.isOnlyRead = false;
        return true;
    }
    std::function<Bitmap()> work = texture.PixelsInBackground();
    const auto found = decoding_.find(&texture);
    const bool isDecoded = found != decoding_.end() && found->second.isDone && found->second.source.Is(texture);
    if (!work || (isDecoded && !std::exchange(hasWarmed_, true))) {
        Uploaded(texture);
        return true;
    }
    // One at a time, so that what is decoded for a moment never adds up to more than a page.
    if (decoding_.empty()) StartDecoding(texture, std::move(work));
    return false;
}

void Renderer::StartDecoding(const Texture& texture, std::function<Bitmap()> work) {
    Decoding& decoding = decoding_[&texture] = {.source = texture, .made = std::make_shared<Decoded>()};
    RunInBackground(
        jobs_,
        [made = decoding.made, work = std::move(work), levels = LevelsLeftOut(texture)] {
            made->pixels = work();
            made->size = {static_cast<float>(made->pixels.width), static_cast<float>(made->pixels.height)};
            if (made->pixels.width == 0) return;
            for (; made->levelsLeftOut < levels; ++made->levelsLeftOut) made->pixels = made->pixels.Halved();
        },
        [this, key = &texture, made = decoding.made] {
            const auto job = decoding_.find(key);
            if (job == decoding_.end() || job->second.made != made) return;
            // Drawn in the meantime, and made then.
            if (!job->second.source.IsAlive() || IsOnCard(*key)) {
                decoding_.erase(job);
                return;
            }
            job->second.isDone = true;
            job->second.doneFrame = frame_;
        });
}

Renderer::Decoded Renderer::TakeDecoded(const Texture& texture) {
    const auto found = decoding_.find(&texture);
    if (found == decoding_.end() || !found->second.isDone) return {};
    Decoded made = found->second.source.Is(texture) ? std::move(*found->second.made) : Decoded();
    decoding_.erase(found);
    return made;
}

void Renderer::AskForMipmaps(const Texture& texture, const Upload& upload, const Batches::Batch& batch) {
    if (upload.hasMipmaps || !texture.WantsMipmaps() || Contains(awaitingMipmaps_, &texture)) return;
    const float heldShare = upload.storedSize.x / upload.size.x;
    if (LargestShrink(batch) * heldShare > kMipmapShrink) awaitingMipmaps_.push_back(&texture);
}

void Renderer::DropUnusedTextures() {
    // What was decoded for a screen that has not come after all is not kept for it.
    std::erase_if(decoding_, [this](const auto& entry) {
        return !entry.second.source.IsAlive() ||
               (entry.second.isDone && frame_ - entry.second.doneFrame > kFramesDecodedPagesWait);
    });
    std::erase_if(uploads_, [this](const auto& entry) {
        return !entry.second.source.IsAlive() || entry.second.isOnlyRead ||
               frame_ - entry.second.lastDrawn > kIdleFrames;
    });
    while (TextureBytes() > kTextureBudget) {
        const auto oldest =
            std::ranges::min_element(uploads_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (frame_ - oldest->second.lastDrawn < kRecentFrames) return;
        uploads_.erase(oldest);
    }
}

// The scene that was left is gone by the frame that first draws the one taking its place: its pages are let go
// before the new scene's are made, rather than held beside them for seconds.
void Renderer::DropThePreviousScene(std::span<const Batches::Batch> batches) {
    for (const Batches::Batch& batch : batches) {
        if (const auto found = uploads_.find(batch.texture); found != uploads_.end()) found->second.lastDrawn = frame_;
    }
    std::erase_if(uploads_, [this](const auto& entry) { return entry.second.lastDrawn < frame_; });
}

// Sprites live in their atlases and glyph pages, well beyond the frame that asks for a grey copy.
const Sprite& Renderer::GreyCopyOf(const Sprite& sprite) {
    // Only baked sprites are sure to stay where they are, and the same.
    if (sprite.texture->Revision() != 0) return sprite;  // NOLINT(bugprone-return-const-ref-from-parameter)
    if (const auto made = greyCopies_.find(&sprite); made != greyCopies_.end()) return made->second;
    if (!greyPage_) {
        greyPage_ = std::make_unique<PatchPage>(kGreyPageWidth, kGreyPageFirstHeight, kGreyPageHeight, true);
    }
    Bitmap pixels = ReadSprite(sprite);
    Desaturate(pixels);
    Sprite& copy = greyCopies_[&sprite] = sprite;
    if (const std::optional<Rect> place = greyPage_->Add(pixels)) {
        copy.texture = greyPage_.get();
        copy.pixels = *place;
    }
    return copy;
}

Bitmap Renderer::ReadSprite(const Sprite& sprite) {
    const Vec2 size = sprite.pixels.Size();
    const bool wasOnCard = IsOnCard(*sprite.texture);
    Upload& page = Uploaded(*sprite.texture);
    page.isOnlyRead = page.isOnlyRead || !wasOnCard;
    const CardTexture target = NewTarget(size);
    const Vec2 share{page.storedSize.x / page.size.x, page.storedSize.y / page.size.y};
    const Vec2 corner = sprite.pixels.min * share;
    const Vec2 stored = size * share;
    const SDL_Rect source{Whole(corner.x), Whole(corner.y), Whole(stored.x), Whole(stored.y)};
    SDL_SetRenderTarget(&card_, target.get());
    SDL_SetRenderDrawColor(&card_, 0, 0, 0, 0);
    SDL_RenderClear(&card_);
    SDL_RenderCopy(&card_, page.texture.get(), &source, nullptr);
    Bitmap pixels = ReadTarget(card_, size);
    SDL_SetRenderTarget(&card_, nullptr);
    return pixels;
}

Renderer::CardTexture Renderer::NewTarget(Vec2 size) const {
    CardTexture target(
        SDL_CreateTexture(&card_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Whole(size.x), Whole(size.y)));
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
    return target;
}

}  // namespace plume
