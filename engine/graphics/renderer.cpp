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
/// A page held below its full detail that the screen shows larger than that for longer than an animation's overshoot,
/// as a camera that comes closer does, is made again in the background as fine as it is shown. It goes back to the
/// detail of the screen once nothing has shown it larger for as long as an unseen texture is kept.
constexpr int64_t kFramesShownLarger = 30;
/// A texture pixel spread over a tenth more than a screen pixel is not worth a page four times the size.
constexpr float kLeastTexelsPerPixel = 1 / 1.1f;
/// What a frame sends to the card at most for pages that come back in the background. A driver without a graphics card
/// copies a megabyte in one to three milliseconds, while the frame waits.
constexpr size_t kBytesToCardPerFrame = size_t{3} << 20;
/// What a frame gives back at most of the textures let go, unless it is a single one: the system takes about half a
/// millisecond for each megabyte.
constexpr size_t kBytesFreedPerFrame = size_t{8} << 20;

int Whole(float value) {
    return static_cast<int>(value);
}

SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL has no mipmaps of its own, and without them an icon drawn at a third of its size sparkles: the card's own calls
/// give a texture its reduced copies.
struct CardCalls {
    PFNGLGENERATEMIPMAPPROC generateMipmap;
    PFNGLTEXPARAMETERIPROC setParameter;
    PFNGLTEXIMAGE2DPROC image;
    PFNGLTEXSUBIMAGE2DPROC partOfImage;

    bool AreThere() const {
        return generateMipmap != nullptr && setParameter != nullptr && image != nullptr && partOfImage != nullptr;
    }
};

/// The calls of the card that the newest renderer draws on. They are looked up anew for each, for the library that
/// holds them is let go with the last window, and may come back elsewhere in memory with the next.
CardCalls& Calls() {
    static CardCalls calls{};
    return calls;
}

CardCalls CallsOfTheCurrentCard() {
    return {
        .generateMipmap = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap")),
        .setParameter = reinterpret_cast<PFNGLTEXPARAMETERIPROC>(SDL_GL_GetProcAddress("glTexParameteri")),
        .image = reinterpret_cast<PFNGLTEXIMAGE2DPROC>(SDL_GL_GetProcAddress("glTexImage2D")),
        .partOfImage = reinterpret_cast<PFNGLTEXSUBIMAGE2DPROC>(SDL_GL_GetProcAddress("glTexSubImage2D")),
    };
}

/// Binds the texture for the card's own calls; false where there are none.
bool Bind(SDL_Texture& texture) {
    return Calls().AreThere() && SDL_GL_BindTexture(&texture, nullptr, nullptr) == 0;
}

