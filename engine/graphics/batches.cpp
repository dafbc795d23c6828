#include "engine/graphics/batches.h"

#include <algorithm>

namespace plume {
namespace {

void Empty(Batches::Batch& batch) {
    batch.vertices.clear();
    batch.indices.clear();
    batch.shapeBounds.clear();
}

}  // namespace

void Batches::Clear() {
    for (Batch& batch : batches_) Empty(batch);
    used_ = 0;
}

void Batches::Add(const Texture& texture, std::span<const Vertex> polygon, bool continuesShape) {
    if (!continuesShape || shape_.texture != &texture) PlaceShape();
    if (shape_.vertices.empty()) shape_.bounds = {polygon[0].position, polygon[0].position};
    shape_.texture = &texture;
    const int first = static_cast<int>(shape_.vertices.size());
    for (const Vertex& vertex : polygon) {
        shape_.vertices.push_back(vertex);
        shape_.bounds = shape_.bounds.Including(vertex.position);
    }
    for (int corner = 2; corner < std::ssize(polygon); ++corner) {
        shape_.indices.insert(shape_.indices.end(), {first, first + corner - 1, first + corner});
    }
}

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
    Empty(shape_);
}

Batches::Batch& Batches::BatchForShape() {
    const auto liesUnder = [this](const Rect& bounds) { return bounds.Overlaps(shape_.bounds); };
    Batch* earliest = nullptr;
    for (size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == shape_.texture) earliest = &batch;
        if (i == 0 || !liesUnder(batch.bounds)) continue;
        if (std::any_of(batch.shapeBounds.rbegin(), batch.shapeBounds.rend(), liesUnder)) break;
    }
    if (earliest != nullptr) return *earliest;
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& fresh = batches_[used_++];
    fresh.texture = shape_.texture;
    fresh.bounds = shape_.bounds;
    return fresh;
}

}  // namespace plume
