#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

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
};

}  // namespace plume
