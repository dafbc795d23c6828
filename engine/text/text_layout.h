#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/glyphs.h"

namespace plume {

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// The font size when there is room; the text shrinks until it fits its box.
    float size = 40;
    Color color = Color::Hex(0x6B4226);
    /// Clear for none.
    Color outline = kClear;
    Align align = Align::Centre;
    FontWeight weight = FontWeight::Bold;
    /// Starts at the top of the box instead of lying in its middle.
    bool fromTop = false;
    /// Breaks lines where the box is high enough for more than one.
    bool wraps = true;

    TextStyle Size(float fontSize) const { return With(&TextStyle::size, fontSize); }
    TextStyle Colored(Color fill) const { return With(&TextStyle::color, fill); }
    TextStyle Outlined(Color edge) const { return With(&TextStyle::outline, edge); }
    TextStyle Aligned(Align side) const { return With(&TextStyle::align, side); }
    TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

/// The characters of a UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// Where each character of a text goes in a box. `<color=#RRGGBB>` and `</color>` colour a part of it.
class TextLayout {
public:
    struct Character {
        char32_t code;
        std::optional<Color> color;
        /// In font sizes.
        float advance = 0;
        /// The pen's place on the baseline, from the centre of the box.
        Vec2 pen;
    };

    void SetText(std::string_view text, FontWeight weight);
    /// A side of the box that is zero sets no limit.
    void Arrange(const TextStyle& style, Vec2 box);

    const std::vector<Character>& Characters() const { return characters_; }
    float FontSize() const { return fontSize_; }
    /// Of the arranged text.
    Vec2 Extent() const { return extent_; }

private:
    struct Line {
        size_t first;
        size_t end;
        float width;
    };

    /// Breaks the text into lines of `width` font sizes; false when that had to split a word.
    bool BreakLines(float width);
    float WidthOf(size_t first, size_t end) const;
    void PlaceLines(const TextStyle& style, Vec2 box);

    std::vector<Character> characters_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Vec2 extent_;
};

}  // namespace plume
