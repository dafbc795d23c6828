/*
 * Wraps SDL textures and the few OpenGL ES calls that SDL leaves out. `Calls()` holds the function
 * pointers that `LookUpCalls` fills, and `Bind` guards their use: without them the mipmap
 * functions do nothing, while uploads through SDL go on. `UploadAllowance` is a byte budget that
 * `Renew` fills and that `Spend` and `PutRows` draw down. Mipmaps sent by hand need
 * `MakeRoomForMipmaps` first, then `PutRows` for each level, then `SampleMipmaps`.
 */
#include "engine/graphics/card.h"

#include <SDL.h>
#include <SDL_opengles2.h>

#include <algorithm>

namespace plume {
namespace {

int Whole(float value) {
    return static_cast<int>(value);
}

// The source colour counts in full, since premultiplied pixels already carry their alpha;
// multiplying again would darken soft edges.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL has no mipmaps of its own, and without them an icon drawn at a third of its size sparkles: the card's own calls
/// give a texture its mipmaps.
struct CardCalls {
    PFNGLGENERATEMIPMAPPROC generateMipmap;
    PFNGLTEXPARAMETERIPROC setParameter;
    PFNGLTEXIMAGE2DPROC image;
    PFNGLTEXSUBIMAGE2DPROC partOfImage;

    bool AreThere() const {
        return generateMipmap != nullptr && setParameter != nullptr && image != nullptr && partOfImage != nullptr;
    }
};

/// The calls of the card that the newest renderer draws on.
CardCalls& Calls() {
    // All null until `LookUpCalls` has run, so `Bind` fails before then.
    static CardCalls calls{};
    return calls;
}

/// Binds the texture for the card's own calls; false where there are none.
bool Bind(SDL_Texture& texture) {
    return Calls().AreThere() && SDL_GL_BindTexture(&texture, nullptr, nullptr) == 0;
}

}  // namespace

void DestroyCardTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

bool UploadAllowance::Spend(size_t bytes) {
    // An untouched allowance lets even an oversized request through, or it would wait forever: 4
    // MiB passes with the full 3 MiB left, leaving 0, but is refused with 2 MiB left.
    if (bytes <= bytes_ || bytes_ == kBytesPerFrame) {
        bytes_ -= std::min(bytes, bytes_);
        return true;
    }
    return false;
}

bool UploadAllowance::PutRows(SDL_Texture& texture, int level, const Bitmap& pixels, int& row) {
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    // Whole rows only: at 2048 pixels wide a row takes 8192 bytes, so a full allowance covers 384
    // rows.
    const int rows = std::min(pixels.height - row, static_cast<int>(bytes_ / rowBytes));
    // No rows to send means either that all are there or that the allowance is used up; the
    // comparison tells which.
    if (rows <= 0) return row >= pixels.height;
    const uint8_t* first = pixels.bytes.data() + static_cast<size_t>(row) * rowBytes;
    // SDL updates the base level only, so smaller levels go through the card's own call.
    if (level == 0) {
        const SDL_Rect strip{0, row, pixels.width, rows};
        SDL_UpdateTexture(&texture, &strip, first, static_cast<int>(rowBytes));
    } else if (Bind(texture)) {
        Calls().partOfImage(GL_TEXTURE_2D, level, 0, row, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, first);
    }
    // `row` belongs to the caller, who passes it back in a later frame to go on from there.
    row += rows;
    bytes_ -= static_cast<size_t>(rows) * rowBytes;
    return row >= pixels.height;
}

}  // namespace plume

namespace plume::card {

void LookUpCalls() {
    Calls() = {
        .generateMipmap = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap")),
        .setParameter = reinterpret_cast<PFNGLTEXPARAMETERIPROC>(SDL_GL_GetProcAddress("glTexParameteri")),
        .image = reinterpret_cast<PFNGLTEXIMAGE2DPROC>(SDL_GL_GetProcAddress("glTexImage2D")),
        .partOfImage = reinterpret_cast<PFNGLTEXSUBIMAGE2DPROC>(SDL_GL_GetProcAddress("glTexSubImage2D")),
    };
}

CardTexture NewPage(SDL_Renderer& card, int width, int height) {
    CardTexture page(SDL_CreateTexture(&card, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    // A renderer that does not support the composed mode refuses it, and ordinary alpha blending
    // takes its place.
    if (SDL_SetTextureBlendMode(page.get(), PremultipliedBlending()) != 0) {
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
    }
    return page;
}

CardTexture NewTarget(SDL_Renderer& card, Vec2 size) {
    CardTexture target(
        SDL_CreateTexture(&card, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Whole(size.x), Whole(size.y)));
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
    return target;
}

Vec2 OutputSize(SDL_Renderer& card) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&card, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Bitmap Read(SDL_Renderer& card, Vec2 size) {
    Bitmap bitmap(Whole(size.x), Whole(size.y));
    const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
    // SDL reads from the current render target, so the one wanted must still be set.
    SDL_RenderReadPixels(&card, &area, SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), bitmap.width * 4);
    return bitmap;
}

void SendRows(SDL_Texture& texture, const Bitmap& pixels, std::optional<RowSpan> changed) {
    const RowSpan rows = changed.value_or(RowSpan{0, pixels.height});
    // Clamped to the bitmap: rows -2 to 5 of one 4 rows high become 0 to 4, and an empty span
    // sends nothing.
    const int first = std::max(rows.first, 0);
    const int end = std::min(rows.end, pixels.height);
    if (end <= first) return;
    const SDL_Rect strip{0, first, pixels.width, end - first};
    SDL_UpdateTexture(&texture, &strip, pixels.At(0, first), pixels.width * 4);
}

bool CanReach(SDL_Texture& texture) {
    return Bind(texture);
}

void MakeMipmaps(SDL_Texture& texture) {
    if (!Bind(texture)) return;
    Calls().generateMipmap(GL_TEXTURE_2D);
    SampleMipmaps(texture);
}

void MakeRoomForMipmaps(SDL_Texture& texture, const std::vector<Bitmap>& mipmaps) {
    if (!Bind(texture)) return;
    for (size_t level = 0; level < mipmaps.size(); ++level) {
        const Bitmap& mipmap = mipmaps[level];
        // The first bitmap becomes level 1, as level 0 is the texture itself. The null pointer
        // reserves memory without sending pixels.
        Calls().image(GL_TEXTURE_2D, static_cast<int>(level) + 1, GL_RGBA, mipmap.width, mipmap.height, 0, GL_RGBA,
                      GL_UNSIGNED_BYTE, nullptr);
    }
}

void SampleMipmaps(SDL_Texture& texture) {
    // With this filter OpenGL treats a texture that lacks a level as incomplete, and it samples as
    // black; hence this comes last.
    if (Bind(texture)) Calls().setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace plume::card
