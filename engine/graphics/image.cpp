#include "engine/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/atlas.h"
#include "engine/graphics/painter.h"

namespace plume {
namespace {

bool HasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

/// The shares of a rectangle that a bar filled to `amount` covers.
Rect FilledPart(Image::Fill fill, float amount) {
    return {{}, fill == Image::Fill::Vertical ? Vec2{1, amount} : Vec2{amount, 1}};
}

/// Where a ray from the centre of the unit square, `turn` of a clockwise turn from straight up, leaves it.
Vec2 EdgeAt(float turn) {
    const Vec2 ray{std::sin(turn * 360 * kRadiansPerDegree), std::cos(turn * 360 * kRadiansPerDegree)};
    return Uniform(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

std::vector<const Sprite*> Image::Sprites() const {
    if (sprite_ == nullptr) return {};
    return {sprite_};
}

void Image::SetSprite(std::string_view spriteName) {
    if (!isSolid_ && spriteName == SpriteName()) return;
    sprite_ = spriteName.empty() ? nullptr : plume::GetSprite(spriteName);
    picture_.reset();
    isSolid_ = false;
}

void Image::SetSolid() {
    SetSprite("");
    isSolid_ = true;
}

void Image::SetPicture(std::shared_ptr<Picture> picture) {
    SetSprite("");
    picture_ = std::move(picture);
    if (picture_) sprite_ = &picture_->AsSprite();
}

void Image::SetNativeSize() {
    if (sprite_ != nullptr) node().size = sprite_->size;
}

void Image::Draw(Painter& painter) {
    const Rect box = painter.Box();
    if (fillAmount <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
    if (isSolid_) return painter.Quad(Painter::Solid(), {box.min, box.At(FilledPart(fill, Clamp01(fillAmount)).max)});
    if (sprite_ == nullptr) return;
    if (HasBorder(*sprite_)) return DrawSliced(painter, box);
    if (fit == Fit::Tile) return DrawTiled(painter, box);
    DrawWhole(painter, box);
}

void Image::DrawWhole(Painter& painter, Rect area) const {
    const Vec2 zoom{area.Size().x / sprite_->size.x, area.Size().y / sprite_->size.y};
    if (fit == Fit::Cover) {
        return painter.Quad(*sprite_, area, {}, Rect::Around(Uniform(0.5f), zoom / std::max(zoom.x, zoom.y)));
    }
    if (fit == Fit::Inside) area = Rect::Around(area.Centre(), sprite_->size * std::min(zoom.x, zoom.y));
    if (fill == Fill::Radial && fillAmount < 1) return DrawSweep(painter, area);
    const Rect part = FilledPart(fill, Clamp01(fillAmount));
    painter.Quad(*sprite_, {area.min, area.At(part.max)}, {}, part);
}

void Image::DrawSweep(Painter& painter, const Rect& area) const {
    const auto corner = [&](Vec2 share) { return Painter::Corner{area.At(share), share, {}}; };
    for (int eighth = 0; static_cast<float>(eighth) / 8 < fillAmount; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const float to = std::min(from + 0.125f, fillAmount);
        painter.Polygon(*sprite_, std::array{corner(Uniform(0.5f)), corner(EdgeAt(from)), corner(EdgeAt(to))});
    }
}

void Image::DrawSliced(Painter& painter, Rect area) const {
    const Insets& border = sprite_->border;
    const Vec2 ends{border.left + border.right, border.top + border.bottom};
    // A capsule has a border on one axis only; its ends follow its thickness, so that they stay round.
    float zoom = ends.y == 0 ? area.Size().y / sprite_->size.y : ends.x == 0 ? area.Size().x / sprite_->size.x : 1;
    // The middle keeps at least half of its size: squeezed more, it is drawn from a blurred copy and shows as a seam.
    const Vec2 least = (ends + sprite_->size) / 2;
    if (ends.y > 0) zoom = std::min(zoom, area.Size().y / least.y);
    if (ends.x > 0) zoom = std::min(zoom, area.Size().x / least.x);
    // A sliced bar grows instead of being cut off, so that it keeps its rounded end.
    area.max = area.At(FilledPart(fill, Clamp01(fillAmount)).max);
    area.max = {std::max(area.max.x, area.min.x + least.x * zoom), std::max(area.max.y, area.min.y + least.y * zoom)};

    const std::array xs{area.min.x, area.min.x + border.left * zoom, area.max.x - border.right * zoom, area.max.x};
    const std::array ys{area.min.y, area.min.y + border.bottom * zoom, area.max.y - border.top * zoom, area.max.y};
    const std::array us{0.0f, border.left / sprite_->size.x, 1 - border.right / sprite_->size.x, 1.0f};
    const std::array vs{0.0f, border.bottom / sprite_->size.y, 1 - border.top / sprite_->size.y, 1.0f};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            // The middle stretches to fill the panel; the edges are stretched along their length, which the painter
            // sees for itself.
            painter.Quad(*sprite_, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, {},
                         {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, row == 1 && column == 1);
        }
    }
}

void Image::DrawTiled(Painter& painter, const Rect& area) const {
    // Sampling half a pixel inside each tile keeps the transparent gutter out of the seams.
    const Vec2 inset{1 / sprite_->pixels.Size().x, 1 / sprite_->pixels.Size().y};
    const Rect inner{inset, Uniform(1) - inset};
    const Vec2 tile = sprite_->size;
    for (int row = 0; static_cast<float>(row) * tile.y < area.Size().y; ++row) {
        for (int column = 0; static_cast<float>(column) * tile.x < area.Size().x; ++column) {
            const Vec2 topLeft =
                area.At(anchor::kTopLeft) + tile * Vec2{static_cast<float>(column), static_cast<float>(-row)};
            const Rect cell = area.Intersection({topLeft - Vec2{0, tile.y}, topLeft + Vec2{tile.x, 0}});
            const Vec2 shown{cell.Size().x / tile.x, cell.Size().y / tile.y};
            painter.Quad(*sprite_, cell, {}, {inner.At({0, 1 - shown.y}), inner.At({shown.x, 1})});
        }
    }
}

}  // namespace plume
