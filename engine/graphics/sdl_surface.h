#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/texture.h"

// For the engine's own source files only.
namespace plume {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Bitmap ToBitmap(SDL_Surface& surface);
/// A surface that reads the bitmap's own bytes.
Surface SurfaceOver(const Bitmap& bitmap);

}  // namespace plume
