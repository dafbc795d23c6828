#pragma once

#include "engine/core/geometry.h"

/// The screen, and how the canvas lies on it: at least 1080 × 1920 canvas pixels always fit, and a screen of another
/// shape shows more along one axis.
namespace plume::screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};

/// In pixels.
Vec2 Size();
void SetSize(Vec2 pixels);
/// Draws at most this many pixels across from now on, however large the display is.
void LimitWidth(int pixels);
/// The pixels that notches and system bars leave free, counted from the bottom left.
Rect SafeArea();

/// The whole screen in canvas pixels.
Rect Canvas();
float PixelsPerCanvasPixel();
/// Between canvas points and pixels counted from the top left, as windows and pictures count them.
Vec2 ToPixels(Vec2 canvasPoint);
Vec2 ToCanvas(Vec2 pixel);

}  // namespace plume::screen
