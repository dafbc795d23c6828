/*
 * Places children in a row, a column or a grid by writing their positions. Both layouts first
 * measure or count the children that take part, then fit the node's own size if asked, and only
 * then read its rectangle to place the children in it.
 */
#include "engine/controls/layout.h"

#include <algorithm>

namespace plume {
namespace {

/// The position that puts the middle of `child` at `centre` of its parent.
Vec2 PositionFor(const Node& child, const Rect& parentBox, Vec2 centre) {
    return centre - child.RectIn(parentBox).Centre() - child.AnchorIn(parentBox);
}

}  // namespace

void ArrangeNow(Node& top) {
    const std::vector<Layout*> layouts = top.GetAllInChildren<Layout>();
    // Back to front, so that a layout listed after the one around it has fitted its size before
    // the outer one measures it.
    std::for_each(layouts.rbegin(), layouts.rend(), [](Layout* layout) { layout->Arrange(); });
}

void Stack::Arrange() {
    const bool isRow = axis == Axis::Horizontal;
    float Vec2::*const along = isRow ? &Vec2::x : &Vec2::y;
    float length = 2 * options.padding;
    float gap = 0;
    for (const auto& child : node().StoredChildren()) {
        // The gap is 0 for the first child: padding 10, gap 5 and children of 20 and 30 make 20 +
        // 20 + 5 + 30 = 75.
        if (TakesPart(*child)) length += child->size.*along + std::exchange(gap, options.gap);
    }
    if (options.fitsContent) node().size.*along = length;

    const Rect box = node().LocalRect();
    const float spare = box.Size().*along - length;
    float used = options.padding + spare * static_cast<float>(options.justify) / 2;
    for (const auto& child : node().StoredChildren()) {
        if (!TakesPart(*child)) continue;
        const float middle = used + child->size.*along / 2;
        // Rows fill from `min.x` up and columns from `max.y` down; the other coordinate stays as
        // it was.
        child->position.*along = PositionFor(*child, box, {box.min.x + middle, box.max.y - middle}).*along;
        used += child->size.*along + options.gap;
    }
}

void Grid::Arrange() {
    const auto& children = node().StoredChildren();
    const auto count = static_cast<int>(std::ranges::count_if(children, [](const auto& c) { return TakesPart(*c); }));
    // Rounded up: 7 children in 3 columns take 3 rows. `columns` must be at least 1.
    const int rows = (count + options.columns - 1) / options.columns;
    const Vec2 pitch = options.cell + options.gap;
    if (options.fitsContent) {
        node().size.y = std::max(0.0f, static_cast<float>(rows) * pitch.y - options.gap.y) + 2 * options.padding;
    }

    const Rect box = node().LocalRect();
    int index = 0;
    for (const auto& child : children) {
        if (!TakesPart(*child)) continue;
        const int row = index / options.columns;
        const int column = index++ % options.columns;
        const int inRow =
            options.centresLastRow ? std::min(options.columns, count - row * options.columns) : options.columns;
        // Counted in half pitches: three in a row stand at -2, 0 and 2, two at -1 and 1.
        const Vec2 fromMiddle{static_cast<float>(2 * column - inRow + 1), static_cast<float>(rows - 1 - 2 * row)};
        child->position = PositionFor(*child, box, box.Centre() + fromMiddle * pitch / 2);
    }
}

}  // namespace plume
