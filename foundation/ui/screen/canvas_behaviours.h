#pragma once

#include "engine/core/node.h"

/// Small adjustments that a canvas makes to itself.
namespace plume {

/// On a screen wider than 9:16, has the node's `CanvasScaler` fit a slightly larger layout to the height.
class ForceCanvasRatio : public Component {
    void OnStart() override;
};

/// Has the node's `CanvasScaler` go more by the height the wider the screen is.
class CanvasDynamicAdjust : public Component {
    void OnStart() override;
};

/// Spares a very fine screen from being drawn at more than `refWidth` pixels across.
class ResolutionLimiter : public Component {
public:
    int refWidth = 1080;

private:
    void OnStart() override;
};

/// Gives a canvas its own place in the drawing order. There is one view and one sorting layer, so that is all it needs.
class CanvasCameraAssign : public Component {
public:
    bool shouldOverrideSorting = false;
    int sortingOrder = 1;

private:
    void OnEnable() override {
        if (shouldOverrideSorting) node().sortingOrder = sortingOrder;
    }
};

/// Draws the node's children by how far along an axis they stand, the farthest first.
class CameraSortingAxis : public Component {
public:
    /// {0, 1} suits a room seen from above; zero leaves the children in their order.
    Vec2 renderAxis;

private:
    void OnEnable() override { node().childSortAxis = renderAxis; }
};

/// Puts its node back on its anchor each time it becomes active.
class AutoFitImage : public Component {
    void OnEnable() override { node().At(0.5f, 0); }
};

}  // namespace plume
