/*
 * Turns UTF-8 text with colour tags into characters placed in a box. SetText parses the text once
 * and stores advances in font sizes; Arrange then tries one size after another, breaking the lines
 * anew at each, and writes the pen places when a size is accepted. As advances do not depend on
 * the size, a new size changes just the width that BreakLines is given. Lines hold indices into
 * the characters, so Arrange has to run again after SetText.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

namespace plume {
namespace {

constexpr float kLineHeight = 1.2f;
/// From the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.355f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 6;
/// A word is split only after shrinking to this share of the size has not made it fit.
constexpr float kSplitsBelowShare = 0.5f;
constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr char32_t kReplacement = 0xFFFD;

// The leading one bits of the first byte give the length: 0xE3 has three, so two more bytes must
// follow. The text must not be empty. A byte that breaks a sequence is left in place and read next
// as a lead of its own.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (static_cast<uint8_t>(text.front()) & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (static_cast<uint8_t>(text.front()) & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view kOpening = "<color=#";
    constexpr std::string_view kClosing = "</color>";
    constexpr size_t kTagEnd = kOpening.size() + 6;
    if (text.starts_with(kClosing)) {
        color.reset();
        text.remove_prefix(kClosing.size());
        return true;
    }
    if (!text.starts_with(kOpening) || text.size() <= kTagEnd || text[kTagEnd] != '>') return false;
    unsigned rgb = 0;
    std::from_chars(&text[kOpening.size()], &text[kTagEnd], rgb, 16);
    color = Color::Hex(rgb);
    text.remove_prefix(kTagEnd + 1);
    return true;
}

/// Chinese and Japanese, which are written without spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// Spaces count as unable to start a line, so a run of them stays behind and the break comes after
// its last one. Other marks on the list may start a line if a space precedes them.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" 、。，！？：；）」』ーっゃゅょッャュョァィゥェォ…!?,.";
    if (kNeverFirst.find(after) != std::u32string_view::npos && (after == ' ' || before != ' ')) return false;
    return before == ' ' || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

void TextLayout::SetText(std::string_view text, FontWeight weight) {
    characters_.clear();
    std::optional<Color> color;
    while (!text.empty()) {
        if (TakeTag(text, color)) continue;
        const char32_t code = TakeCharacter(text);
        // Control characters such as the line feed stay in the list, where BreakLines looks for
        // them, but take up no width.
        characters_.push_back({code, color, code < ' ' ? 0 : glyphs::Advance(weight, code)});
    }
}

void TextLayout::Arrange(const TextStyle& style, Vec2 box) {
    for (fontSize_ = style.size;; fontSize_ *= kShrinkStep) {
        const bool keepsWords = BreakLines(style.wraps && box.x > 0 ? box.x / fontSize_ : kNoLimit);
        // The maximum needs at least one line, which BreakLines leaves even for an empty text.
        const float widest = std::ranges::max(lines_, {}, &Line::width).width;
        // The last line counts as one font size without leading: three lines are 2 * 1.2 + 1 = 3.4
        // font sizes high.
        extent_ = Vec2{widest, static_cast<float>(lines_.size() - 1) * kLineHeight + 1} * fontSize_;
        const bool fits = (box.x <= 0 || extent_.x <= box.x + 0.5f) && (box.y <= 0 || extent_.y <= box.y + 0.5f);
        // From size 40 a layout with split words is accepted only below 20. The first size under 6
        // ends the search whether it fits or not.
        if ((fits && (keepsWords || fontSize_ < style.size * kSplitsBelowShare)) || fontSize_ < kSmallestSize) break;
    }
    PlaceLines(style, box);
}

bool TextLayout::BreakLines(float width) {
    lines_.clear();
    bool keepsWords = true;
    size_t first = 0;
    size_t lastBreak = 0;
    float used = 0;
    // Setting `lastBreak` to `first` marks the new line as having no place to break yet.
    const auto endLine = [&](size_t end, size_t next) {
        lines_.push_back({first, end, WidthOf(first, end)});
        first = lastBreak = next;
    };
    for (size_t i = 0; i < characters_.size(); ++i) {
        const char32_t code = characters_[i].code;
        if (i > first && MayBreakBetween(characters_[i - 1].code, code)) lastBreak = i;
        used += characters_[i].advance;
        if (code == '\n') {
            endLine(i, i + 1);
            used = 0;
        } else if (used > width + 1e-3f && code != ' ' && i > first) {
            // Without such a place the word is split before this character. A line keeps at least
            // one character, however narrow the box, because `i` must be past `first`.
            keepsWords = keepsWords && lastBreak > first;
            const size_t end = lastBreak > first ? lastBreak : i;
            endLine(end, end);
            // The characters between the break and this one have moved to the new line, so their
            // width is counted again.
            used = WidthOf(first, i + 1);
        }
    }
    lines_.push_back({first, characters_.size(), 0});
    // The spaces at the very end count, so that a text that is padded with them stands still.
    for (size_t i = first; i < characters_.size(); ++i) lines_.back().width += characters_[i].advance;
    return keepsWords;
}

float TextLayout::WidthOf(size_t first, size_t end) const {
    while (end > first && characters_[end - 1].code == ' ') --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += characters_[i].advance;
    return width;
}

void TextLayout::PlaceLines(const TextStyle& style, Vec2 box) {
    const float side = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
    // The y axis points up. One centred line of size 40 has its baseline at 20 - 0.855 * 40 =
    // -14.2, which puts the middle of its capitals at zero.
    float baseline = (style.fromTop ? box.y : extent_.y) / 2 - (0.5f + kBaselineDrop) * fontSize_;
    for (const Line& line : lines_) {
        float x = (box.x - line.width * fontSize_) * side - box.x / 2;
        for (size_t i = line.first; i < line.end; ++i) {
            characters_[i].pen = {x, baseline};
            x += characters_[i].advance * fontSize_;
        }
        baseline -= kLineHeight * fontSize_;
    }
}

}  // namespace plume
