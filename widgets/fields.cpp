/*
 * Builds the widgets for entering a text or a value from images, labels and a progress bar. The
 * text field is handed its parts by reference, while the slider's bar and knob follow its change
 * signal.
 */
#include "widgets/fields.h"

#include "widgets/indicators.h"

namespace plume::ui {

Built<TextField> AddTextField(Node& parent, std::string name, const Text& placeholder, Vec2 size) {
    constexpr Insets kMargins{28, 14, 28, 14};
    const TextStyle style = kBody.Size(size.y * 0.4f).OneLine();
    Node& box = AddImage(parent, "field").Named(std::move(name)).Sized(size.x, size.y);
    auto& field = box.Add<TextField>();
    // Shares its style and margins with the label below, so typed text appears just where the
    // placeholder stood.
    field.placeholder = AddLabel(box, placeholder, style.Colored(kSoftBrown.WithAlpha(0.55f))).Stretch(kMargins);
    field.label = AddLabel(box, "", style).Stretch(kMargins);
    field.caret = AddFill(box, kBrown).Named("Caret").Sized(4, size.y / 2);
    return Built(field);
}

Built<Slider> AddSlider(Node& parent, std::string name, float width) {
    Node& track = parent.AddChild(std::move(name)).Sized(width, kTouchTarget);
    const Built<ProgressBar> bar = AddProgressBar(track, {width, 44}, "bar_fill_orange");
    Node& knob = AddImage(track, "knob").Sized(88).Anchor(anchor::kLeft);
    auto& slider = track.Add<Slider>();
    // Both parts follow `Share` rather than the value that is passed. The knob is anchored at the
    // left end, so a quarter of a 600 wide slider puts it at 150.
    slider.onChanged.Connect(knob, [&slider, &knob, bar, width](float /*value*/) {
        bar->SetShare(slider.Share());
        knob.position.x = width * slider.Share();
    });
    return Built(slider);
}

}  // namespace plume::ui
