/*
 * Sizes the node to the screen divided by a factor, then scales it by that factor, so what lies
 * inside is laid out in reference units.
 */
#include "engine/graphics/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace plume {

float CanvasScaler::ScaleFactor() const {
    const float toWidth = screen::Size().x / referenceResolution.x;
    const float toHeight = screen::Size().y / referenceResolution.y;
    if (!matchWidthOrHeight) return std::min(toWidth, toHeight);
    const float match = Clamp01(*matchWidthOrHeight);
    // Blends the ratios as powers: 2 and 0.5 matched halfway give 1, not 1.25.
    return std::pow(toWidth, 1 - match) * std::pow(toHeight, match);
}

void CanvasScaler::Apply() {
    const float factor = ScaleFactor();
    node().Anchor(anchor::kCentre).Sized(screen::Size() / factor).Scaled(factor / screen::PixelsPerCanvasPixel());
}

}  // namespace plume
