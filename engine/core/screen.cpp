/*
 * Keeps the display's size and width limit, and derives from them the drawn size, the canvas scale
 * and the root node's size. `SetSize` and `LimitWidth` both end by resizing the root.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scenes.h"
#include "engine/core/shared.h"

namespace plume::screen {
namespace {

struct Display {
    Vec2 size = kReferenceSize;
    float widthLimit = std::numeric_limits<float>::max();
};

}  // namespace

Vec2 Size() {
    const auto [size, widthLimit] = Shared<Display>();
    // Narrowing keeps the shape: 2000 × 3000 with a limit of 1000 gives 1000 × 1500.
    return size.x <= widthLimit ? size : Vec2{widthLimit, std::floor(widthLimit * size.y / size.x)};
}

void SetSize(Vec2 pixels) {
    // At least one pixel each way, because both sizes are divided by later.
    Shared<Display>().size = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    scenes::Root().size = Size() / PixelsPerCanvasPixel();
}

void LimitWidth(int pixels) {
    Shared<Display>().widthLimit = static_cast<float>(pixels);
    SetSize(Shared<Display>().size);
}

Rect SafeArea() {
    return {{}, Size()};
}

Rect Canvas() {
    return scenes::Root().LocalRect();
}

float PixelsPerCanvasPixel() {
    // The tighter axis decides: 1080 × 2400 gives min(1, 1.25) = 1, so the canvas grows to 1080 ×
    // 2400.
    return std::min(Size().x / kReferenceSize.x, Size().y / kReferenceSize.y);
}

Vec2 ToPixels(Vec2 canvasPoint) {
    // The canvas has its origin in the middle and y upwards, hence the half size and the flipped
    // sign.
    return Size() / 2 + Vec2{canvasPoint.x, -canvasPoint.y} * PixelsPerCanvasPixel();
}

Vec2 ToCanvas(Vec2 pixel) {
    return (pixel - Size() / 2) * Vec2{1, -1} / PixelsPerCanvasPixel();
}

}  // namespace plume::screen
