#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/preload.h"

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

    /// True once the texture is on the card, kept there as if drawn; a page read from its file counts while it is there
    /// at another detail than it is now wanted at, and is made anew meanwhile. One that is slow to make is decoded in
    /// the background meanwhile, and put on the card over later frames, a few megabytes a frame, so that no frame waits
    /// for it.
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
        /// Drawn below half of the size it is held at, since it was put on the card.
        bool isDrawnSmall = false;
        /// Its file could not be read, or read again to make it at another detail: it stays as it is while it is held,
        /// without reduced copies that it does not have yet.
        bool isUnreadable = false;
        size_t bytes = 0;
        int revision = 0;
        int64_t lastDrawn = 0;
        /// Put on the card only to read sprites from, such as those of grey copies, and let go at the frame's end.
        bool isOnlyRead = false;
        /// Reduced copies made for a page that is drawn small, until they are on the card.
        std::vector<Bitmap> spareCopies;
        int64_t sparedFrame = 0;
        /// How far the spare copies are on the card: whether the card has made room for them, the next level, and how
        /// many of its rows.
        bool hasRoomForCopies = false;
        int copyLevel = 0;
        int copyRows = 0;

        void DropSpareCopies() {
            spareCopies.clear();
            hasRoomForCopies = false;
            copyLevel = copyRows = 0;
        }
    };
    using Copies = std::vector<Bitmap>;

    /// Pixels made in the background, already reduced as the page is to be held.
    struct Decoded {
        Bitmap pixels;
        /// Before it was reduced.
        Vec2 size;
        int levelsLeftOut = 0;
        /// Each half the size of the one before, down to a single pixel; none for a page drawn only as large as it is.
        std::vector<Bitmap> reducedCopies;
        /// What stands in for a page whose file could not be read.
        bool isUnread = false;
    };

    /// A page that the screen has shown larger than its detail for long enough to be made again finer.
    struct ShownLarger {
        Lifetime source;
        /// As many as leave it as fine as it has been shown.
        int levelsLeftOut = 0;
        int64_t since = 0;
        int64_t lastShown = 0;
    };

    /// Puts the texture on the card at once, if it is not there already; `batch` is what draws from it. A page read
    /// from its file that is there at another detail than it is now wanted at is drawn as it is, and made anew in the
    /// background.
    Upload& Uploaded(const Texture& texture, const Batches::Batch* batch = nullptr);
    /// What the card holds for the textures in use.
    size_t HeldBytes() const;
    /// On the card as it is now wanted.
    bool IsOnCard(const Texture& texture) const;
    /// On the card to be drawn from: a page read from its file may be there at another detail than it is now wanted at.
    bool IsHeld(const Texture& texture) const;
    bool WasDrawnSmall(const Texture& texture) const;
    /// How many times the texture is halved on the card: as many as the screen leaves unseen, fewer where it is shown
    /// larger.
    int LevelsLeftOut(const Texture& texture) const;
    bool IsLasting(const ShownLarger& larger) const;
    /// Notes how large the batch shows its page's pixels, which a page held below its full detail may need more of.
    void NoteDetailShown(const Texture& texture, const Batches::Batch& batch);
    /// Decodes the texture's pixels on another thread, reduces them by `levels`, and makes their reduced copies if it
    /// was drawn small before; for a page that is on the card already, only the copies are made and kept.
    void StartDecoding(const Texture& texture, std::function<Bitmap()> work, int levels, bool isForCopies);
    /// What the background has made for the texture, if it has; empty pixels otherwise.
    Decoded TakeDecoded(const Texture& texture);
    /// Gives a texture its reduced copies from the next frame on, once it is drawn below half of the size it is held
    /// at.
    void AskForMipmaps(const Texture& texture, Upload& upload, const Batches::Batch& batch);
    /// Makes again the reduced copies of a texture whose pixels were just sent to the card, `isNew` there, where it has
    /// them, and drops them where it should not.
    void RemakeMipmaps(const Texture& texture, Upload& upload, bool isNew);
    /// Holds the reduced copies that a page just put on the card is to be given: those `made` with it in the
    /// background, or, where it is drawn small, those made now from the pixels at hand.
    void PlanReducedCopies(const Texture& texture, Upload& upload, const Batches::Batch* batch, const Bitmap& pixels,
                           Copies made);
    /// Gives each page awaiting its reduced copies what this frame can of them.
    void GiveAwaitedCopies();
    /// The draw calls of the frame's batches, putting on the card what they draw from; below the loading overlay a
    /// page that is not there is left out and decoded in the background.
    void MakeDrawCalls(std::span<Batches::Batch> batches);
    /// Takes the reduced copies that the background made for a page on the card, or starts making them; true once
    /// taken.
    bool TakeCopiesMade(const Texture& texture, Upload& upload);
    /// Makes room on the card for the spare copies, in a frame, and puts them there over the next; true once there.
    bool PutCopiesOnCard(Upload& upload);
    /// Puts a page decoded in the background on the card, a strip at a time; true once it is all there.
    bool PutDecodedOnCard(const Texture& texture);
    struct Decoding;
    /// Holds a page that is all on the card in place of what the texture held before.
    void HoldFilled(const Texture& texture, Decoding& decoding);
    /// Gives a page on the card its reduced copies, made in the background and put there a strip at a time; true once
    /// it has them.
    bool GiveReducedCopies(const Texture& texture, Upload& upload);
    /// Takes that much of what this frame may still send to the card, for a copy or for fresh memory on the card; a
    /// frame that has sent nothing yet may take more. False, taking nothing, when the frame cannot.
    bool Spend(size_t bytes);
    /// Puts the rows of `pixels` from `row` on at `level` of the texture, as many as this frame may still send to the
    /// card; true once every row is there.
    bool PutRows(SDL_Texture& texture, int level, const Bitmap& pixels, int& row);
    void DropUnusedTextures();
    void DropStaleDecodings();
    /// Puts the texture among those to be given back over the next frames.
    std::map<const Texture*, Upload>::iterator LetGo(std::map<const Texture*, Upload>::iterator entry);
    void LetGoWhere(const std::function<bool(const Texture*, const Upload&)>& shouldGo);
    void FreeSomeOfWhatWasLetGo();
    /// Once a scene has taken the place of another, lets go of what this frame does not draw.
    void DropThePreviousScene(std::span<const Batches::Batch> batches);
    const Sprite& GreyCopyOf(const Sprite& sprite);
    /// Makes the grey copy of a sprite that may come into view in a moment, once its page is on the card.
    void ExpectGreyCopy(const Sprite& sprite);
    CardTexture NewTarget(Vec2 size) const;
    CardTexture NewPage(int width, int height) const;

    SDL_Renderer& card_;
    Batches batches_;
    Painter painter_;
    std::vector<DrawCall> drawCalls_;
    std::map<const Texture*, Upload> uploads_;
    /// Drawn small, and given their reduced copies over the next frames.
    std::vector<const Texture*> awaitingMipmaps_;
    /// Pages drawn small while they were last held, whose reduced copies are made with them when they come back.
    std::map<const Texture*, Lifetime> drawnSmall_;
    std::map<const Texture*, ShownLarger> shownLarger_;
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
        /// Since it was made, or last asked for.
        int64_t doneFrame = 0;
        /// Made for a page that is on the card, for its reduced copies alone.
        bool isForCopies = false;
        /// The page, as far as it is on the card.
        CardTexture filling;
        int rowsOnCard = 0;
    };
    std::map<const Texture*, Decoding> decoding_;
    /// Asked for while a scene loads, until they are on the card.
    preload::Pages awaitingWarmth_;
    /// What this frame may still send to the card, which the driver copies while the frame waits.
    size_t bytesToCard_ = 0;
    struct Leaving {
        CardTexture texture;
        size_t bytes = 0;
    };
    /// Let go, and given back a few a frame, for the system takes its time over memory given back.
    std::vector<Leaving> leaving_;
    /// Owns the background jobs, whose results are not delivered once the renderer is gone.
    Object jobs_;
};

}  // namespace plume
