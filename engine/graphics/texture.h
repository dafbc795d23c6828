#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace plume {

/// The longest side of any picture or video frame that the game takes in: no screen draws one larger, and it is as
/// large a texture as phones' graphics are sure to hold. A file that claims more is refused before it is decoded.
constexpr int kLargestPictureSide = 4096;

/// A picture in memory: rows from the top, four bytes (red, green, blue, opacity) for each pixel.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(static_cast<size_t>(columns) * rows * 4) {}

    /// Reads a PNG, JPEG or WebP file's content; nothing when it is no picture, or one whose header claims a side over
    /// `kLargestPictureSide`, which is read before anything is decoded. Safe on any thread.
    static std::optional<Bitmap> Decode(std::string_view file);
    /// The width and height that a PNG, JPEG or WebP file's header claims; nothing for any other file.
    static std::optional<std::pair<int, int>> SizeInHeader(std::string_view file);
    std::string EncodePng() const;

    uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    /// Multiplies every colour by its opacity, which is how textures hold them.
    void Premultiply();
    /// Half as wide and half as high, each pixel the mean of four: the next mipmap of a premultiplied picture.
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

/// Rows of a picture, from `first` up to but not including `end`.
struct RowSpan {
    int first = 0;
    int end = 0;

    bool operator==(const RowSpan&) const = default;
};

/// Something to draw from. It costs nothing until it is first drawn, so a game without a window never loads one.
class Texture : public Object {
public:
    /// The premultiplied pixels. `scratch` is there for a texture that does not keep them.
    virtual const Bitmap& Pixels(Bitmap& scratch) const = 0;
    /// For a texture that takes longer than a frame to make, such as a page read from a file: work that makes the same
    /// pixels and is safe on another thread, giving an empty bitmap where `Pixels` would report a fault. Null for one
    /// whose pixels are at hand.
    virtual std::function<Bitmap()> PixelsInBackground() const { return nullptr; }
    /// Whether `PixelsInBackground` has anything to give: asked every frame, and so without making it.
    virtual bool IsReadFromFile() const { return false; }
    /// What it draws where `PixelsInBackground` gave nothing, reporting the fault as `Pixels` would without reading
    /// again.
    virtual Bitmap InPlaceOfUnread() const { return Bitmap(1, 1); }
    /// Changes whenever the pixels do.
    virtual int Revision() const { return 0; }
    /// The rows whose pixels have changed since `revision`; nothing where that is not known, and any may have.
    virtual std::optional<RowSpan> RowsChangedSince(int /*revision*/) const { return std::nullopt; }
    /// Whether it is drawn much smaller than it is, and should have mipmaps for that.
    virtual bool WantsMipmaps() const { return false; }
    /// The fewest texture pixels that any of its sprites has for a canvas pixel; 0 when that is not known.
    virtual float Density() const { return 0; }
};

/// A rectangle of a texture.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    /// In texture pixels from the top left.
    Rect pixels;
    /// Its native size in canvas pixels.
    Vec2 size;
    /// The edges that keep their size when it is stretched.
    Insets border;
    /// The point that rigs and rooms place it by, as shares of its size with y up.
    Vec2 pivot{0.5f, 0.5f};
};

/// A picture that arrives while the game runs: a download, a frame of a video.
class Picture final : public Texture {
public:
    explicit Picture(Bitmap bitmap) { Replace(std::move(bitmap)); }

    void Replace(Bitmap bitmap);
    const Sprite& AsSprite() const { return sprite_; }

    const Bitmap& Pixels(Bitmap& /*scratch*/) const override { return bitmap_; }
    int Revision() const override { return revision_; }

private:
    Bitmap bitmap_;
    Sprite sprite_;
    int revision_ = 0;
};

/// A texture that is filled while the game runs, shelf by shelf: glyphs, grey copies. Most screens put far less on it
/// than it can hold, so it starts `firstHeight` rows high and doubles its height as its shelves fill, up to
/// `largestHeight`. What it has handed out stays where it is as it grows.
class PatchPage final : public Texture {
public:
    PatchPage(int width, int firstHeight, int largestHeight, bool wantsMipmaps)
        : bitmap_(width, std::max(firstHeight, 1)),
          firstHeight_(bitmap_.height),
          largestHeight_(largestHeight),
          wantsMipmaps_(wantsMipmaps) {}

    /// Copies a premultiplied patch in and says where it lies; nothing when the page is full at its largest.
    std::optional<Rect> Add(const Bitmap& patch);
    bool IsFull() const { return isFull_; }
    /// Empties it, back to its first height.
    void Clear();

    const Bitmap& Pixels(Bitmap& /*scratch*/) const override { return bitmap_; }
    int Revision() const override { return revision_; }
    std::optional<RowSpan> RowsChangedSince(int revision) const override;
    bool WantsMipmaps() const override { return wantsMipmaps_; }

private:
    struct Change {
        int revision;
        RowSpan rows;
    };

    Bitmap bitmap_;
    int firstHeight_;
    int largestHeight_;
    bool wantsMipmaps_;
    int revision_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
    bool isFull_ = false;
    /// What each patch since the page was last emptied wrote to, so that only those rows go to the card again.
    std::vector<Change> changes_;
    int clearedRevision_ = 0;
};

}  // namespace plume
