#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/graphics/batches.h"
#include "engine/graphics/draw_order.h"

namespace plume {

/// What a `Graphic` draws with. It takes shapes in the node's own coordinates and applies the node's place, clipping,
/// opacity, tint and greyness.
class Painter {
public:
    /// A corner of a polygon. `share` is the point of the sprite that it shows, (0, 0) being the bottom left.
    struct Corner {
        Vec2 position;
        Vec2 share;
        Color color;
    };
    using GreyCopy = std::function<const Sprite&(const Sprite&)>;
    /// Told of a sprite that lies just beyond the screen, and may come into view in a moment, and whether it is greyed.
    using NearScreen = std::function<void(const Sprite&, bool isGrey)>;

    Painter(Batches& batches, GreyCopy greyCopy, NearScreen nearScreen = {});

    /// The rectangle of the node being drawn.
    const Rect& Box() const { return placed_->box; }

    /// As much of the node's own plane as shows on the screen.
    Rect Visible() const { return placed_->toCanvas.Inverse().Bounds(placed_->clip); }
    /// The same and a quarter of its size more on every side: what may come into view in a moment.
    Rect NearlyVisible() const;
    /// For a graphic that passes over what is off the screen: a sprite that lies `NearlyVisible`, whose page is then
    /// made ready in the background, or whose grey copy is made once the page is there.
    void Expect(const Sprite& sprite);

    /// The `part` of the sprite (in shares) over `area`. A part `isStretched` to fill a frame, such as the middle of a
    /// sliced panel, has no detail of its own to show, and asks for none.
    void Quad(const Sprite& sprite, const Rect& area, Color color = {}, const Rect& part = {{0, 0}, {1, 1}},
              bool isStretched = false);
    /// The sprite at its native size, with its pivot at the origin of `place`.
    void Stamp(const Sprite& sprite, const Affine& place, Color color = {});
    /// A convex polygon of at most eight corners.
    void Polygon(const Sprite& sprite, std::span<const Corner> corners, bool isStretched = false);
    /// Quads that share their corners, such as the pieces of a stroke, each drawn as `Polygon` would draw it. Those of
    /// a plain colour that lie wholly on the screen make each corner once, however many quads it belongs to.
    void Quads(const Sprite& sprite, std::span<const Corner> corners, std::span<const std::array<int, 4>> quads);
    /// Plain white, for shapes that are only a colour.
    static const Sprite& Solid();

    /// Draws everything on the stage.
    void PaintStage();

private:
    /// A corner at `position` on the screen, in the node's tint and greyness, showing `texel` of its texture.
    void Place(Vertex& vertex, Vec2 position, Color color, Vec2 texel) const;

    Batches& batches_;
    GreyCopy greyCopy_;
    NearScreen nearScreen_;
    Affine canvasToPixels_;
    const Placed* placed_ = nullptr;
    Affine toPixels_;
    Rect clipInPixels_;
    /// What may come into view in a moment.
    Rect nearClipInPixels_;
    Color tint_;
    const Texture* solid_ = nullptr;
    /// Kept from one frame to the next, so that drawing quads allocates nothing.
    std::vector<Vertex> quadCorners_;
    std::vector<int> quadIndices_;
    bool hasDrawnNode_ = false;
};

}  // namespace plume
