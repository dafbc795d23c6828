/*
 * Lays a text out when it is needed and draws it as one quad per character. `LayoutIn` compares
 * text, style and box with those of the last layout, so `style` can be changed directly and takes
 * effect at the next draw. `HugText` works the other way round and sets the node's width from the
 * text.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/graphics/painter.h"
#include "engine/text/outline.h"

namespace plume {

void Label::SetText(const Text& text) {
    if (text == text_) return;
    text_ = text;
    Refresh();
}

void Label::Refresh() {
    shown_ = text_.Resolve();
    // Must come before `HugText`, which would otherwise measure the old text.
    hasNewText_ = true;
    if (hugsUpTo_ > 0) HugText(hugsUpTo_);
}

Label& Label::HugText(float maxWidth) {
    hugsUpTo_ = maxWidth;
    // A width of zero measures the text unwrapped. An extent of 120.3 gives 122, which leaves some
    // slack against wrapping in its own width.
    node().size.x = std::min(maxWidth, std::ceil(LayoutIn({0, node().size.y}).Extent().x) + 1);
    return *this;
}

const TextLayout& Label::LayoutIn(Vec2 box) {
    if (!hasNewText_ && style == laidOutStyle_ && box == laidOutBox_) return layout_;
    layout_.SetText(shown_, style.weight);
    layout_.Arrange(style, box);
    hasNewText_ = false;
    laidOutStyle_ = style;
    laidOutBox_ = box;
    return layout_;
}

void Label::Draw(Painter& painter) {
    const TextLayout& layout = LayoutIn(painter.Box().Size());
    const Vec2 centre = painter.Box().Centre();
    if (style.outline.a > 0) {
        DrawCharacters(painter, layout, kOutlineWidth, centre - Vec2{0, kOutlineDrop * layout.FontSize()});
    }
    // A second pass, so that no character's outline covers its neighbour's body.
    DrawCharacters(painter, layout, 0, centre);
}

void Label::DrawCharacters(Painter& painter, const TextLayout& layout, float outline, Vec2 shift) const {
    const float size = layout.FontSize();
    const float pixels = size * screen::PixelsPerCanvasPixel();
    for (size_t i = 0; i < layout.Characters().size(); ++i) {
        const TextLayout::Character& character = layout.Characters()[i];
        // Skipped characters still count in `i`, so `characterTints` needs entries for spaces too.
        if (character.code <= ' ') continue;
        const glyphs::Glyph* glyph = glyphs::Rendered(style.weight, character.code, pixels, outline);
        if (glyph == nullptr) continue;
        const Color color = outline > 0 ? style.outline : character.color.value_or(style.color);
        const Vec2 pen = character.pen + shift;
        painter.Quad(glyph->sprite, {pen + glyph->area.min * size, pen + glyph->area.max * size},
                     i < characterTints.size() ? color * characterTints[i] : color);
    }
}

}  // namespace plume
