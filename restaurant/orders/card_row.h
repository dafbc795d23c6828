#pragma once

#include "engine/controls/layout.h"

namespace plume {

/// Marks what is left of a card while it is seen off.
class LeavingCard : public Component {};

/// A row whose children glide to their places when they are sorted anew or their neighbours change. A newcomer
/// appears in its place at once. The node is as wide as the row.
class CardRow : public Layout {
public:
    explicit CardRow(float gap) : gap_(gap) {}

    /// A child outside the sorting, which follows the last card.
    Ref<Node> tail;

    void Arrange() override;
    /// Where the child's left edge will come to rest, once the cards that are leaving have gone.
    float RestingEdgeOf(const Node& child) const;

private:
    float gap_;
};

/// Lets a card grow and shrink smoothly around the row that it holds.
class CardWidth : public Layout {
public:
    Ref<Node> row;
    float least = 0;

    void Arrange() override;
};

}  // namespace plume
