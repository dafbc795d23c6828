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

    Rib Flipped() const { return {middle, -outward, color}; }
    Rib Turned(float radians) const {
        return {middle, outward * std::cos(radians) + Vec2{-outward.y, outward.x} * std::sin(radians), color};
    }
};

/// Fills the space between ribs: solid near the middle, fading out over the last pixel.
class Pen {
public:
    Pen(Painter& painter, float width, float feather)
        : painter_(painter), solid_(std::max(width - feather, 0.0f) / 2), edge_(solid_ + feather) {}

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
    void Fill(const Rib& from, const Rib& to) {
        const auto at = [](const Rib& rib, float distance, float opacity) {
            return Painter::Corner{rib.middle + rib.outward * distance, Uniform(0.5f),
                                   rib.color.WithAlpha(rib.color.a * opacity)};
        };
        painter_.Polygon(Painter::Solid(),
                         std::array{at(from, 0, 1), at(to, 0, 1), at(to, solid_, 1), at(from, solid_, 1)});
        painter_.Polygon(Painter::Solid(),
                         std::array{at(from, solid_, 1), at(to, solid_, 1), at(to, edge_, 0), at(from, edge_, 0)});
    }

    Painter& painter_;
    float solid_;
    float edge_;
};

float AngleFrom(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to));
}

}  // namespace

void Line::Draw(Painter& painter) {
    if (points.empty()) return;
    const float zoom = screen::PixelsPerCanvasPixel() * std::sqrt(std::abs(node().ToCanvas().Determinant()));
    Pen pen(painter, width, kFeatherPixels / zoom);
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
}

}  // namespace plume
