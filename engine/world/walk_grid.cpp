/*
 * Turns polygons of ground and obstacles into a grid of open and closed cells and finds ways
 * across it. The constructor takes the grid's place and size from the ground and fills `isOpen_`
 * through `Mark`; the queries after that only read it. `CellAt` and `CentreOf` translate between
 * points and cells for the rest. `FindPath` brings its start onto open ground, lets `Search`
 * gather nodes by A*, and drops those that a straight walk can skip.
 */
#include "engine/world/walk_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

namespace plume {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr std::array<Vec2, 8> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
/// How many points of a straight way are tested for each node that it passes.
constexpr float kProbesPerNode = 4;

// Starts from the first corner, not from an empty rectangle, which would draw the zero point into
// the bounds. Without corners the result is `Rect{}`.
Rect BoundsOf(const std::vector<Polygon>& polygons) {
    std::optional<Rect> bounds;
    for (const Polygon& polygon : polygons) {
        for (const Vec2 corner : polygon) bounds = bounds.value_or(Rect{corner, corner}).Including(corner);
    }
    return bounds.value_or(Rect{});
}

float DistanceToOutline(const Polygon& polygon, Vec2 point) {
    float nearest = kFar;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - from;
        // Clamping keeps the foot of the perpendicular on the edge: for an edge from (0, 0) to
        // (10, 0), the point (13, 4) is measured to (10, 0), which gives 5. Two equal corners in a
        // row would divide by zero, so they count as a single point.
        const float along = edge.SquaredLength() > 0 ? Clamp01(Dot(point - from, edge) / edge.SquaredLength()) : 0;
        nearest = std::min(nearest, Distance(point, from + edge * along));
    }
    return nearest;
}

}  // namespace

// Counts the edges that a ray towards greater x crosses; an odd number means inside. In a square
// from (0, 0) to (10, 10), the point (5, 5) crosses only the edge at x = 10.
bool Contains(const Polygon& polygon, Vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Skips edges that do not span the point's height, level ones included, so the division
        // below never meets zero. As only one end is tested with equality, a ray through a corner
        // shared by a rising pair of edges counts it once.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
    }
    return isInside;
}

WalkGrid::WalkGrid(const std::vector<Polygon>& ground, const std::vector<Polygon>& obstacles)
    : WalkGrid(ground, obstacles, Options{}) {}

WalkGrid::WalkGrid(const std::vector<Polygon>& ground, const std::vector<Polygon>& obstacles, Options options)
    : spacing_(options.spacing) {
    const Rect bounds = BoundsOf(ground);
    origin_ = bounds.min;
    // Rounding up keeps the last, partly covered strip: 100 pixels at a spacing of 16 make 7
    // columns. Empty ground gives no cells, and then no point is walkable.
    columns_ = static_cast<int>(std::ceil(bounds.Size().x / spacing_));
    rows_ = static_cast<int>(std::ceil(bounds.Size().y / spacing_));
    isOpen_.resize(static_cast<size_t>(columns_) * rows_);
    // Cells start closed. Obstacles must come after the ground, since the last mark on a cell
    // wins.
    for (const Polygon& polygon : ground) Mark(polygon, true, options.clearance);
    for (const Polygon& polygon : obstacles) Mark(polygon, false, options.clearance);
}

void WalkGrid::Mark(const Polygon& polygon, bool isGround, float clearance) {
    const Rect reach = BoundsOf({polygon}).Grown(clearance);
    const Vec2 first = (reach.min - origin_) / spacing_;
    const Vec2 last = (reach.max - origin_) / spacing_;
    const int endRow = std::min(static_cast<int>(last.y) + 1, rows_);
    const int endColumn = std::min(static_cast<int>(last.x) + 1, columns_);
    for (int row = std::max(static_cast<int>(first.y), 0); row < endRow; ++row) {
        for (int column = std::max(static_cast<int>(first.x), 0); column < endColumn; ++column) {
            const int cell = row * columns_ + column;
            const bool isAtEdge = DistanceToOutline(polygon, CentreOf(cell)) < clearance;
            // Near an outline, ground leaves the cell as it was and an obstacle closes it, even
            // from outside. Ground thus shrinks by the clearance and obstacles grow by it. Farther
            // off, only cells whose centre lies inside the polygon change.
            if (isAtEdge ? !isGround : Contains(polygon, CentreOf(cell))) isOpen_[cell] = isGround;
        }
    }
}

int WalkGrid::CellAt(Vec2 point) const {
    const Vec2 place = (point - origin_) / spacing_;
    // Tested before the casts, which would round -0.5 up to cell 0 and cannot hold very large
    // values. NaN fails the comparisons and also gives `kNoCell`.
    const bool isInside =
        place.x >= 0 && place.y >= 0 && place.x < static_cast<float>(columns_) && place.y < static_cast<float>(rows_);
    return isInside ? static_cast<int>(place.y) * columns_ + static_cast<int>(place.x) : kNoCell;
}

Vec2 WalkGrid::CentreOf(int cell) const {
    const auto [row, column] = std::div(cell, columns_);
    return origin_ + Vec2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} * spacing_;
}

