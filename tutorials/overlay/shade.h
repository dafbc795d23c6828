#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/graphic.h"

namespace plume {

/// Dims the screen but for some windows with rounded corners. Its node is the whole screen.
class Shade : public Graphic {
public:
    /// In canvas coordinates.
    std::vector<Rect> holes;
    /// It fades in and out to follow this.
    bool isWanted = false;

    void Draw(Painter& painter) override;

private:
    void OnUpdate() override;
    /// Fills `area` around the holes from that index on.
    void DrawAround(Painter& painter, const Rect& area, size_t firstHole) const;
};

}  // namespace plume
