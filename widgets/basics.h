#pragma once

#include "engine/controls/layout.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "widgets/built.h"
#include "widgets/theme.h"

/// Pictures, texts and the boxes that arrange them. Every `Add…` makes a child of `parent`, in its middle.
namespace plume::ui {

/// A sprite at its own size, named after it. Nine-slices to resize: "panel", "card", "inset", "rounded", "pill".
Built<Image> AddImage(Node& parent, std::string_view sprite);
/// Plain colour all over the parent.
Built<Image> AddFill(Node& parent, Color color);
/// A text that fills the parent. For margins, follow it with `Stretch`.
Built<Label> AddLabel(Node& parent, const Text& text, const TextStyle& style = kBody);
/// A text in a box of that size.
Built<Label> AddLabel(Node& parent, const Text& text, const TextStyle& style, Vec2 size);

Built<Stack> AddRow(Node& parent, const StackOptions& options = {});
Built<Stack> AddColumn(Node& parent, const StackOptions& options = {});
Built<Grid> AddGrid(Node& parent, const GridOptions& options);
/// A scrolling row or column that fills the parent; its entries go into `Content()`.
Built<ScrollView> AddScrollList(Node& parent, Axis axis, float gap, float padding = 0);
/// A grid that scrolls up and down and fills the parent.
Built<ScrollView> AddScrollGrid(Node& parent, GridOptions options);

/// An icon and a text side by side, centred together: a price, a reward. `icon` and `label` are there to be changed.
class IconLabel : public Component {
public:
    Ref<Image> icon;
    Ref<Label> label;
};
/// `size` is the most room that it takes; the icon is as high as that. An empty `icon` leaves it out.
Built<IconLabel> AddIconLabel(Node& parent, std::string_view icon, const Text& text, const TextStyle& style, Vec2 size);

/// A soft light with slowly turning rays, to put behind a prize.
Node& AddShine(Node& parent, float size, Color color = kGold);

}  // namespace plume::ui
