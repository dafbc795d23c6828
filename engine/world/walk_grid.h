#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace plume {

/// The corners of a shape, in order. It may be concave.
using Polygon = std::vector<Vec2>;

bool Contains(const Polygon& polygon, Vec2 point);

/// The ground that someone can walk on, as a grid of nodes, and the ways across it.
class WalkGrid {
public:
    struct Options {
        /// Between two nodes.
        float spacing = 16;
        /// How far a walker keeps from every edge.
        float clearance = 12;
    };

    /// Walkable is what lies inside any of `ground` and outside all of `obstacles`.
    WalkGrid(const std::vector<Polygon>& ground, const std::vector<Polygon>& obstacles, Options options);
    WalkGrid(const std::vector<Polygon>& ground, const std::vector<Polygon>& obstacles);

    bool IsWalkable(Vec2 point) const { return IsOpen(CellAt(point)); }
    /// The point itself where it is walkable, and else the nearest walkable node.
    Vec2 NearestWalkable(Vec2 point) const;
    /// The corners of a short way from `from`, which is not among them, to `to` or as near to it as one can get.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    static constexpr int kNoCell = -1;

    void Mark(const Polygon& polygon, bool isGround, float clearance);
    int CellAt(Vec2 point) const;
    Vec2 CentreOf(int cell) const;
    bool IsOpen(int cell) const { return cell != kNoCell && isOpen_[cell]; }
    /// The nodes from `start` to the reachable one nearest to `goal`.
    std::vector<Vec2> Search(int start, Vec2 goal) const;
    bool IsClearBetween(Vec2 from, Vec2 to) const;

    float spacing_;
    Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<bool> isOpen_;
};

}  // namespace plume
