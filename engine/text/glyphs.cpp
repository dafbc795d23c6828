/*
 * Turns characters into sprites by rendering them with SDL_ttf onto one shared texture page, and
 * remembers the results. `Rendered` picks a render size and looks in the page's map; on a miss,
 * `Render` chooses the font, draws the character, crops it to its ink and places it on the page.
 * Sizes leave here in units of the font size, so callers never see which render size was used. The
 * map and the page depend on each other and are emptied together, while measured advances stay.
 */
#include "engine/text/glyphs.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/graphics/sdl_surface.h"
#include "engine/platform/assets.h"

namespace plume::glyphs {
namespace {

// Advances come back in whole pixels, so measuring this large keeps the rounding below 1/512 of a
// font size.
constexpr int kMeasuringSize = 512;
constexpr int kPageWidth = 2048;
/// A screen's text takes from about 120 to 350 rows of the page at 540 × 960, and up to about 800 at 1080 × 2340.
constexpr int kPageFirstHeight = 256;
constexpr int kPageHeight = 1024;
/// Glyphs are rendered in a few sizes only, each a little larger than it is drawn, which keeps them crisp.
constexpr std::array kRenderSizes{14, 20, 28, 40, 56, 80, 112, 160};
constexpr float kLeastOversampling = 1.1f;

class Font {
public:
    explicit Font(const char* file) : file_(file) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // `TTF_Init` counts its calls, so each opened font gives back its own. `bytes_` is destroyed
    // after this body has run, so the font still has its memory while it closes.
    ~Font() {
        if (font_ == nullptr) return;
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool Has(char32_t character) { return TTF_GlyphIsProvided32(Open(), character) != 0; }

    // The one `TTF_Font` is shared by all sizes and outlines, so the result is set up only until
    // the next call. Unchanged settings are skipped because setting them makes SDL_ttf drop its
    // cached glyphs.
    TTF_Font* At(int size, int outline) {
        Open();
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
        if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
        return font_;
    }

private:
    TTF_Font* Open() {
        if (font_ != nullptr) return font_;
        TTF_Init();
        // A file that cannot be read becomes empty bytes, which SDL_ttf refuses, so it ends in the
        // exception below.
        bytes_ = assets::Read(file_).value_or("");
        font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, size_);
        if (font_ == nullptr) throw std::runtime_error(std::string("cannot open the font ") + file_);
        // Hinting would bend the shapes to the pixel grid of the render size, which they no longer
        // match once scaled.
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        return font_;
    }

    const char* file_;
    /// Kept in memory: an open file would be sought through for every new glyph.
    std::string bytes_;
    int size_ = kMeasuringSize;
    TTF_Font* font_ = nullptr;
};

struct Fonts {
    // Also returns the fallback for a character that no font has, which is why `Exists` asks the
    // returned font again.
    Font& For(FontWeight weight, char32_t character) {
        Font& preferred = weight == FontWeight::Black ? black : bold;
        return preferred.Has(character) ? preferred : fallback;
    }

    Font bold{"assets/fonts/bold.ttf"};
    Font black{"assets/fonts/black.ttf"};
    Font fallback{"assets/fonts/fallback.ttc"};
    std::unordered_map<uint32_t, float> advances;
};

/// The fallback is a thin face; a hairline of outline brings it close to the weight of the main one.
constexpr float kFallbackThickening = 0.022f;
/// Rendered smaller, that hairline would round to nothing.
constexpr int kSmallestFallbackSize = 28;

struct Page {
    Page() { AddSolid(); }

    void AddSolid() {
        Bitmap white(4, 4);
        std::ranges::fill(white.bytes, 255);
        // Only the middle 2 × 2 pixels are used, so that filtering at the sprite's edge still
        // meets white.
        solid = {.name = "solid", .texture = &texture, .pixels = texture.Add(white).value_or(Rect{}).Grown(-1)};
    }

