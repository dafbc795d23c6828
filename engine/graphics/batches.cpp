/*
 * Gathers triangles into batches of one texture each, so that many shapes can be drawn together
 * without changing how they cover one another. Both Add methods build up a pending shape;
 * PlaceShape moves it into a batch once another shape or texture begins, or when Finish is called.
 * Batches are meant to be drawn in order, and a shape may join an earlier one only if nothing
 * placed later lies under it. Clear empties the batches but keeps them for reuse, with used_
 * counting those in play.
 */
#include "engine/graphics/batches.h"

#include <algorithm>
#include <cmath>

namespace plume {
namespace {

// Leaves texture and bounds as they were; whoever fills the batch next must set both.
void Empty(Batches::Batch& batch) {
    batch.vertices.clear();
    batch.indices.clear();
    batch.shapeBounds.clear();
    batch.finestShown = Batches::kNothingShown;
    batch.coarsestShown = 0;
}

}  // namespace

// Solves for how texels change across the triangle. Corners (0,0), (10,0), (0,10) with texels
// (0,0), (20,0), (0,10) give 2 along x and 1 along y, so least is 1 and most is 2.
std::optional<TexelsPerPixel> TexelsPerPixelOf(const Vertex& first, const Vertex& second, const Vertex& third) {
    const Vec2 p1 = second.position - first.position;
    const Vec2 p2 = third.position - first.position;
    const float area = p1.x * p2.y - p1.y * p2.x;
    // This is twice the signed area. A triangle squeezed almost to a line has no usable answer,
    // and dividing by it would blow up.
    if (std::abs(area) < 1e-3f) return std::nullopt;
    const Vec2 t1 = second.texel - first.texel;
    const Vec2 t2 = third.texel - first.texel;
    // The texels that one pixel to the right, and one pixel down, move over.
    const float alongX = ((t1 * p2.y - t2 * p1.y) / area).Length();
    const float alongY = ((t2 * p1.x - t1 * p2.x) / area).Length();
    return TexelsPerPixel{std::min(alongX, alongY), std::max(alongX, alongY)};
}

void Batches::Clear() {
    for (Batch& batch : batches_) Empty(batch);
    used_ = 0;
}

void Batches::Add(const Texture& texture, std::span<const Vertex> polygon, bool continuesShape,
                  std::optional<TexelsPerPixel> spread, bool isStretched) {
    // Must come before the texture is overwritten, since BatchForShape picks the batch by
    // shape_.texture.
    if (!continuesShape || shape_.texture != &texture) PlaceShape();
    // The polygon needs at least one vertex. Bounds restart here because those of the previous
    // shape are still in place.
    if (shape_.vertices.empty()) shape_.bounds = {polygon[0].position, polygon[0].position};
    shape_.texture = &texture;
    if (spread) {
        // A stretched polygon does not count toward the finest detail, but still counts toward the
        // coarsest.
        if (!isStretched) shape_.finestShown = std::min(shape_.finestShown, spread->least);
        shape_.coarsestShown = std::max(shape_.coarsestShown, spread->most);
    }
    const int first = static_cast<int>(shape_.vertices.size());
    for (const Vertex& vertex : polygon) {
        shape_.vertices.push_back(vertex);
        shape_.bounds = shape_.bounds.Including(vertex.position);
    }
    // A fan around the first corner, which suits convex polygons: four corners give (0,1,2) and
    // (0,2,3).
    for (int corner = 2; corner < std::ssize(polygon); ++corner) {
        shape_.indices.insert(shape_.indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Batches::Add(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices,
                  bool continuesShape) {
    if (!continuesShape || shape_.texture != &texture) PlaceShape();
    // Comes after PlaceShape, so even an empty mesh ends the shape before it.
    if (vertices.empty()) return;
    if (shape_.vertices.empty()) shape_.bounds = {vertices[0].position, vertices[0].position};
    shape_.texture = &texture;
    const int first = static_cast<int>(shape_.vertices.size());
    shape_.vertices.insert(shape_.vertices.end(), vertices.begin(), vertices.end());
    for (const Vertex& vertex : vertices) shape_.bounds = shape_.bounds.Including(vertex.position);
    // Indices count from the mesh's own first vertex and are shifted past those already in the
    // shape; PlaceShape shifts them again for the batch.
    for (const int index : indices) shape_.indices.push_back(first + index);
}

// The span points into batches_ and should be used before more shapes are added.
std::span<Batches::Batch> Batches::Finish() {
    PlaceShape();
    return {batches_.data(), used_};
}

void Batches::PlaceShape() {
    if (shape_.vertices.empty()) return;
    Batch& batch = BatchForShape();
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), shape_.vertices.begin(), shape_.vertices.end());
    for (const int index : shape_.indices) batch.indices.push_back(first + index);
    batch.bounds = batch.bounds.Including(shape_.bounds.min).Including(shape_.bounds.max);
    batch.shapeBounds.push_back(shape_.bounds);
    batch.finestShown = std::min(batch.finestShown, shape_.finestShown);
    batch.coarsestShown = std::max(batch.coarsestShown, shape_.coarsestShown);
    Empty(shape_);
}

// Walks from the last batch to the first and keeps the earliest with the same texture, stopping at
// a batch that the shape overlaps. With batches A and B, a new A shape clear of B joins the first;
// one that overlaps B gets a third batch.
Batches::Batch& Batches::BatchForShape() {
    const auto liesUnder = [this](const Rect& bounds) { return bounds.Overlaps(shape_.bounds); };
    Batch* earliest = nullptr;
    for (size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == shape_.texture) earliest = &batch;
        // Nothing comes before batch 0, so an overlap there changes nothing. For the others, the
        // joint bounds spare most of the tests against single shapes.
        if (i == 0 || !liesUnder(batch.bounds)) continue;
        if (std::any_of(batch.shapeBounds.rbegin(), batch.shapeBounds.rend(), liesUnder)) break;
    }
    if (earliest != nullptr) return *earliest;
    // Batches left over from before Clear are taken up again before the list grows.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& fresh = batches_[used_++];
    fresh.texture = shape_.texture;
    fresh.bounds = shape_.bounds;
    return fresh;
}

}  // namespace plume
