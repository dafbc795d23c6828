/*
 * Builds the scene of the drawing game and turns the data of a figure into the nodes that
 * PathReader and WaysUI work on. BuildFigure scales the points of each path, has AddWay make its
 * lines, colliders and markers, then draws the visible dots and the ring that shows where the
 * stroke goes on. The colours come from the theme that ThemeChanger picks, so the pick has to come
 * before a figure is built.
 */
#include <algorithm>

#include "engine/data/lists.h"
#include "minigames/drawing/draw_game_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kLineWidth = 24;
/// Small enough that a finger touching a dot is within the grip of a marker on the dot's centre, so that a stroke
/// which reaches a dot always carries on from it.
constexpr float kDotRadius = PathReader::kMarkerGrip - PathReader::kFingerRadius - 0.02f * kWorldUnit;
/// For a path whose figure places no markers: a unit along it from each end.
constexpr float kMarkerDistance = 1 * kWorldUnit;
constexpr Color kLineShadow = Color::Hex(0xB97F45);

// Within the figure, above the scene's backdrop.
constexpr int kLineOrder = 1;
constexpr int kTraceOrder = 2;
constexpr int kDotOrder = 3;

Line& AddLine(Node& parent, Color color, float width, int order) {
    Node& node = parent.AddChild("Line");
    node.sortingOrder = order;
    return node.Add<Line>(width, color);
}

Vec2 InUnits(const std::vector<float>& point) {
    return Vec2{point.at(0), point.at(1)} * kWorldUnit;
}

// Needs at least one point, as the dots sit on the first and the last. `pathCreator` and `line`
// must be set before WaysUI::OnCreate reads them.
WaysUI& AddWay(PathReader& figure, const std::vector<Vec2>& points, const std::vector<std::vector<float>>& markers) {
    const Theme& theme = ThemeChanger::Current();
    Node& node = figure.node().AddChild("Way");
    auto& way = node.Add<WaysUI>();
    way.figure = figure;
    way.pathCreator = Spline::Through(points);
    // `dot1` lies on the first point and `dot2` on the last: PathReader goes by this when it
    // chooses the end to trace from.
    way.dot1 = node.AddChild("Dot").At(points.front()).Add<Collider>(kDotRadius);
    way.dot2 = node.AddChild("Dot").At(points.back()).Add<Collider>(kDotRadius);
    way.line = AddLine(node, theme.lineColor, kLineWidth, kLineOrder);
    way.lineCustom = AddLine(node, theme.drawingLineColor, kLineWidth + 2, kTraceOrder);
    // A path 4 units long gets its markers at 0.25 and 0.75 of its length; one shorter than 2
    // units gets both in the middle.
    const float markerShare = std::min(0.5f, kMarkerDistance / way.pathCreator.Length());
    // One marker alone, or one without exactly two coordinates, sends both back to the computed
    // places.
    const bool hasMarkers =
        markers.size() == 2 && std::ranges::all_of(markers, [](const auto& marker) { return marker.size() == 2; });
    way.goDistance1 = node.AddChild("Marker").At(hasMarkers ? InUnits(markers[0]) : way.pathCreator.At(markerShare));
    way.goDistance2 =
        node.AddChild("Marker").At(hasMarkers ? InUnits(markers[1]) : way.pathCreator.At(1 - markerShare));

    Line& shadow = AddLine(node, kLineShadow, kLineWidth + 4, 0);
    shadow.points = way.pathCreator.Points(points.size() > 2 ? 32 : 2);
    shadow.node().At(0, -6);
    return way;
}

void AddDot(Node& figure, Vec2 place) {
    Node& dot = ui::AddImage(figure, "knob").Sized(76).At(place);
    dot.sortingOrder = kDotOrder;
    ui::AddImage(dot, "disc").Sized(46).At(0, 3).Tinted(ThemeChanger::Current().dotColor);
}

}  // namespace

PathReader& DrawGameController::BuildFigure(Node& parent, const Figure& figure) {
    Node& root = parent.AddChild("Figure");
    auto& reader = root.Add<PathReader>();
    reader.lvl = figure.lvl;
    std::vector<Vec2> dots;
    for (const FigurePath& path : figure.paths) {
        std::vector<Vec2> points;
        points.reserve(path.points.size());
        for (const auto& point : path.points) points.push_back(InUnits(point));
        reader.ways.emplace_back(AddWay(reader, points, path.markers));
        // Paths that meet share one drawn dot, yet each keeps its own two colliders: a triangle of
        // 3 paths has 6 colliders and 3 drawn dots.
        for (const Vec2 end : {points.front(), points.back()}) {
            if (AddOnce(dots, end)) AddDot(root, end);
        }
    }
    const auto ring = ui::AddImage(root, "ring").Sized(100);
    ring.node().sortingOrder = kDotOrder;
    reader.marker = ring.node().Add<DotAnimation>();
    reader.marker->sp = ring;
    root.alpha = 0;
    tween::Fade(root, 1, 0.25f).RealTime();
    return reader;
}

void DrawGameController::BuildScene(Node& scene) {
    ui::AddImage(scene, "mini_baking_table").Stretch()->fit = Image::Fit::Cover;
    ui::AddImage(scene, "mini_tray").Sized(1060, 1200).At(0, -20);
    // Each theme sets just its dot colour; the line colours keep the defaults of Theme.
    scene.Add<ThemeChanger>().themes = {
        {Color::Hex(0xF2564F)}, {Color::Hex(0x3FB55A)}, {Color::Hex(0x9A5FE0)}, {Color::Hex(0xF06FAE)}};
    AddMiniGameFrame(scene.Add<DrawGameController>(), Localized("mini_draw_instruction"));
}

}  // namespace plume
