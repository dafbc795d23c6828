#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/texture.h"

namespace plume {

struct Vertex {
    /// In screen pixels from the top left.
    Vec2 position;
    std::array<uint8_t, 4> color;
    /// In texture pixels until the renderer, which knows the texture's size, turns them into shares.
    Vec2 texel;
};

/// How many texture pixels a triangle moves over for one screen pixel, along the screen's axis where that is fewest
/// and where it is most.
struct TexelsPerPixel {
    float least;
    float most;
};
/// None for a triangle without area.
std::optional<TexelsPerPixel> TexelsPerPixelOf(const Vertex& first, const Vertex& second, const Vertex& third);

/// The triangles of one frame, in as few draw calls as their overlaps allow: a shape joins an earlier batch of its
/// texture when nothing drawn since then lies under it.
class Batches {
public:
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Rect bounds;
        std::vector<Rect> shapeBounds;
        /// The fewest texture pixels that a screen pixel shows of a picture, among the shapes that show theirs in
        /// proportion: how much detail the page must hold for what the batch draws.
        float finestShown = kNothingShown;
        /// The most texture pixels that fall on a screen pixel, in any of its shapes: whether the page is drawn small.
        float coarsestShown = 0;
    };
    static constexpr float kNothingShown = std::numeric_limits<float>::infinity();

    void Clear();
    /// Adds a convex polygon. Those added one after another with `continuesShape` count as one shape. `spread` is how
    /// many texture pixels a screen pixel shows of it, and `isStretched` that it does not show its picture in
    /// proportion.
    void Add(const Texture& texture, std::span<const Vertex> polygon, bool continuesShape,
             std::optional<TexelsPerPixel> spread = std::nullopt, bool isStretched = false);
    /// Adds triangles that share their corners, three `indices` each, counted from the first of `vertices`.
    void Add(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
             bool continuesShape);
    std::span<Batch> Finish();

private:
    void PlaceShape();
    Batch& BatchForShape();

    std::vector<Batch> batches_;
    size_t used_ = 0;
    Batch shape_;
};

}  // namespace plume