/// Has the card sample a texture's reduced copies, once every level is there.
void SampleReducedCopies(SDL_Texture& texture) {
    if (Bind(texture)) Calls().setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

/// Has the driver make the reduced copies, from what the card holds: for a texture whose pixels change as it is drawn.
void MakeMipmaps(SDL_Texture* texture) {
    if (!Bind(*texture)) return;
    Calls().generateMipmap(GL_TEXTURE_2D);
    SampleReducedCopies(*texture);
}

/// Sends the card the `changed` rows of the pixels, or all of them where it is not known which changed.
void SendRows(SDL_Texture& texture, const Bitmap& pixels, std::optional<RowSpan> changed) {
    const RowSpan rows = changed.value_or(RowSpan{0, pixels.height});
    const int first = std::max(rows.first, 0);
    const int end = std::min(rows.end, pixels.height);
    if (end <= first) return;
    const SDL_Rect strip{0, first, pixels.width, end - first};
    SDL_UpdateTexture(&texture, &strip, pixels.At(0, first), pixels.width * 4);
}

/// Each half the size of the one before, down to a single pixel, as the card wants them.
std::vector<Bitmap> ReducedCopiesOf(const Bitmap& pixels) {
    std::vector<Bitmap> copies;
    for (const Bitmap* last = &pixels; last->width > 1 || last->height > 1; last = &copies.back()) {
        Bitmap half = last->Halved();
        copies.push_back(std::move(half));
    }
    return copies;
}

/// Whether the batch draws a page, held at `storedSize` of its source's `size`, below half of that.
bool IsDrawnSmall(const Batches::Batch& batch, Vec2 storedSize, Vec2 size) {
    return batch.coarsestShown * storedSize.x / size.x > kMipmapShrink;
}

/// A page read from a file is made again from it, and its reduced copies are made with it in the background.
bool IsReadFromFile(const Texture& texture) {
    return texture.IsReadFromFile();
}

/// Where even a sprite drawn at its full size has two texture pixels for each pixel of the screen, the card samples
/// only the reduced copies of its page: the finest level would take three quarters of the memory and never be seen.
/// The pixels of a texture that the background has not made. A page read from its file that cannot be read gives what
/// is drawn in its place, and is `isUnread`: it is drawn as nothing and reported, and not read again while it is held.
const Bitmap& PixelsReadNow(const Texture& texture, Bitmap& scratch, bool& isUnread) {
    if (!IsReadFromFile(texture)) return texture.Pixels(scratch);
    scratch = texture.PixelsInBackground()();
    isUnread = scratch.width == 0;
    if (isUnread) scratch = texture.InPlaceOfUnread();
    return scratch;
}

int LevelsTheScreenLeavesOut(const Texture& texture) {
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
          // What may scroll into view is decoded in the background beforehand, and greyed once it is on the card.
          [this](const Sprite& sprite, bool isGrey) {
              if (isGrey) {
                  ExpectGreyCopy(sprite);
              } else {
                  Warm(*sprite.texture);
              }
          }) {
    // A decoded page and its reduced copies are megabytes each, and live for a moment: the allocator would keep what
    // they freed in its heap for good, and raise its own threshold so that the next ones stay there too. Given their
    // own mappings, they go back to the system as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    Calls() = CallsOfTheCurrentCard();
    preload::SetCard([this](const Texture& texture) { return IsHeld(texture); });
}

Renderer::~Renderer() {
    preload::SetCard(nullptr);
}

void Renderer::Prepare() {
    ++frame_;
    bytesToCard_ = kBytesToCardPerFrame;
    FreeSomeOfWhatWasLetGo();
    GiveAwaitedCopies();
    glyphs::StartAfreshIfFull();
    if (greyPage_ && greyPage_->IsFull()) {
        greyPage_->Clear();
        greyCopies_.clear();
    }
    const bool isNewScene = !activeScene_.Is(scenes::Active());
    activeScene_ = scenes::Active();
    for (const Texture* page : preload::Fulfil()) preload::AddOnce(awaitingWarmth_, *page);
    std::erase_if(awaitingWarmth_,
                  [this](const auto& wanted) { return !wanted.first.IsAlive() || Warm(*wanted.second); });
    batches_.Clear();
    painter_.PaintStage();
    const std::span<Batches::Batch> batches = batches_.Finish();
    if (isNewScene) DropThePreviousScene(batches);
    MakeDrawCalls(batches);
    DropUnusedTextures();
}

void Renderer::GiveAwaitedCopies() {
    for (const Texture* texture : std::exchange(awaitingMipmaps_, {})) {
        const auto found = uploads_.find(texture);
        if (found == uploads_.end() || !found->second.source.IsAlive() || found->second.hasMipmaps) continue;
        if (!GiveReducedCopies(*texture, found->second)) awaitingMipmaps_.push_back(texture);
    }
}

void Renderer::MakeDrawCalls(std::span<Batches::Batch> batches) {
    drawCalls_.clear();
    const bool isCovered = preload::IsCovered() && preload::CanWait();
    for (Batches::Batch& batch : batches) {
        // Below the overlay nothing is seen: a page is not waited for there, but decoded in the background.
        if (isCovered && !IsHeld(*batch.texture) && IsReadFromFile(*batch.texture) && !Warm(*batch.texture)) {
            preload::LeftOut();
            continue;
        }
        Upload& upload = Uploaded(*batch.texture, &batch);
        upload.isOnlyRead = false;
        NoteDetailShown(*batch.texture, batch);
        const Vec2 perTexel{1 / upload.size.x, 1 / upload.size.y};
        AskForMipmaps(*batch.texture, upload, batch);
        // Nor does the overlay lift on a page drawn small before its reduced copies are there.
        if (isCovered && Contains(awaitingMipmaps_, batch.texture) && IsReadFromFile(*batch.texture)) {
            preload::LeftOut();
        }
        for (Vertex& vertex : batch.vertices) vertex.texel = vertex.texel * perTexel;
        drawCalls_.push_back({upload.texture.get(), &batch});
    }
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

size_t Renderer::HeldBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, upload] : uploads_) bytes += upload.bytes;
    return bytes;
}

