#pragma once

#include <array>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"

namespace plume {

/// A stroke through points in the node's own coordinates, with round ends and corners and soft edges.
class Line : public Graphic {
public:
    Line() = default;
    Line(float strokeWidth, Color color) : width(strokeWidth), startColor(color), endColor(color) {}

    /// A single point draws a dot.
    std::vector<Vec2> points;
    float width = 24;
    /// The colour runs from one to the other along the stroke.
    Color startColor;
    Color endColor;

    void SetColor(Color color) { startColor = endColor = color; }

    void Draw(Painter& painter) override;

private:
    /// The pieces of the stroke, kept from one frame to the next so that drawing it allocates nothing.
    std::vector<Painter::Corner> corners_;
    std::vector<std::array<int, 4>> quads_;
};

}  // namespace plume
