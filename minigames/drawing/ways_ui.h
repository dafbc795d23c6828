#pragma once

#include "engine/animation/spline.h"
#include "engine/graphics/line.h"
#include "engine/world/collider.h"

namespace plume {

class PathReader;

/// One path of a figure: a line between two dots.
class WaysUI : public Component {
public:
    static constexpr Color kTraced{0, 0, 1, 1};

    Spline pathCreator;
    Ref<PathReader> figure;
    Ref<Line> line;
    /// The part that the finger has traced so far.
    Ref<Line> lineCustom;
    Ref<Collider> dot1;
    Ref<Collider> dot2;
    /// A little way in from each dot: they tell which path a finger that leaves the dot has taken.
    Ref<Node> goDistance1;
    Ref<Node> goDistance2;
    std::vector<Vec2> listVecPoint;
    bool isConnected = false;
    int connectTime = 0;

    /// The finger stands on `dot`: unless the path is traced, its other dot becomes a target.
    void childCount(const Collider& dot) const;
    /// The finger has reached `dot` along this path.
    void changeColor(const Collider& dot);
    /// The index of the point nearest to a canvas point.
    size_t NearestPoint(Vec2 canvasPoint) const;
    /// Shows the path from one of its ends up to a point.
    void TraceTo(size_t point, bool fromLastPoint) const;
    void ClearTrace() const;

private:
    void OnCreate() override;
};

}  // namespace plume
