#pragma once

#include <array>
#include <cstdint>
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
    };

    void Clear();
    /// Adds a convex polygon. Those added one after another with `continuesShape` count as one shape.
    void Add(const Texture& texture, std::span<const Vertex> polygon, bool continuesShape);
    std::span<Batch> Finish();

private:
    void PlaceShape();
    Batch& BatchForShape();

    std::vector<Batch> batches_;
    size_t used_ = 0;
    Batch shape_;
};

}  // namespace plume
