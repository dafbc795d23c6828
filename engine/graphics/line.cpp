#include "engine/graphics/line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/screen.h"
#include "engine/graphics/painter.h"

namespace plume {
namespace {

constexpr float kFeatherPixels = 1.25f;
/// The widest slice of a round end or corner, in radians. A bend gentler than this needs no rounding.
constexpr float kSlice = 0.27f;
constexpr float kHalfTurn = std::numbers::pi_v<float>;
/// A way that keeps its heading closer than this, from where its stretch began, is drawn as one stretch: a straight
/// line sampled at many points costs no more than one of two.
constexpr float kStraight = 1e-3f;

/// A cut across the stroke, from its middle out to one edge.
struct Rib {
    Vec2 middle;
    /// Of length 1.
    Vec2 outward;
    Color color;

    bool operator==(const Rib&) const = default;
    Rib Flipped() const { return {middle, -outward, color}; }
    Rib Turned(float radians) const {
        return {middle, outward * std::cos(radians) + Vec2{-outward.y, outward.x} * std::sin(radians), color};
    }
};

/// Fills the space between ribs: solid near the middle, fading out over the last pixel. The pieces that meet at a rib
/// share its corners, and are drawn together once the stroke is whole.
class Pen {
public:
    Pen(float width, float feather, std::vector<Painter::Corner>& corners, std::vector<std::array<int, 4>>& quads)
        : solid_(std::max(width - feather, 0.0f) / 2), edge_(solid_ + feather), corners_(corners), quads_(quads) {
        corners_.clear();
        quads_.clear();
    }

    void Stretch(const Rib& from, const Rib& to) {
        Fill(from, to);
        Fill(from.Flipped(), to.Flipped());
    }

    void Sweep(const Rib& from, float radians) {
        const int slices = static_cast<int>(std::ceil(std::abs(radians) / kSlice));
        Rib last = from;
        for (int slice = 1; slice <= slices; ++slice) {
            const Rib next = from.Turned(radians * static_cast<float>(slice) / static_cast<float>(slices));
            Fill(last, next);
            last = next;
        }
    }

private:
    /// The corners of a rib: in the middle, where the solid part ends, and at the clear edge.
    using RibCorners = std::array<int, 3>;

    void Fill(const Rib& from, const Rib& to) {
        const RibCorners start = CornersOf(from);
        const RibCorners end = CornersOf(to);
        quads_.push_back({start[0], end[0], end[1], start[1]});
        quads_.push_back({start[1], end[1], end[2], start[2]});
    }

    /// A rib that a piece just ended at, on either side of the stroke, is where the next one starts.
    RibCorners CornersOf(const Rib& rib) {
        for (size_t i = 0; i < std::min(kept_, recent_.size()); ++i) {
            if (recent_[i].first == rib) return recent_[i].second;
        }
        const auto at = [&](float distance, float opacity) {
            corners_.push_back(
                {rib.middle + rib.outward * distance, Uniform(0.5f), rib.color.WithAlpha(rib.color.a * opacity)});
            return static_cast<int>(corners_.size()) - 1;
        };
        const RibCorners corners{at(0, 1), at(solid_, 1), at(edge_, 0)};
        recent_[kept_++ % recent_.size()] = {rib, corners};
        return corners;
    }

    float solid_;
    float edge_;
    std::vector<Painter::Corner>& corners_;
    std::vector<std::array<int, 4>>& quads_;
    /// Both ribs of the last piece on each side.
    std::array<std::pair<Rib, RibCorners>, 4> recent_{};
    /// How many ribs have been kept, the latest four of them in `recent_`.
    size_t kept_ = 0;
};

float AngleFrom(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to));
}

}  // namespace

void Line::Draw(Painter& painter) {
    if (points.empty()) return;
    const float zoom = screen::PixelsPerCanvasPixel() * std::sqrt(std::abs(node().ToCanvas().Determinant()));
    Pen pen(width, kFeatherPixels / zoom, corners_, quads_);
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

    // Ribs point to the left of the way. A stretch is drawn once the bend at its end is known.
    std::optional<Rib> start;
    Rib end{points.front(), {0, 1}, startColor};
    float travelled = 0;
    for (const Vec2 point : points) {
        const Vec2 way = point - end.middle;
        if (way.SquaredLength() == 0) continue;
        Rib next{end.middle, Vec2{-way.y, way.x}.Normalized(), end.color};
        const Vec2 left = next.outward;
        const float bend = AngleFrom(end.outward, left);
        if (start && std::abs(bend) < kStraight && std::abs(AngleFrom(start->outward, left)) < kStraight) {
            travelled += way.Length();
            end = {point, left, Lerp(startColor, endColor, travelled / length)};
            continue;
        }
        if (!start) {
            pen.Sweep(next, kHalfTurn);
        } else if (std::abs(bend) < kSlice) {
            next = end.Turned(bend / 2);
            pen.Stretch(*start, next);
        } else {
            pen.Stretch(*start, end);
            pen.Sweep(bend < 0 ? end : end.Flipped(), bend);
        }
        travelled += way.Length();
        start = next;
        end = {point, left, Lerp(startColor, endColor, travelled / length)};
    }
    start ? pen.Stretch(*start, end) : pen.Sweep(end, kHalfTurn);
    pen.Sweep(end, -kHalfTurn);
    painter.Quads(Painter::Solid(), corners_, quads_);
}

}  // namespace plume
