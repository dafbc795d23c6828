#pragma once

#include <memory>
#include <string_view>

#include "engine/graphics/graphic.h"
#include "engine/graphics/texture.h"

namespace plume {

/// Draws a sprite over its node's rectangle. One with a border is drawn as a nine-slice.
class Image : public Graphic {
public:
    /// How a sprite without a border meets a rectangle of another shape.
    enum class Fit { Inside, Stretch, Cover, Tile };
    /// How `fillAmount` hides the rest: a bar that grows to the right or upward, or a clockwise sweep from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(std::string_view spriteName) { SetSprite(spriteName); }

    Fit fit = Fit::Inside;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    /// The empty name shows nothing; an unknown one is reported and shows nothing.
    void SetSprite(std::string_view spriteName);
    /// Plain colour: the tint.
    void SetSolid();
    void SetPicture(std::shared_ptr<Picture> picture);
    const Sprite* GetSprite() const { return sprite_; }
    std::string_view SpriteName() const { return sprite_ != nullptr ? sprite_->name : std::string_view(); }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(Painter& painter) override;
    std::vector<const Sprite*> Sprites() const override;

private:
    void DrawWhole(Painter& painter, Rect area) const;
    void DrawSweep(Painter& painter, const Rect& area) const;
    void DrawSliced(Painter& painter, Rect area) const;
    void DrawTiled(Painter& painter, const Rect& area) const;

    const Sprite* sprite_ = nullptr;
    std::shared_ptr<Picture> picture_;
    bool isSolid_ = false;
};

}  // namespace plume
