#pragma once

#include "engine/graphics/texture.h"

namespace plume {

enum class FontWeight { Bold, Black };

/// The game's font, with a large fallback that is opened only when a character needs it.
namespace glyphs {

/// A character as it is drawn.
struct Glyph {
    Sprite sprite;
    /// Around the pen's place on the baseline, in font sizes.
    Rect area;
};

bool Exists(char32_t character);
/// How far the character moves the pen, in font sizes.
float Advance(FontWeight weight, char32_t character);
/// The character rendered for text `pixels` high, and widened on every side by `outline` font sizes. Null for one that
/// draws nothing. Valid for this frame.
const Glyph* Rendered(FontWeight weight, char32_t character, float pixels, float outline);

/// Plain white on the glyphs' own page.
const Sprite& Solid();
/// Between frames: forgets every rendered glyph once there is no room for more.
void StartAfreshIfFull();

}  // namespace glyphs
}  // namespace plume
