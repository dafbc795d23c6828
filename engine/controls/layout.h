#pragma once

#include "engine/core/node.h"

namespace plume {

enum class Axis { Horizontal, Vertical };
enum class Justify { Start, Centre, End };

/// Places the active children of its node, once a frame, by the sizes that they have.
class Layout : public Component {
public:
    virtual void Arrange() = 0;

protected:
    static bool TakesPart(const Node& child) { return child.IsActive() && !child.IsDoomed() && !child.ignoresLayout; }

private:
    void OnLateUpdate() final { Arrange(); }
};

/// Runs every layout below `top` now, for code that needs the places before the frame ends.
void ArrangeNow(Node& top);

struct StackOptions {
    float gap = 0;
    /// Before the first child and after the last.
    float padding = 0;
    Justify justify = Justify::Centre;
    /// The node grows and shrinks along the axis to hold its children.
    bool fitsContent = false;
};

/// A row, left to right, or a column, top to bottom. Across the axis each child keeps its own place.
class Stack : public Layout {
public:
    Stack(Axis stackAxis, const StackOptions& stackOptions) : axis(stackAxis), options(stackOptions) {}

    Axis axis;
    StackOptions options;

    void Arrange() override;
};

struct GridOptions {
    int columns = 3;
    Vec2 cell;
    Vec2 gap;
    /// Above the first row and below the last.
    float padding = 0;
    bool centresLastRow = false;
    /// The node's height follows the number of rows. Otherwise they lie in its middle.
    bool fitsContent = false;
};

/// Equal cells in reading order, centred from side to side.
class Grid : public Layout {
public:
    explicit Grid(const GridOptions& gridOptions) : options(gridOptions) {}

    GridOptions options;

    void Arrange() override;
};

}  // namespace plume
