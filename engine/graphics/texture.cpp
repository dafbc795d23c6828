/*
 * Turns PNG, JPEG and WebP bytes into RGBA bitmaps, writes bitmaps back as PNG, and fills the
 * textures whose pixels arrive while the game runs. Decoding reads the claimed size from the
 * header first, then sends PNG straight through libpng and the other two through an SDL surface
 * that is copied row by row. Decoded colours are not yet multiplied by opacity: `Picture::Replace`
 * does that itself, while `PatchPage::Add` expects it done. Both textures raise their revision
 * with each change of pixels, and `PatchPage` also logs the rows, so that a holder of an older
 * revision can ask what to send again.
 */
#include "engine/graphics/texture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>

#include "engine/graphics/sdl_surface.h"

namespace plume {
namespace {

// Clear pixels left of and above each patch, so that smoothed drawing at a patch's edge does not
// pick up its neighbour.
constexpr int kPatchGutter = 3;

// Stands in for a stream's write function, with the target string in `data1`. SDL counts objects
// here, not bytes, so returning `count` reports complete success.
size_t AppendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

// The caller makes sure that the bytes are there; `count` is at most 4. The bytes 01 02 give 258.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Starts from the last byte, which weighs most: 01 02 give 513. The test comes before the
// decrement, so the unsigned index ends at 0 without wrapping.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

using Size = std::pair<int, int>;

// Caps each side so that a claim over the range of int stays huge, and is refused by `Decode`,
// instead of turning negative.
Size Pair(uint32_t width, uint32_t height) {
    return {static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
            static_cast<int>(std::min<uint32_t>(height, INT32_MAX))};
}

// The signature takes 8 bytes and the chunk's length 4, so its type is at 12, the width at 16 and
// the height at 20.
std::optional<Size> PngSize(std::string_view file) {
    if (file.size() < 24 || file.substr(12, 4) != "IHDR") return std::nullopt;
    return Pair(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
}

/// The first frame header, which is what the decoder sizes its picture by.
std::optional<Size> JpegSize(std::string_view file) {
    // Past the two bytes that open the file; from here on `at` stands on a marker.
    size_t at = 2;
    while (at + 4 <= file.size()) {
        if (static_cast<uint8_t>(file[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<uint8_t>(file[at + 1]);
        // Any number of FF bytes may pad a marker, so move by one and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them to skip by.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // The picture's data or the file's end came before a frame header, so no size can follow.
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        // The three left out share the range but hold tables or are reserved, not a frame.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // After the marker, the length and one byte of precision come the height at 5 and the
            // width at 7, hence 9 bytes.
            if (at + 9 > file.size()) return std::nullopt;
            return Pair(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
        }
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // Even a length of 0 moves forward, so the loop ends.
        at += 2 + BigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<Size> WebpSize(std::string_view file) {
    if (file.size() < 30) return std::nullopt;
    const std::string_view chunk = file.substr(12, 4);
    // This chunk and the next store each side less one, so a stored 99 means 100 pixels.
    if (chunk == "VP8X") return Pair(LittleEndian(file, 24, 3) + 1, LittleEndian(file, 27, 3) + 1);
    if (chunk == "VP8L") {
        const uint32_t bits = LittleEndian(file, 21, 4);
        return Pair((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    // The top two bits of each field are a scaling hint, not part of the size.
    if (chunk == "VP8 ") return Pair(LittleEndian(file, 26, 2) & 0x3FFF, LittleEndian(file, 28, 2) & 0x3FFF);
    return std::nullopt;
}

bool IsPng(std::string_view file) {
    return file.starts_with("\x89PNG\r\n\x1A\n");
}
bool IsJpeg(std::string_view file) {
    return file.starts_with("\xFF\xD8\xFF");
}
bool IsWebp(std::string_view file) {
    return file.size() >= 12 && file.starts_with("RIFF") && file.substr(8, 4) == "WEBP";
}

/// Straight into the bitmap: through a surface, a page of 16 MB would be held twice for a moment.
std::optional<Bitmap> DecodePng(std::string_view file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return std::nullopt;
    // Set between the two calls, so that the second converts whatever the file holds, grey or
    // palette, to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows packed without gaps, as `Bitmap` lays them out.
    if (png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

Bitmap ToBitmap(SDL_Surface& surface) {
    // A page is 16 MB: converting one that is in our order already would hold a third copy of it for nothing.
    Surface converted;
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return {};
    }
    const SDL_Surface& source = converted ? *converted : surface;
    Bitmap bitmap(source.w, source.h);
    // An SDL row may be padded, so rows are found by `pitch` and copied one at a time. With no
    // width there is no byte for `At` to point to.
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        const auto* row = static_cast<const uint8_t*>(source.pixels) + static_cast<ptrdiff_t>(y) * source.pitch;
        std::memcpy(bitmap.At(0, y), row, static_cast<size_t>(bitmap.width) * 4);
    }
    return bitmap;
}

// SDL neither copies nor frees these bytes: the bitmap must outlive the surface and must not be
// resized meanwhile.
Surface SurfaceOver(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.bytes.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    // SDL keeps a failure's message for each thread, and frees it only on the threads that it started itself.
    thread_local const struct ErrorBuffer {
        ~ErrorBuffer() { SDL_TLSCleanup(); }
    } errorBuffer;

    // A header is a claim: a few bytes can claim a picture of gigabytes, which the decoder would set aside at once.
    const std::optional<Size> claimed = SizeInHeader(file);
    if (!claimed || claimed->first <= 0 || claimed->second <= 0) return std::nullopt;
    // A side of 4096 passes, one of 4097 does not.
    if (std::max(claimed->first, claimed->second) > kLargestPictureSide) return std::nullopt;
    if (IsPng(file)) return DecodePng(file);
    // A size was found, so the file is one of the three kinds, and what is left is WebP.
    const char* type = IsJpeg(file) ? "JPG" : "WEBP";
    // The 1 has SDL_image close the stream, whether or not it can read the picture.
    const Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, type));
    if (!surface || std::max(surface->w, surface->h) > kLargestPictureSide) return std::nullopt;
    return ToBitmap(*surface);
}

// A file with a known signature that is cut off before its size gives nothing either.
std::optional<std::pair<int, int>> Bitmap::SizeInHeader(std::string_view file) {
    if (IsPng(file)) return PngSize(file);
    if (IsJpeg(file)) return JpegSize(file);
    if (IsWebp(file)) return WebpSize(file);
    return std::nullopt;
}

std::string Bitmap::EncodePng() const {
    std::string file;
    SDL_RWops stream{};
    stream.write = &AppendTo;
    stream.hidden.unknown.data1 = &file;
    // The 0 leaves the stream open: it lives on the stack and has no close function to call.
    IMG_SavePNG_RW(SurfaceOver(*this).get(), &stream, 0);
    return file;
}

// Must run only once on a bitmap, or see-through pixels darken again. Adding 127 rounds to the
// nearest: 150 at opacity 100 is 58.8 and becomes 59.
void Bitmap::Premultiply() {
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const int opacity = bytes[i + 3];
        if (opacity == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) {
            bytes[channel] = static_cast<uint8_t>((bytes[channel] * opacity + 127) / 255);
        }
    }
}

// Needs at least one pixel. An odd side loses its last row or column, so 5 becomes 2; a side of 1
// stays 1, and the clamp reads that pixel twice.
Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    const auto source = [this](int x, int y) { return At(std::min(x, width - 1), std::min(y, height - 1)); };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* corners[] = {source(2 * x, 2 * y), source(2 * x + 1, 2 * y), source(2 * x, 2 * y + 1),
                                        source(2 * x + 1, 2 * y + 1)};
            uint8_t* pixel = half.At(x, y);
            for (size_t channel = 0; channel < 4; ++channel) {
                const int sum = corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                pixel[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Picture::Replace(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    bitmap_.Premultiply();
    const Vec2 size{static_cast<float>(bitmap_.width), static_cast<float>(bitmap_.height)};
    // The sprite is remade in place, so references from `AsSprite` see the new size.
    sprite_ = {.name = "picture", .texture = this, .pixels = {{}, size}, .size = size};
    ++revision_;
}

std::optional<Rect> PatchPage::Add(const Bitmap& patch) {
    // The patch does not fit beside the others, so a new shelf starts below the tallest of this
    // one. After a shelf at 0 whose tallest patch is 20, the next starts at 23 and its patches at
    // 26.
    if (shelfUsed_ + patch.width + 2 * kPatchGutter > bitmap_.width) {
        shelfTop_ += shelfHeight_ + kPatchGutter;
        shelfUsed_ = shelfHeight_ = 0;
    }
    const int left = shelfUsed_ + kPatchGutter;
    const int top = shelfTop_ + kPatchGutter;
    if (top + patch.height >= largestHeight_ || left + patch.width >= bitmap_.width) {
        isFull_ = true;
        return std::nullopt;
    }
    // Doubles until the patch fits with a row to spare: from 256, a patch ending at row 300 makes
    // it 512. The check above ensures that this ends.
    int height = bitmap_.height;
    while (top + patch.height >= height) height = std::min(height * 2, largestHeight_);
    if (height != bitmap_.height) {
        // Rows lie one after another, so the ones there keep their place and the new ones come clear.
        bitmap_.bytes.resize(static_cast<size_t>(bitmap_.width) * height * 4);
        bitmap_.height = height;
    }
    for (int y = 0; y < patch.height; ++y) {
        std::memcpy(bitmap_.At(left, top + y), patch.At(0, y), static_cast<size_t>(patch.width) * 4);
    }
    shelfUsed_ = left + patch.width;
    shelfHeight_ = std::max(shelfHeight_, patch.height);
    ++revision_;
    changes_.push_back({revision_, {top, top + patch.height}});
    const Vec2 corner{static_cast<float>(left), static_cast<float>(top)};
    return Rect{corner, corner + Vec2{static_cast<float>(patch.width), static_cast<float>(patch.height)}};
}

// Rectangles handed out before no longer hold their patches. The revision goes on rising, so
// nobody takes the emptied page for the one they have.
void PatchPage::Clear() {
    bitmap_ = Bitmap(bitmap_.width, firstHeight_);
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
    isFull_ = false;
    changes_.clear();
    clearedRevision_ = ++revision_;
}

std::optional<RowSpan> PatchPage::RowsChangedSince(int revision) const {
    // The log was emptied since then, so the whole page has to be sent.
    if (revision < clearedRevision_) return std::nullopt;
    std::optional<RowSpan> changed;
    for (const Change& change : changes_) {
        if (change.revision <= revision) continue;
        changed = changed
                      ? RowSpan{std::min(changed->first, change.rows.first), std::max(changed->end, change.rows.end)}
                      : change.rows;
    }
    // One span covers all newer changes, with any rows between: 3 to 15 and 26 to 40 give 3 to 40.
    // An empty span means nothing changed, unlike no answer.
    return changed.value_or(RowSpan{});
}

}  // namespace plume