size_t Renderer::TextureBytes() const {
    size_t bytes = HeldBytes();
    for (const auto& [texture, decoding] : decoding_) {
        if (decoding.filling) bytes += decoding.made->pixels.bytes.size();
    }
    for (const Leaving& left : leaving_) bytes += left.bytes;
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

Renderer::Upload& Renderer::Uploaded(const Texture& texture, const Batches::Batch* batch) {
    Upload& upload = uploads_[&texture];
    upload.lastDrawn = frame_;
    const int levelsLeftOut = LevelsLeftOut(texture);
    const bool isCurrent = upload.source.Is(texture) && upload.revision == texture.Revision();
    if (isCurrent && upload.levelsLeftOut == levelsLeftOut) return upload;
    // Wanted at another detail, a page read from its file is drawn as it is held until the background has made it
    // anew.
    if (isCurrent && upload.texture && IsReadFromFile(texture)) {
        Warm(texture);
        return upload;
    }

    Decoded decoded = TakeDecoded(texture);
    const bool isDecoded = decoded.pixels.width > 0 && decoded.levelsLeftOut <= levelsLeftOut;
    Bitmap scratch = isDecoded ? std::move(decoded.pixels) : Bitmap();
    bool isUnread = false;
    const Bitmap* pixels = isDecoded ? &scratch : &PixelsReadNow(texture, scratch, isUnread);
    const Vec2 size =
        isDecoded ? decoded.size : Vec2{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    const bool hasCopies = isDecoded && decoded.levelsLeftOut == levelsLeftOut && !decoded.reducedCopies.empty();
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
        upload.texture = NewPage(pixels->width, pixels->height);
    }
    // A page that is filled as the game runs sends the card only the rows that it has written since.
    const bool isAdded = !isNew && !isDecoded && levelsLeftOut == 0 && upload.levelsLeftOut == 0;
    SendRows(*upload.texture, *pixels, isAdded ? texture.RowsChangedSince(upload.revision) : std::nullopt);
    RemakeMipmaps(texture, upload, isNew);
    upload.source = texture;
    upload.size = size;
    upload.storedSize = storedSize;
    upload.levelsLeftOut = levelsLeftOut;
    upload.bytes = upload.hasMipmaps ? pixels->bytes.size() * 4 / 3 : pixels->bytes.size();
    upload.revision = texture.Revision();
    upload.isUnreadable = isUnread;
    PlanReducedCopies(texture, upload, batch, *pixels, hasCopies ? std::move(decoded.reducedCopies) : Copies());
    return upload;
}

void Renderer::RemakeMipmaps(const Texture& texture, Upload& upload, bool isNew) {
    // A new texture is drawn at first without them, and gets them only if it is drawn small. A driver without a
    // graphics card compiles its means of making mipmaps when first asked, and that would hold up the game's first
    // frame by a sixth of a second.
    // A page of grey copies that grows keeps them, for the panel whose copies made it grow may draw them small at once.
    if (isNew && (&texture != greyPage_.get() || !upload.source.Is(texture))) upload.hasMipmaps = false;
    if (upload.hasMipmaps) MakeMipmaps(upload.texture.get());
    // Grey copies are made of icons, which panels draw small, and a driver without a graphics card takes a tenth of a
    // second to give a page its first reduced copies: the page has them from the frame after it is made, which is
    // under the loading overlay, rather than from the first frame of a panel that draws it small.
    if (isNew && &texture == greyPage_.get()) AddOnce(awaitingMipmaps_, &texture);
}

void Renderer::PlanReducedCopies(const Texture& texture, Upload& upload, const Batches::Batch* batch,
                                 const Bitmap& pixels, Copies made) {
    upload.DropSpareCopies();
    upload.sparedFrame = frame_;
    if (!made.empty()) {
        upload.spareCopies = std::move(made);
    } else if (IsReadFromFile(texture) && texture.WantsMipmaps() &&
               (WasDrawnSmall(texture) || (batch != nullptr && IsDrawnSmall(*batch, upload.storedSize, upload.size)))) {
        // The pixels are at hand in a frame that waits for the page anyway, rather than read from the file again.
        upload.spareCopies = ReducedCopiesOf(pixels);
    }
    if (IsReadFromFile(texture) && WasDrawnSmall(texture)) AddOnce(awaitingMipmaps_, &texture);
}

bool Renderer::IsOnCard(const Texture& texture) const {
    const auto found = uploads_.find(&texture);
    return found != uploads_.end() && found->second.source.Is(texture) &&
           found->second.revision == texture.Revision() && found->second.levelsLeftOut == LevelsLeftOut(texture);
}

int Renderer::LevelsLeftOut(const Texture& texture) const {
    if (const auto held = uploads_.find(&texture);
        held != uploads_.end() && held->second.isUnreadable && held->second.source.Is(texture)) {
        return held->second.levelsLeftOut;
    }
    const int forTheScreen = LevelsTheScreenLeavesOut(texture);
    const auto found = shownLarger_.find(&texture);
    if (found == shownLarger_.end() || !found->second.source.Is(texture) || !IsLasting(found->second)) {
        return forTheScreen;
    }
    return std::min(forTheScreen, found->second.levelsLeftOut);
}

bool Renderer::IsLasting(const ShownLarger& larger) const {
    return frame_ - larger.since >= kFramesShownLarger;
}

void Renderer::NoteDetailShown(const Texture& texture, const Batches::Batch& batch) {
    const int forTheScreen = LevelsTheScreenLeavesOut(texture);
    if (forTheScreen == 0 || !IsReadFromFile(texture)) return;
    // The batch's texture pixels are those of the page at its full size; each level left out halves them.
    int shown = forTheScreen;
    while (shown > 0 && std::ldexp(batch.finestShown, -shown) < kLeastTexelsPerPixel) --shown;
    if (shown == forTheScreen) return;
    ShownLarger& larger = shownLarger_[&texture];
    const bool goesOn = larger.source.Is(texture) && (IsLasting(larger) || larger.lastShown >= frame_ - 1);
    if (!goesOn) larger = {.source = texture, .levelsLeftOut = shown, .since = frame_};
    larger.levelsLeftOut = std::min(larger.levelsLeftOut, shown);
    larger.lastShown = frame_;
}

bool Renderer::WasDrawnSmall(const Texture& texture) const {
    const auto found = drawnSmall_.find(&texture);
    return found != drawnSmall_.end() && found->second.Is(texture);
}

bool Renderer::Warm(const Texture& texture) {
    const bool isHeld = IsHeld(texture);
    if (isHeld) {
        Upload& upload = uploads_[&texture];
        upload.lastDrawn = frame_;
        upload.isOnlyRead = false;
        if (upload.levelsLeftOut == LevelsLeftOut(texture)) return true;
    }
    // Held at another detail, it is drawn as it is while it is made anew.
    std::function<Bitmap()> work = texture.PixelsInBackground();
    if (!work) {
        Uploaded(texture);
        return true;
    }
    if (const auto found = decoding_.find(&texture); found != decoding_.end() && found->second.isDone) {
        return PutDecodedOnCard(texture) || isHeld;
    }
    // One at a time, so that what is decoded for a moment never adds up to more than a page.
    if (decoding_.empty()) StartDecoding(texture, std::move(work), LevelsLeftOut(texture), false);
    return isHeld;
}

bool Renderer::IsHeld(const Texture& texture) const {
    const auto found = uploads_.find(&texture);
    return found != uploads_.end() && found->second.source.Is(texture) &&
           found->second.revision == texture.Revision() && found->second.texture &&
           (IsReadFromFile(texture) || found->second.levelsLeftOut == LevelsLeftOut(texture));
}

bool Renderer::PutDecodedOnCard(const Texture& texture) {
    const auto found = decoding_.find(&texture);
    Decoding& decoding = found->second;
    decoding.doneFrame = frame_;
    // Made while the page was on the card, for copies it no longer needs; or for a texture gone since.
    if (decoding.isForCopies || !decoding.source.Is(texture)) {
        decoding_.erase(found);
        return false;
    }
    Decoded& made = *decoding.made;
    const auto held = uploads_.find(&texture);
    const bool isHeld = held != uploads_.end() && held->second.source.Is(texture) && held->second.texture;
    if (made.pixels.width == 0) {
        // A page on the card that was to be made at another detail stays as it is held for as long as it is held, if
        // its file can no longer be read.
        if (isHeld) {
            held->second.isUnreadable = true;
            decoding_.erase(found);
            return true;
        }
        // One that was not is drawn as nothing, and reported, without reading its file again while it is held: not
        // for another detail, nor for reduced copies.
        made.pixels = texture.InPlaceOfUnread();
        made.isUnread = true;
        made.size = {static_cast<float>(made.pixels.width), static_cast<float>(made.pixels.height)};
        made.levelsLeftOut = LevelsLeftOut(texture);
        made.reducedCopies.clear();
    }
    // Now wanted at another detail, it is made again.
    if (made.levelsLeftOut != LevelsLeftOut(texture)) {
        decoding_.erase(found);
        return false;
    }
    if (!decoding.filling) {
        if (!Spend(made.pixels.bytes.size())) return false;
        decoding.filling = NewPage(made.pixels.width, made.pixels.height);
    }
    if (!PutRows(*decoding.filling, 0, made.pixels, decoding.rowsOnCard)) return false;
    HoldFilled(texture, decoding);
    decoding_.erase(found);
    return true;
}

void Renderer::HoldFilled(const Texture& texture, Decoding& decoding) {
    Decoded& made = *decoding.made;
    Upload& upload = uploads_[&texture];
    // What it held before may still be drawn from in this frame.
    if (upload.texture) leaving_.push_back({std::move(upload.texture), upload.bytes});
    upload = {};
    upload.source = texture;
    upload.texture = std::move(decoding.filling);
    upload.size = made.size;
    upload.storedSize = {static_cast<float>(made.pixels.width), static_cast<float>(made.pixels.height)};
    upload.levelsLeftOut = made.levelsLeftOut;
    upload.bytes = made.pixels.bytes.size();
    upload.revision = texture.Revision();
    upload.lastDrawn = frame_;
    upload.spareCopies = std::move(made.reducedCopies);
    upload.sparedFrame = frame_;
    upload.isUnreadable = made.isUnread;
    if (WasDrawnSmall(texture)) AddOnce(awaitingMipmaps_, &texture);
}

void Renderer::StartDecoding(const Texture& texture, std::function<Bitmap()> work, int levels, bool isForCopies) {
    Decoding& decoding =
        decoding_[&texture] = {.source = texture, .made = std::make_shared<Decoded>(), .isForCopies = isForCopies};
    RunInBackground(
        jobs_,
        [made = decoding.made, work = std::move(work), levels, wantsCopies = isForCopies || WasDrawnSmall(texture),
         isForCopies] {
            made->pixels = work();
            made->size = {static_cast<float>(made->pixels.width), static_cast<float>(made->pixels.height)};
            if (made->pixels.width == 0) return;
            for (; made->levelsLeftOut < levels; ++made->levelsLeftOut) made->pixels = made->pixels.Halved();
            if (wantsCopies) made->reducedCopies = ReducedCopiesOf(made->pixels);
            if (isForCopies) made->pixels = {};
        },
        [this, key = &texture, made = decoding.made, isForCopies] {
            const auto job = decoding_.find(key);
            if (job == decoding_.end() || job->second.made != made) return;
            // Drawn in the meantime, and made then; or let go in the meantime, and wanting no copies.
            if (!job->second.source.IsAlive() || IsOnCard(*key) != isForCopies) {
                decoding_.erase(job);
                return;
            }
            job->second.isDone = true;
            job->second.doneFrame = frame_;
        });
}

Renderer::Decoded Renderer::TakeDecoded(const Texture& texture) {
    const auto found = decoding_.find(&texture);
    if (found == decoding_.end() || !found->second.isDone || found->second.isForCopies) return {};
    Decoded made = found->second.source.Is(texture) ? std::move(*found->second.made) : Decoded();
    decoding_.erase(found);
    return made;
}

void Renderer::AskForMipmaps(const Texture& texture, Upload& upload, const Batches::Batch& batch) {
    // Nor are they made of a file that could not be read again.
    if (!texture.WantsMipmaps() || upload.isUnreadable || !IsDrawnSmall(batch, upload.storedSize, upload.size)) return;
    upload.isDrawnSmall = true;
    if (upload.hasMipmaps || Contains(awaitingMipmaps_, &texture)) return;
    awaitingMipmaps_.push_back(&texture);
    drawnSmall_.insert_or_assign(&texture, Lifetime(texture));
}

bool Renderer::GiveReducedCopies(const Texture& texture, Upload& upload) {
    if (!IsReadFromFile(texture)) {
        // Its pixels are at hand and change as it is drawn: the driver makes the copies from what the card holds. That
        // takes it a good part of a frame, which sends nothing else to the card.
        if (!Spend(kBytesToCardPerFrame)) return false;
        MakeMipmaps(upload.texture.get());
    } else {
        if (upload.spareCopies.empty() && !TakeCopiesMade(texture, upload)) return false;
        const int halfWidth = std::max(Whole(upload.storedSize.x) / 2, 1);
        const int halfHeight = std::max(Whole(upload.storedSize.y) / 2, 1);
        const bool fits = !upload.spareCopies.empty() && upload.spareCopies.front().width == halfWidth &&
                          upload.spareCopies.front().height == halfHeight;
        // A file that can no longer be read leaves the page drawn from its finest level, and it is not asked for
        // them again.
        if (!fits || !Bind(*upload.texture)) {
            upload.DropSpareCopies();
            upload.hasMipmaps = true;
            return true;
        }
        if (!PutCopiesOnCard(upload)) return false;
    }
    upload.hasMipmaps = true;
    // The reduced copies together take a third of what the finest level does.
    upload.bytes = upload.bytes * 4 / 3;
    return true;
}

bool Renderer::TakeCopiesMade(const Texture& texture, Upload& upload) {
    const auto job = decoding_.find(&texture);
    const bool isMade =
        job != decoding_.end() && job->second.isDone && job->second.isForCopies && job->second.source.Is(texture);
    if (!isMade) {
        // Copies at this detail of a page to be made again at another would be thrown away as they came; the page
        // asks for them again once it is made.
        if (job == decoding_.end() && decoding_.empty() && upload.levelsLeftOut == LevelsLeftOut(texture)) {
            StartDecoding(texture, texture.PixelsInBackground(), upload.levelsLeftOut, true);
        }
        return false;
    }
    upload.spareCopies = std::move(job->second.made->reducedCopies);
    decoding_.erase(job);
    return true;
}

bool Renderer::PutCopiesOnCard(Upload& upload) {
    if (!upload.hasRoomForCopies) {
        // The driver moves the page to fresh memory that has room for them, as costly as making it anew.
        if (!Spend(upload.bytes)) return false;
        for (size_t level = 0; level < upload.spareCopies.size(); ++level) {
            const Bitmap& copy = upload.spareCopies[level];
            Calls().image(GL_TEXTURE_2D, static_cast<int>(level) + 1, GL_RGBA, copy.width, copy.height, 0, GL_RGBA,
                          GL_UNSIGNED_BYTE, nullptr);
        }
        upload.hasRoomForCopies = true;
        return false;
    }
    for (; upload.copyLevel < std::ssize(upload.spareCopies); ++upload.copyLevel, upload.copyRows = 0) {
        const Bitmap& copy = upload.spareCopies[static_cast<size_t>(upload.copyLevel)];
        if (!PutRows(*upload.texture, upload.copyLevel + 1, copy, upload.copyRows)) return false;
    }
    upload.DropSpareCopies();
    SampleReducedCopies(*upload.texture);
    return true;
}

bool Renderer::Spend(size_t bytes) {
    if (bytes <= bytesToCard_ || bytesToCard_ == kBytesToCardPerFrame) {
        bytesToCard_ -= std::min(bytes, bytesToCard_);
        return true;
    }
    return false;
}

bool Renderer::PutRows(SDL_Texture& texture, int level, const Bitmap& pixels, int& row) {
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    const int rows = std::min(pixels.height - row, static_cast<int>(bytesToCard_ / rowBytes));
    if (rows <= 0) return row >= pixels.height;
    const uint8_t* first = pixels.bytes.data() + static_cast<size_t>(row) * rowBytes;
    if (level == 0) {
        const SDL_Rect strip{0, row, pixels.width, rows};
        SDL_UpdateTexture(&texture, &strip, first, static_cast<int>(rowBytes));
    } else if (Bind(texture)) {
        Calls().partOfImage(GL_TEXTURE_2D, level, 0, row, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, first);
    }
    row += rows;
    bytesToCard_ -= static_cast<size_t>(rows) * rowBytes;
    return row >= pixels.height;
}

// What was decoded for a screen that has not come after all is not kept for it.
void Renderer::DropStaleDecodings() {
    for (auto entry = decoding_.begin(); entry != decoding_.end();) {
        Decoding& decoding = entry->second;
        const bool isStale = decoding.isDone && frame_ - decoding.doneFrame > kFramesDecodedPagesWait;
        if (decoding.source.IsAlive() && !isStale) {
            ++entry;
            continue;
        }
        if (decoding.filling) leaving_.push_back({std::move(decoding.filling), decoding.made->pixels.bytes.size()});
        entry = decoding_.erase(entry);
    }
}

void Renderer::DropUnusedTextures() {
    DropStaleDecodings();
    LetGoWhere([this](const Texture* /*texture*/, const Upload& upload) {
        return !upload.source.IsAlive() || upload.isOnlyRead || frame_ - upload.lastDrawn > kIdleFrames;
    });
    // Nor are the pixels kept for reduced copies that nothing has asked for.
    for (auto& [texture, upload] : uploads_) {
        if (!upload.spareCopies.empty() && frame_ - upload.sparedFrame > kFramesDecodedPagesWait &&
            !Contains(awaitingMipmaps_, texture)) {
            upload.DropSpareCopies();
        }
    }
    std::erase_if(drawnSmall_, [](const auto& entry) { return !entry.second.IsAlive(); });
    // Shown larger no longer, or only for a moment.
    std::erase_if(shownLarger_, [this](const auto& entry) {
        const ShownLarger& larger = entry.second;
        const int64_t unshown = frame_ - larger.lastShown;
        return !larger.source.IsAlive() || unshown > kIdleFrames || (!IsLasting(larger) && unshown > 0);
    });
    while (!uploads_.empty() && HeldBytes() > kTextureBudget) {
        const auto oldest =
            std::ranges::min_element(uploads_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (frame_ - oldest->second.lastDrawn < kRecentFrames) return;
        LetGo(oldest);
    }
}

// The scene that was left is gone by the frame that first draws the one taking its place: its pages are let go
// before the new scene's are made, rather than held beside them for seconds.
void Renderer::DropThePreviousScene(std::span<const Batches::Batch> batches) {
    const auto keep = [this](const Texture* page) {
        if (const auto found = uploads_.find(page); found != uploads_.end()) found->second.lastDrawn = frame_;
    };
    for (const Batches::Batch& batch : batches) keep(batch.texture);
    // Nor what the new scene shows and has not drawn yet, such as what its overlay covers: it would only come back.
    for (const Texture* page : preload::PagesOf(scenes::Active())) keep(page);
    // What is not read from a file stays, as long as it lives: the pages of letters and of grey copies serve every
    // scene, and would only be made again at once.
    LetGoWhere([this](const Texture* texture, const Upload& upload) {
        return upload.lastDrawn < frame_ && upload.source.IsAlive() && IsReadFromFile(*texture);
    });
}

std::map<const Texture*, Renderer::Upload>::iterator Renderer::LetGo(std::map<const Texture*, Upload>::iterator entry) {
    // A page that was not drawn small while it was held comes back without its reduced copies.
    if (!entry->second.isDrawnSmall) drawnSmall_.erase(entry->first);
    if (entry->second.texture) leaving_.push_back({std::move(entry->second.texture), entry->second.bytes});
    return uploads_.erase(entry);
}

void Renderer::LetGoWhere(const std::function<bool(const Texture*, const Upload&)>& shouldGo) {
    for (auto entry = uploads_.begin(); entry != uploads_.end();) {
        entry = shouldGo(entry->first, entry->second) ? LetGo(entry) : std::next(entry);
    }
}

void Renderer::FreeSomeOfWhatWasLetGo() {
    size_t freed = 0;
    auto next = leaving_.begin();
    for (; next != leaving_.end() && (freed == 0 || freed + next->bytes <= kBytesFreedPerFrame); ++next) {
        freed += next->bytes;
    }
    leaving_.erase(leaving_.begin(), next);
}

// Sprites live in their atlases and glyph pages, well beyond the frame that asks for a grey copy.
const Sprite& Renderer::GreyCopyOf(const Sprite& sprite) {
    // Only baked sprites are sure to stay where they are, and the same.
    if (sprite.texture->Revision() != 0) return sprite;  // NOLINT(bugprone-return-const-ref-from-parameter)
    if (const auto made = greyCopies_.find(&sprite); made != greyCopies_.end()) return made->second;
    // Below the loading overlay, a page that is not on the card is decoded in the background rather than read now:
    // the sprite is left out as its page is, and greyed once the page is there.
    const Texture& page = *sprite.texture;
    if (preload::IsCovered() && preload::CanWait() && IsReadFromFile(page) && !IsHeld(page) && !Warm(page)) {
        preload::LeftOut();
        return sprite;  // NOLINT(bugprone-return-const-ref-from-parameter)
    }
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

void Renderer::ExpectGreyCopy(const Sprite& sprite) {
    const Texture& page = *sprite.texture;
    if (page.Revision() != 0 || greyCopies_.contains(&sprite)) return;
    if (IsHeld(page)) {
        GreyCopyOf(sprite);
        return;
    }
    // Brought to the card only for the copy, the page is let go at the end of the frame that makes it, unless the frame
    // draws it too.
    if (Warm(page)) {
        GreyCopyOf(sprite);
        uploads_[&page].isOnlyRead = true;
    }
}

Bitmap Renderer::ReadSprite(const Sprite& sprite) {
    const Vec2 size = sprite.pixels.Size();
    const bool wasOnCard = IsHeld(*sprite.texture);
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

Renderer::CardTexture Renderer::NewPage(int width, int height) const {
    CardTexture page(SDL_CreateTexture(&card_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    if (SDL_SetTextureBlendMode(page.get(), PremultipliedBlending()) != 0) {
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
    }
    return page;
}

Renderer::CardTexture Renderer::NewTarget(Vec2 size) const {
    CardTexture target(
        SDL_CreateTexture(&card_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Whole(size.x), Whole(size.y)));
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
    return target;
}

}  // namespace plume
