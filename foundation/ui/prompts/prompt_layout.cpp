/*
 * Supplies the building blocks for pop-ups that consist of a single column. AddColumn comes first,
 * and the other functions add entries to the node it returns. The column grows with its content,
 * and a FrameFitter on it passes that height on to the frame, so callers never work out a height
 * for the pop-up.
 */
#include "foundation/ui/prompts/prompt_layout.h"

#include "engine/animation/tween.h"

namespace plume::prompt {
namespace {

constexpr float kGap = 24;
constexpr float kButtonHeight = 130;
/// Shows on cream and on the dimmed screen alike.
constexpr Color kWheel = Color::Hex(0xF59A23);

/// Makes a pop-up's frame just tall enough for the column on its node.
class FrameFitter : public Component {
public:
    // Reads the body's height as minus the space that the frame keeps around it. A value of -160
    // gives margins of 160, and a column of 700 then makes the frame 860 high. It is read once, so
    // the body must have its final margins by now.
    explicit FrameFitter(const ui::Popup& popup) : frame_(popup.frame), margins_(-popup.body->size.y) {}

private:
    // Repeated every frame, so an entry that is added or removed later changes the frame too.
    void OnLateUpdate() override { frame_->size.y = node().size.y + margins_; }

    Ref<Node> frame_;
    float margins_;
};

}  // namespace

Node& AddColumn(ui::Popup& popup) {
    // Only the width is fixed; the height of 0 is a start that the content replaces.
    Node& column = ui::AddColumn(*popup.body, {.gap = kGap, .padding = 10, .fitsContent = true}).Sized(kWidth, 0);
    column.Add<FrameFitter>(popup);
    return column;
}

void AddPicture(Node& column, std::string_view sprite) {
    Node& picture = column.AddChild("Picture").Sized(kWidth, 220);
    ui::AddShine(picture, 300);
    ui::AddImage(picture, sprite).Sized(168);
}

ui::Built<Label> AddWords(Node& column, const Text& text, float height) {
    return ui::AddLabel(column, text, ui::kBody.Size(42), {kWidth - 40, height});
}

void AddWaiting(Node& column, const Text& text, const TextStyle& style) {
    Node& wheel = ui::AddImage(column, "spinner").Sized(150).Tinted(kWheel);
    // Linear easing keeps the speed even where one turn runs into the next. Real time keeps the
    // wheel turning while the game's clock stands still.
    tween::Rotate(wheel, -360, 1).Eased(Ease::Linear).Loop().RealTime();
    ui::AddLabel(column, text, style, {kWidth, 110});
}

ui::Built<ui::GlossyButton> AddButton(Node& column, std::string name, ui::Hue hue, const Text& text,
                                      std::string_view icon) {
    return ui::AddButton(column, std::move(name),
                         {.hue = hue, .text = text, .icon = icon, .size = {600, kButtonHeight}});
}

Node& AddChoices(Node& column) {
    return ui::AddRow(column, {.gap = 20}).Sized(kWidth, kButtonHeight);
}

ui::Built<ui::GlossyButton> AddChoice(Node& choices, std::string name, ui::Hue hue, const Text& text,
                                      std::string_view icon) {
    // Two buttons and the gap fill the row: (780 - 20) / 2 = 380 each. The 20 must match the gap
    // in AddChoices.
    const Vec2 size{(kWidth - 20) / 2, kButtonHeight};
    auto button = ui::AddButton(choices, std::move(name), {.hue = hue, .text = text, .icon = icon, .size = size});
    button->label->style.size = 42;
    return button;
}

}  // namespace plume::prompt