Vec2 WalkGrid::NearestWalkable(Vec2 point) const {
    if (IsWalkable(point) || columns_ == 0 || rows_ == 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return point;
    }
    // Rings of cells around the one nearest the point, until no farther ring can hold a nearer node. A ring `r` cells
    // out lies more than `r - 1` cells from the point, and at least as far from it as from its nearest cell. Of nodes
    // equally near, the first in the grid's order is taken.
    const Vec2 place = (point - origin_) / spacing_;
    const auto cellOf = [](float at, int count) {
        // Clamped while still a float, so that a point far outside the grid starts from its border
        // cell instead of overflowing the cast.
        return static_cast<int>(std::clamp(std::floor(at), 0.0f, static_cast<float>(count - 1)));
    };
    const int centreColumn = cellOf(place.x, columns_);
    const int centreRow = cellOf(place.y, rows_);
    int nearest = kNoCell;
    float least = kFar;
    const auto consider = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
        const int cell = row * columns_ + column;
        if (!isOpen_[cell]) return;
        const float distance = (CentreOf(cell) - point).SquaredLength();
        if (distance < least || (distance == least && cell < nearest)) {
            least = distance;
            nearest = cell;
        }
    };
    for (int ring = 0; ring <= std::max(columns_, rows_); ++ring) {
        // With a spacing of 16 and a node found 20 pixels away, `least` is 400: ring 2 is still
        // searched (16² = 256), ring 3 is not (32² = 1024).
        const float ringDistance = static_cast<float>(ring - 1) * spacing_;
        if (nearest != kNoCell && ringDistance > 0 && ringDistance * ringDistance > least) break;
        for (int offset = -ring; offset <= ring; ++offset) {
            consider(centreColumn + offset, centreRow - ring);
            if (ring > 0) consider(centreColumn + offset, centreRow + ring);
        }
        for (int offset = -ring + 1; offset <= ring - 1; ++offset) {
            consider(centreColumn - ring, centreRow + offset);
            consider(centreColumn + ring, centreRow + offset);
        }
    }
    return nearest == kNoCell ? point : CentreOf(nearest);
}

std::vector<Vec2> WalkGrid::FindPath(Vec2 from, Vec2 to) const {
    const int start = CellAt(NearestWalkable(from));
    // Nothing is open, or `from` is not finite. Past this line `Search` returns at least the start
    // node, so `nodes.back()` is valid.
    if (!IsOpen(start)) return {};
    std::vector<Vec2> nodes = Search(start, to);
    // Reaching the goal's cell allows the exact point as the end. Otherwise the way ends at the
    // centre of the nearest cell reached.
    if (CellAt(nodes.back()) == CellAt(to)) nodes.push_back(to);

    // Pulls the way taut: a node stays only where the next one cannot be seen from the last corner.
    std::vector<Vec2> corners;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Vec2 lastCorner = corners.empty() ? from : corners.back();
        // The last node is kept whatever can be seen. If `from` itself is blocked, the first probe
        // fails and the start node stays, so the way first leads onto open ground. With `from` and
        // `to` in the same open cell, only `to` remains.
        if (i + 1 == nodes.size() || !IsClearBetween(lastCorner, nodes[i + 1])) corners.push_back(nodes[i]);
    }
    return corners;
}

std::vector<Vec2> WalkGrid::Search(int start, Vec2 goal) const {
    using Candidate = std::pair<float, int>;
    // `std::greater` puts the lowest estimate on top: the way walked so far plus the straight
    // distance to the goal. A cell may be queued again when a shorter way to it turns up.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
    std::vector<float> walked(isOpen_.size(), kFar);
    std::vector<int> cameFrom(isOpen_.size(), kNoCell);
    walked[start] = 0;
    frontier.emplace(0, start);

    const int goalCell = CellAt(goal);
    int nearest = start;
    // A closed, unreachable or outlying goal is never matched, so the search goes through every
    // cell it can reach and keeps the one nearest in a straight line.
    while (!frontier.empty() && nearest != goalCell) {
        const int cell = frontier.top().second;
        frontier.pop();
        const Vec2 here = CentreOf(cell);
        // The goal's cell is accepted by its index because a goal on a border is equally far from
        // two centres, and the strict comparison could miss it.
        if (cell == goalCell || Distance(here, goal) < Distance(CentreOf(nearest), goal)) nearest = cell;
        for (const Vec2 direction : kSteps) {
            const Vec2 step = direction * spacing_;
            const int next = CellAt(here + step);
            const float way = walked[cell] + step.Length();
            // `IsOpen` must come first: beyond the grid `next` is `kNoCell`, which must not index
            // `walked`.
            if (!IsOpen(next) || way >= walked[next]) continue;
            // A diagonal step needs both cells beside it open, or the walker would clip a blocked
            // corner. For a straight step the two points are `here` and the next cell, both
            // already open.
            const bool cutsCorner = !IsWalkable(here + Vec2{step.x, 0}) || !IsWalkable(here + Vec2{0, step.y});
            if (cutsCorner) continue;
            walked[next] = way;
            cameFrom[next] = cell;
            frontier.emplace(way + Distance(here + step, goal), next);
        }
    }

    std::vector<Vec2> nodes;
    for (int cell = nearest; cell != kNoCell; cell = cameFrom[cell]) nodes.push_back(CentreOf(cell));
    std::ranges::reverse(nodes);
    return nodes;
}

bool WalkGrid::IsClearBetween(Vec2 from, Vec2 to) const {
    // Adding 1 avoids dividing by zero when both points coincide. For 40 pixels at a spacing of 16
    // it gives 11 intervals, so 12 points including both ends.
    const int probes = static_cast<int>(Distance(from, to) / spacing_ * kProbesPerNode) + 1;
    for (int probe = 0; probe <= probes; ++probe) {
        if (!IsWalkable(Lerp(from, to, static_cast<float>(probe) / static_cast<float>(probes)))) return false;
    }
    return true;
}

}  // namespace plume
