/*
 * Each maker adds a child node to the parent, puts a component on it and hands it back in a
 * `Built`, so that the caller can go on placing it in a chain. The larger widgets are put together
 * from the smaller ones: an icon with its text is a row that holds an image and a label. In the
 * scrolling ones the layout sits on the view's content node, not on the view itself.
 */
#include "widgets/basics.h"

#include "engine/animation/tween.h"

namespace plume::ui {
namespace {

constexpr float kShineTurnSeconds = 24;

}  // namespace

Built<Image> AddImage(Node& parent, std::string_view sprite) {
    auto& image = parent.AddChild(sprite.empty() ? "Image" : std::string(sprite)).Add<Image>(sprite);
    image.SetNativeSize();
    return Built(image);
}

Built<Image> AddFill(Node& parent, Color color) {
    auto& image = parent.AddChild("Fill").Stretch().Add<Image>();
    image.SetSolid();
    return Built(image).Tinted(color);
}

Built<Label> AddLabel(Node& parent, const Text& text, const TextStyle& style) {
    return Built(parent.AddChild("Label").Stretch().Add<Label>(text, style));
}

// `Built::Sized` finds anchors that span the parent and gathers them at the centre before it sets
// the size.
Built<Label> AddLabel(Node& parent, const Text& text, const TextStyle& style, Vec2 size) {
    return AddLabel(parent, text, style).Sized(size.x, size.y);
}

Built<Stack> AddRow(Node& parent, const StackOptions& options) {
    return Built(parent.AddChild("Row").Add<Stack>(Axis::Horizontal, options));
}

Built<Stack> AddColumn(Node& parent, const StackOptions& options) {
    return Built(parent.AddChild("Column").Add<Stack>(Axis::Vertical, options));
}

Built<Grid> AddGrid(Node& parent, const GridOptions& options) {
    return Built(parent.AddChild("Grid").Add<Grid>(options));
}

Built<ScrollView> AddScrollList(Node& parent, Axis axis, float gap, float padding) {
    auto& view = parent.AddChild("ScrollView").Stretch().Add<ScrollView>(axis);
    // The content has to grow with its entries, or the view would have nothing to scroll through.
    view.Content().Add<Stack>(axis, StackOptions{.gap = gap, .padding = padding, .fitsContent = true});
    return Built(view);
}

Built<ScrollView> AddScrollGrid(Node& parent, GridOptions options) {
    auto& view = parent.AddChild("ScrollView").Stretch().Add<ScrollView>(Axis::Vertical);
    // Set whatever the caller asked for; `options` is a copy, so the caller's own stays as it was.
    options.fitsContent = true;
    view.Content().Add<Grid>(options);
    return Built(view);
}

Built<IconLabel> AddIconLabel(Node& parent, std::string_view icon, const Text& text, const TextStyle& style,
                              Vec2 size) {
    const float gap = size.y / 8;
    Node& row = AddRow(parent, {.gap = gap}).Named("IconLabel").Sized(size.x, size.y);
    auto& widget = row.Add<IconLabel>();
    widget.icon = AddImage(row, icon).Sized(size.y);
    // The image is made even when no icon is named, so `widget.icon` can be used either way; its
    // node is merely switched off.
    widget.icon->node().SetActive(!icon.empty());
    widget.label = AddLabel(row, text, style, size);
    // Beside an icon the text gives up the icon's square and the gap: in 300 by 80 that leaves 300
    // - 80 - 10 = 210.
    widget.label->HugText(icon.empty() ? size.x : size.x - size.y - gap);
    return Built(widget);
}

Node& AddShine(Node& parent, float size, Color color) {
    Node& shine = parent.AddChild("Shine").Sized(size, size);
    AddImage(shine, "glow").Sized(size).Tinted(color.WithAlpha(0.7f * color.a));
    Node& rays = AddImage(shine, "rays").Sized(size).Tinted(color.WithAlpha(0.6f * color.a));
    // Real time keeps the rays turning, at 15 degrees a second, when game time is slowed or
    // stopped.
    tween::Rotate(rays, -360, kShineTurnSeconds).Eased(Ease::Linear).Loop().RealTime();
    return shine;
}

}  // namespace plume::ui
