#pragma once

#include "engine/controls/layout.h"

namespace plume {

/// A row whose children glide to their places when they are sorted anew or their neighbours change. A newcomer
/// appears in its place at once. The node is as wide as the row.
class CardRow : public Layout {
public:
    explicit CardRow(float gap) : gap_(gap) {}

    void Arrange() override;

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
