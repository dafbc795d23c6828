#pragma once

#include "engine/graphics/graphic.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"

namespace plume {

/// Draws a text inside its node's rectangle, wrapped and shrunk until it fits. A side of zero sets no limit.
class Label : public Graphic {
public:
    explicit Label(const Text& text = {}, const TextStyle& textStyle = {}) : style(textStyle) { SetText(text); }

    TextStyle style;
    /// When not empty, multiplies each character's colour and opacity by its entry.
    std::vector<Color> characterTints;

    void SetText(const Text& text);
    /// As it reads now, colour tags included.
    const std::string& GetText() const { return shown_; }
    /// Reads the text again in the current language.
    void Refresh();

    /// From now on the node is as wide as its text, up to `maxWidth`: for a label that stands in a row.
    Label& HugText(float maxWidth);
    /// The text as it lies in the box now.
    const TextLayout& Layout() { return LayoutIn(node().LocalRect().Size()); }

    void Draw(Painter& painter) override;

private:
    const TextLayout& LayoutIn(Vec2 box);
    void DrawCharacters(Painter& painter, const TextLayout& layout, float outline, Vec2 shift) const;

    Text text_;
    std::string shown_;
    float hugsUpTo_ = 0;

    TextLayout layout_;
    bool hasNewText_ = true;
    TextStyle laidOutStyle_;
    Vec2 laidOutBox_;
};

}  // namespace plume