    PatchPage texture{kPageWidth, kPageFirstHeight, kPageHeight, false};
    Sprite solid;
    // An empty entry stands for a character without ink or without room on the page; it is not
    // tried again until the map is cleared.
    std::unordered_map<uint64_t, std::optional<Glyph>> rendered;
};

Bitmap Draw(Font& font, char32_t character, int size, int outline) {
    const Surface surface(TTF_RenderGlyph32_Blended(font.At(size, outline), character, {255, 255, 255, 255}));
    return surface ? ToBitmap(*surface) : Bitmap();
}

/// The character widened by `outline` pixels. The font's own outline is hollow, so the body is laid into it.
Bitmap DrawWidened(Font& font, char32_t character, int size, int outline) {
    Bitmap body = Draw(font, character, size, 0);
    if (outline == 0) return body;
    Bitmap widened = Draw(font, character, size, outline);
    for (int y = 0; y < std::min(body.height, widened.height - outline); ++y) {
        for (int x = 0; x < std::min(body.width, widened.width - outline); ++x) {
            // The outlined bitmap reaches `outline` pixels further on each side, so the body moves
            // right and down by that much. Along the seam both cover a pixel in part, and their
            // opacities add up: 100 and 155 make 255.
            uint8_t& opacity = widened.At(x + outline, y + outline)[3];
            opacity = static_cast<uint8_t>(std::min(255, opacity + body.At(x, y)[3]));
        }
    }
    return widened;
}

/// The inked part of `drawn` as premultiplied white with a clear pixel around it, and where its corner lay.
std::pair<Bitmap, Vec2> Ink(const Bitmap& drawn) {
    // The bounds start inside out, so the first inked pixel sets them all, and `right` stays -1
    // when there is none.
    int left = drawn.width;
    int top = drawn.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            if (drawn.At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Ink in columns 3 to 7 gives a width of 7: five columns and a clear one on either side. The
    // corner is then at column 2.
    Bitmap ink(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) std::fill_n(ink.At(x - left + 1, y - top + 1), 4, drawn.At(x, y)[3]);
    }
    return {std::move(ink), Vec2{static_cast<float>(left - 1), static_cast<float>(top - 1)}};
}

std::optional<Glyph> Render(FontWeight weight, char32_t character, int size, int outline) {
    Font& font = Shared<Fonts>().For(weight, character);
    if (&font == &Shared<Fonts>().fallback) {
        const int enlarged = std::max(size, kSmallestFallbackSize);
        // The outline is scaled before `size` is overwritten. Size 14 with outline 2 becomes size
        // 28 with outline 4, and the thickening of 0.616 pixel rounds to 1 more.
        outline = outline * enlarged / size;
        size = enlarged;
        outline += static_cast<int>(std::lround(kFallbackThickening * static_cast<float>(size)));
    }
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font.At(size, 0), character, &minX, nullptr, nullptr, &maxY, nullptr);
    // Where the pen stands in the bitmap, whose rows count downwards. A glyph reaching left of the
    // pen pushes it inwards: `minX` of -3 and an outline of 2 put it at column 5.
    const Vec2 pen{static_cast<float>(outline - std::min(minX, 0)),
                   static_cast<float>(outline + std::max(TTF_FontAscent(font.At(size, 0)), maxY))};

    const auto [ink, corner] = Ink(DrawWidened(font, character, size, outline));
    PatchPage& page = Shared<Page>().texture;
    const std::optional<Rect> place = ink.width > 0 ? page.Add(ink) : std::nullopt;
    if (!place) return std::nullopt;
    // Turns the rows round, since the area counts upwards from the baseline. With the pen at row
    // 40, the corner at row 10 and a height of 35, the bottom lies at -5, below the baseline.
    const Vec2 bottomLeft{corner.x - pen.x, pen.y - corner.y - place->Size().y};
    const auto em = static_cast<float>(size);
    return Glyph{{.texture = &page, .pixels = *place}, {bottomLeft / em, (bottomLeft + place->Size()) / em}};
}

}  // namespace

bool Exists(char32_t character) {
    return Shared<Fonts>().For(FontWeight::Bold, character).Has(character);
}

float Advance(FontWeight weight, char32_t character) {
    Fonts& fonts = Shared<Fonts>();
    // The weight takes the lowest bit, so 'A' (65) has the keys 130 and 131.
    const auto [entry, isNew] = fonts.advances.try_emplace(character << 1 | static_cast<uint32_t>(weight));
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(fonts.For(weight, character).At(kMeasuringSize, 0), character, nullptr, nullptr, nullptr,
                           nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph* Rendered(FontWeight weight, char32_t character, float pixels, float outline) {
    // The search leaves out the last size, so it can never run off the end. Text of 20 pixels asks
    // for 22 and gets 28; text of 200 gets 160 and is drawn enlarged.
    const auto* const fitting =
        std::lower_bound(kRenderSizes.begin(), kRenderSizes.end() - 1, pixels * kLeastOversampling);
    // At least one pixel, or a thin outline would vanish at small sizes: 0.02 of 14 is only 0.28.
    const int outlinePixels =
        outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * static_cast<float>(*fitting)))) : 0;
    // Character, render size, outline and weight each have their own bits. The exact height is
    // left out, so text of 20 and of 24 pixels shares the glyphs of size 28.
    const uint64_t key = uint64_t{character} << 32 | *fitting << 16 | outlinePixels << 1 | static_cast<int>(weight);
    const auto [entry, isNew] = Shared<Page>().rendered.try_emplace(key);
    if (isNew) entry->second = Render(weight, character, *fitting, outlinePixels);
    // An `unordered_map` keeps its elements in place as it grows, so earlier pointers survive
    // further calls, until the map is cleared.
    return entry->second ? &*entry->second : nullptr;
}

const Sprite& Solid() {
    return Shared<Page>().solid;
}

void StartAfreshIfFull() {
    Page& page = Shared<Page>();
    if (!page.texture.IsFull()) return;
    // The remembered sprites point into the page and must go with it. The white patch was wiped
    // too, so it is added again.
    page.texture.Clear();
    page.rendered.clear();
    page.AddSolid();
}

}  // namespace plume::glyphs
