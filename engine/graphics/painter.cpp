#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/graphics/graphic.h"
#include "engine/text/glyphs.h"

namespace plume {
namespace {

/// Eight corners, and one more for each edge of the clip.
struct Outline {
    std::array<Vertex, 12> corners;
    size_t count = 0;

    void Add(const Vertex& corner) { corners.at(count++) = corner; }
    Vertex& Next() { return corners.at(count++); }
};

std::array<uint8_t, 4> Premultiplied(Color color) {
    // A colour that is not a number draws as nothing rather than as whatever converting it would give.
    const auto share = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const float opacity = share(color.a) * 255;
    // Rounds half away from zero, as the library's rounding does, without a call for each of four bytes of every
    // corner.
    const auto byte = [&](float channel) {
        const float value = share(channel) * opacity;
        const auto whole = static_cast<int>(value);
        return static_cast<uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5f ? 1 : 0));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// How much more a shape may be stretched one way than the other and still show its picture in proportion.
constexpr float kMostUnevenStretch = 1.02f;

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    Vertex between{Lerp(from.position, to.position, t), {}, Lerp(from.texel, to.texel, t)};
    for (size_t i = 0; i < 4; ++i) between.color[i] = static_cast<uint8_t>(Lerp(from.color[i], to.color[i], t));
    return between;
}

/// The part of the outline where `Dot(position, inward)` is at least `limit`.
Outline Cut(const Outline& outline, Vec2 inward, float limit) {
    Outline kept;
    for (size_t i = 0; i < outline.count; ++i) {
        const Vertex& from = outline.corners[i];
        const Vertex& to = outline.corners[(i + 1) % outline.count];
        const float fromDepth = Dot(from.position, inward) - limit;
        const float toDepth = Dot(to.position, inward) - limit;
        if (kept.count + 2 > kept.corners.size()) break;
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Clipping here instead of on the graphics card lets clipped and unclipped shapes share a draw call.
Outline Clipped(const Outline& outline, const Rect& clip) {
    return Cut(Cut(Cut(Cut(outline, {1, 0}, clip.min.x), {-1, 0}, -clip.max.x), {0, 1}, clip.min.y), {0, -1},
               -clip.max.y);
}

Color Greyed(Color color) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {brightness, brightness, brightness, color.a};
}

}  // namespace

Painter::Painter(Batches& batches, GreyCopy greyCopy, NearScreen nearScreen)
    : batches_(batches), greyCopy_(std::move(greyCopy)), nearScreen_(std::move(nearScreen)) {}

void Painter::Quad(const Sprite& sprite, const Rect& area, Color color, const Rect& part, bool isStretched) {
    const auto corner = [&](Vec2 share) { return Corner{area.At(share), part.At(share), color}; };
    Polygon(sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, isStretched);
}

void Painter::Stamp(const Sprite& sprite, const Affine& place, Color color) {
    const auto corner = [&](Vec2 share) { return Corner{place((share - sprite.pivot) * sprite.size), share, color}; };
    Polygon(sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::Polygon(const Sprite& sprite, std::span<const Corner> corners, bool isStretched) {
    if (corners.empty()) return;
    const Texture* solid = solid_;
    // A grey copy is made only of what is drawn, once that is known.
    const bool needsGreyCopy = placed_->grey && sprite.texture != solid;
    Outline outline;
    bool isInsideClip = true;
    Vec2 least = toPixels_(corners.front().position);
    Vec2 most = least;
    for (const Corner& corner : corners) {
        const Vec2 position = toPixels_(corner.position);
        isInsideClip = isInsideClip && clipInPixels_.Contains(position);
        least = {std::min(least.x, position.x), std::min(least.y, position.y)};
        most = {std::max(most.x, position.x), std::max(most.y, position.y)};
        Place(outline.Next(), position, corner.color,
              needsGreyCopy ? Vec2{} : sprite.pixels.At({corner.share.x, 1 - corner.share.y}));
    }
    if (!isInsideClip && !Rect{least, most}.Overlaps(clipInPixels_)) {
        // Just beyond the screen, or beyond the edge of what it scrolls in, it may come into view in a moment.
        if (Rect{least, most}.Overlaps(nearClipInPixels_)) Expect(sprite);
        return;
    }
    const Sprite& shown = needsGreyCopy ? greyCopy_(sprite) : sprite;
    if (needsGreyCopy) {
        for (size_t i = 0; i < corners.size(); ++i) {
            outline.corners[i].texel = shown.pixels.At({corners[i].share.x, 1 - corners[i].share.y});
        }
    }
    // Measured before clipping, which leaves the proportions as they are but may leave no triangle.
    const std::optional<TexelsPerPixel> spread =
        shown.texture == solid || outline.count < 3
            ? std::nullopt
            : TexelsPerPixelOf(outline.corners[0], outline.corners[1], outline.corners[2]);
    // Stretched more one way than the other, it does not show its picture in proportion either.
    const bool isInProportion = spread && spread->most <= spread->least * kMostUnevenStretch;
    if (!isInsideClip) outline = Clipped(outline, clipInPixels_);
    if (outline.count < 3) return;
    batches_.Add(*shown.texture, {outline.corners.data(), outline.count}, std::exchange(hasDrawnNode_, true), spread,
                 isStretched || !isInProportion);
}

void Painter::Quads(const Sprite& sprite, std::span<const Corner> corners, std::span<const std::array<int, 4>> quads) {
    const auto oneByOne = [&] {
        for (const std::array<int, 4>& quad : quads) {
            Polygon(sprite, std::array{corners[quad[0]], corners[quad[1]], corners[quad[2]], corners[quad[3]]});
        }
    };
    // What has a picture, or is cut by the edge of the screen, is measured and clipped quad by quad.
    if (sprite.texture != solid_ || quads.empty()) return oneByOne();
    quadCorners_.clear();
    for (const Corner& corner : corners) {
        const Vec2 position = toPixels_(corner.position);
        if (!clipInPixels_.Contains(position)) return oneByOne();
        Place(quadCorners_.emplace_back(), position, corner.color,
              sprite.pixels.At({corner.share.x, 1 - corner.share.y}));
    }
    // The same two triangles that a polygon of four corners makes.
    quadIndices_.clear();
    for (const auto& [first, second, third, fourth] : quads) {
        quadIndices_.insert(quadIndices_.end(), {first, second, third, first, third, fourth});
    }
    batches_.Add(*sprite.texture, quadCorners_, quadIndices_, std::exchange(hasDrawnNode_, true));
}

// Filled in where it lies: a whole corner made first and then copied in would be read back before it is written.
void Painter::Place(Vertex& vertex, Vec2 position, Color color, Vec2 texel) const {
    const Color tinted = color * tint_;
    vertex.position = position;
    vertex.color = Premultiplied(placed_->grey ? Greyed(tinted) : tinted);
    vertex.texel = texel;
}

Rect Painter::NearlyVisible() const {
    const Vec2 margin = placed_->clip.Size() / 4;
    return placed_->toCanvas.Inverse().Bounds({placed_->clip.min - margin, placed_->clip.max + margin});
}

void Painter::Expect(const Sprite& sprite) {
    if (nearScreen_) nearScreen_(sprite, placed_->grey);
}

const Sprite& Painter::Solid() {
    return glyphs::Solid();
}

void Painter::PaintStage() {
    const float zoom = screen::PixelsPerCanvasPixel();
    canvasToPixels_ = Affine::From(screen::Size() / 2, 0, {zoom, -zoom});
    solid_ = Solid().texture;
    for (const Placed& placed : DrawOrder()) {
        Graphic* graphic = placed.node->graphic.Get();
        const bool hasRoom = placed.clip.Size().x > 0 && placed.clip.Size().y > 0 && placed.toCanvas.Determinant() != 0;
        if (graphic == nullptr || !graphic->IsEnabled() || placed.alpha * graphic->tint.a <= 0 || !hasRoom) continue;
        placed_ = &placed;
        toPixels_ = canvasToPixels_ * placed.toCanvas;
        clipInPixels_ = canvasToPixels_.Bounds(placed.clip).Grown(0.01f);
        nearClipInPixels_ = {clipInPixels_.min - clipInPixels_.Size() / 4,
                             clipInPixels_.max + clipInPixels_.Size() / 4};
        tint_ = graphic->tint.WithAlpha(graphic->tint.a * placed.alpha);
        hasDrawnNode_ = false;
        Contained(placed.node->name, [&] { graphic->Draw(*this); });
    }
}

}  // namespace plume
