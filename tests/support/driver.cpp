/*
 * Runs an app frame by frame on virtual time and plays it with one simulated finger. Targets are
 * looked up in a fresh walk of the node tree, which keeps what is active, opaque enough and inside
 * the clipping boxes, and are turned into canvas points for the pointer calls. Those calls run
 * frames themselves, so the app has reacted by the time they return. Launch has to come before
 * anything that touches the app. Kill carries the clock and the seed over into the options, from
 * which the next launch starts.
 */
#include "tests/support/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/controls/button.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/graphics/draw_order.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/text/label.h"

namespace plume {
namespace {

constexpr int kFinger = 0;
/// A brisk drag: canvas pixels in one frame.
constexpr float kDragStep = 45;
constexpr float kFaintest = 0.02f;

// The pointer is a bare one and a frame may destroy its node, so a list of these is not kept
// across frames. See hands out a Ref instead.
struct Visible {
    Node* node;
    /// The middle of what shows of it.
    Vec2 point;
};

// Adds a node before its children, so the list runs from back to front. The clip and the alpha are
// passed by value, so what one branch does to them does not reach its siblings.
void CollectVisible(Node& node, const Affine& parentToCanvas, const Rect& parentBox, Rect clip, float alpha,
                    std::vector<Visible>& found) {
    const Affine toCanvas = parentToCanvas * node.TransformIn(parentBox);
    const Rect box = node.RectIn(parentBox);
    alpha *= node.alpha;
    // This leaves out everything below the node as well. A determinant of 0 means that the node is
    // scaled down to nothing.
    if (!node.IsActive() || node.IsDoomed() || alpha < kFaintest || toCanvas.Determinant() == 0) return;
    const Rect shown = toCanvas.Bounds(box).Intersection(clip);
    // A negative size means that the box lies outside the clip. A size of exactly 0 still counts,
    // so a node without an area of its own is found too. Children are visited in either case,
    // because they may reach beyond their parent.
    if (shown.Size().x >= 0 && shown.Size().y >= 0) found.push_back({&node, shown.Centre()});
    if (node.clipsChildren) clip = shown;
    for (const auto& child : node.StoredChildren()) CollectVisible(*child, toCanvas, box, clip, alpha, found);
}

std::vector<Visible> AllVisible() {
    std::vector<Visible> found;
    for (Node* scene : scenes::Root().Children())
        CollectVisible(*scene, {}, screen::Canvas(), screen::Canvas(), 1, found);
    return found;
}

std::optional<Visible> FindVisible(const std::string& target) {
    const size_t mark = target.rfind('#');
    const std::string name = target.substr(0, mark);
    // "Card#2" skips one match and "Card" none. The count goes down only on nodes with the right
    // name, because && stops before it on the others. "Card#0" starts at -1 and so finds nothing.
    int toSkip = mark == std::string::npos ? 0 : std::atoi(target.c_str() + mark + 1) - 1;
    for (const Visible& visible : AllVisible()) {
        if (visible.node->name == name && toSkip-- == 0) return visible;
    }
    return std::nullopt;
}

std::string OwnText(const Node& node) {
    const Label* label = node.Get<Label>();
    return label != nullptr && label->IsEnabled() ? label->GetText() : "";
}

std::string TextBelow(const Node& top) {
    std::string joined;
    for (const Label* label : top.GetAllInChildren<Label>()) {
        if (label->GetText().empty()) continue;
        joined += (joined.empty() ? "" : " ") + label->GetText();
    }
    return joined;
}

// Follows a touch at the visible middle of the node. The topmost node there has to lie within this
// one, nothing from it up to the root may be switched off for input, and something on that way has
// to handle a click, a drag or a press. A button under an open popup therefore fails, although it
// is visible.
bool IsTappable(const Visible& visible, const std::vector<Placed>& order) {
    const Node& node = *visible.node;
    const Button* button = node.Get<Button>();
    if (button != nullptr && (!button->interactable || !button->IsEnabled())) return false;
    if (!node.catchesTouch && node.Get<IClickHandler>() == nullptr) return false;
    const Node* touched = Input::NodeAt(visible.point, order);
    if (touched == nullptr || !touched->IsInside(node)) return false;
    for (const Node* above = touched; above != nullptr; above = above->Parent()) {
        if (!above->interactable) return false;
    }
    return touched->GetInParents<IClickHandler>() != nullptr || touched->GetInParents<IDragHandler>() != nullptr ||
           touched->GetInParents<IPressHandler>() != nullptr;
}

}  // namespace

Driver::Driver(AppOptions appOptions, Action start) : options(std::move(appOptions)), start_(std::move(start)) {}

Driver::~Driver() {
    Kill();
}

void Driver::Launch() {
    // The app has to exist before start_ runs, because that builds the scene inside it.
    app_ = std::make_unique<App>(options);
    start_();
}

void Driver::Quit() {
    if (app_) app_->Quit();
    Kill();
}

void Driver::Kill() {
    if (!app_) return;
    // Read while the app still exists, so that the next run goes on from this moment.
    options.now = Time().LocalNow();
    // A device does not roll the same dice at every launch.
    options.seed = options.seed.value_or(0) + 1;
    window_.reset();
    app_.reset();
    held_.reset();
}

void Driver::Restart(double secondsAway) {
    Quit();
    // Quit has just stored the time at which the run ended, so the absence is added to that.
    options.now = options.now.value_or(0) + secondsAway;
    Launch();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        http::WaitBriefly();
        app_->Step(kFrameSeconds);
    }
}

void Driver::DrawnFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frames(1);
        GetWindow().GetRenderer().Prepare();
    }
}

size_t Driver::DrawnBytesOf(const Texture* texture) {
    for (const Renderer::TextureUse& use : GetWindow().GetRenderer().DrawnTextures()) {
        if (use.texture == texture) return use.bytes;
    }
    return 0;
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.7 seconds are 42 frames, and less than half a frame is none.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after each one, so one that holds
    // already costs no time. The limit is in virtual seconds: the default of 20 is about 1200
    // frames.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= seconds) return false;
        Frames();
    }
    return true;
}

void Driver::Away(double seconds) {
    app_->SetPaused(true);
    // The clock moves while the app is paused, so the app meets the whole jump at once when it
    // resumes, without any frames in between.
    Time().SetVirtualNow(Time().LocalNow() + seconds);
    app_->SetPaused(false);
    Frames();
}

void Driver::TapAt(Vec2 canvasPoint) {
    RefuseWhileHeld();
    TheInput().Press(kFinger, canvasPoint);
    Frames(2);
    TheInput().Release(kFinger, canvasPoint);
    Frames(2);
}

std::vector<Vec2> Driver::PointsOf(const std::vector<std::string>& targets) const {
    std::vector<Vec2> points;
    points.reserve(targets.size());
    for (const std::string& target : targets) points.push_back(PointOf(target));
    return points;
}

void Driver::Drag(const std::vector<std::string>& targets) {
    // All the targets are located before the finger goes down, so a node that moves during the
    // drag is still aimed at where it was.
    DragThrough(PointsOf(targets));
}

void Driver::DragThrough(const std::vector<Vec2>& canvasPoints) {
    RefuseWhileHeld();
    // Checked before the press, so that a refused drag leaves no finger down.
    if (canvasPoints.size() < 2) throw std::invalid_argument("a drag needs two targets or more");
    TheInput().Press(kFinger, canvasPoints.front());
    Frames();
    for (size_t leg = 1; leg < canvasPoints.size(); ++leg) {
        const Vec2 from = canvasPoints[leg - 1];
        // The added 1 keeps every step within kDragStep: 100 pixels make 3 steps of about 33. It
        // also gives a leg of no length one step, which avoids a division by zero below.
        const int steps = static_cast<int>(Distance(from, canvasPoints[leg]) / kDragStep) + 1;
        for (int step = 1; step <= steps; ++step) {
            TheInput().Move(kFinger,
                            Lerp(from, canvasPoints[leg], static_cast<float>(step) / static_cast<float>(steps)));
            Frames();
        }
    }
    TheInput().Release(kFinger, canvasPoints.back());
    Frames(2);
}

// The driver has one finger: pressing it again while it is held would be a second touch that no player can make.
void Driver::RefuseWhileHeld() const {
    if (held_) throw std::runtime_error("the finger is already down");
}

void Driver::PressAt(Vec2 canvasPoint) {
    RefuseWhileHeld();
    TheInput().Press(kFinger, canvasPoint);
    held_ = canvasPoint;
    Frames();
}

void Driver::Move(const std::vector<std::string>& targets) {
    MoveThrough(PointsOf(targets));
}

void Driver::MoveThrough(const std::vector<Vec2>& canvasPoints) {
    if (!held_) throw std::runtime_error("no finger is down");
    if (canvasPoints.empty()) throw std::invalid_argument("a move needs a target");
    for (const Vec2 point : canvasPoints) {
        TheInput().Move(kFinger, point);
        held_ = point;
        Frames();
    }
}

void Driver::Release() {
    if (!held_) throw std::runtime_error("no finger is down");
    // held_ is cleared before the frames run, so the driver counts the finger as up from here on.
    TheInput().Release(kFinger, *std::exchange(held_, std::nullopt));
    Frames(2);
}

void Driver::Type(const std::string& text) {
    if (!TheInput().wantsText) throw std::runtime_error("no field has the keyboard");
    TheInput().onTextTyped.Emit(text);
    Frames();
}

// They ask the running app, which only a driver's being there ensures.
// NOLINTBEGIN(readability-convert-member-functions-to-static)

std::vector<Seen> Driver::See() const {
    // One walk of the tree serves every node's hit test: a crowded screen has thousands.
    const std::vector<Placed>& order = DrawOrder();
    std::vector<Seen> seen;
    for (const Visible& visible : AllVisible()) {
        Node& node = *visible.node;
        seen.push_back({node, node.name, node.Get<Button>() != nullptr ? TextBelow(node) : OwnText(node),
                        screen::ToPixels(visible.point), IsTappable(visible, order)});
    }
    return seen;
}

Node* Driver::Find(const std::string& target) const {
    // Only names are looked up here, with or without "#2". A target written as "x,y" is understood
    // by PointOf alone.
    const std::optional<Visible> visible = FindVisible(target);
    return visible ? visible->node : nullptr;
}

bool Driver::CanTap(const std::string& target) const {
    const std::optional<Visible> visible = FindVisible(target);
    return visible && IsTappable(*visible, DrawOrder());
}

bool Driver::SeesText(const std::string& text) const {
    return std::ranges::any_of(
        AllVisible(), [&](const Visible& visible) { return OwnText(*visible.node).find(text) != std::string::npos; });
}

std::string Driver::TextOf(const std::string& target) const {
    if (const Node* node = Find(target)) return TextBelow(*node);
    throw std::runtime_error("nothing visible is called " + target);
}

Vec2 Driver::PointOf(const std::string& target) const {
    Vec2 pixel;
    char rest = 0;
    // The extra %c catches anything after the second number: "12,34" gives 2 and is a point, while
    // "12,34b" gives 3 and is looked up as a name.
    if (std::sscanf(target.c_str(), "%f,%f%c", &pixel.x, &pixel.y, &rest) == 2) {
        // The screen's box is grown by its height, so a stroke may start or end somewhat beyond an
        // edge, while a mistyped number is still refused.
        if (!Rect{{}, screen::Size()}.Grown(screen::Size().y).Contains(pixel)) {
            throw std::runtime_error(target + " is far off the screen");
        }
        return screen::ToCanvas(pixel);
    }
    if (const std::optional<Visible> visible = FindVisible(target)) return visible->point;
    throw std::runtime_error("nothing visible is called " + target);
}

// NOLINTEND(readability-convert-member-functions-to-static)

void Driver::Shot(const std::string& file) {
    if (!files::Write(file, GetWindow().Screenshot().EncodePng())) throw std::runtime_error("cannot write " + file);
}

Window& Driver::GetWindow() {
    // Kill drops the window, so after a relaunch the next one is opened at the size that the
    // options hold by then.
    if (!window_) window_ = std::make_unique<Window>(options.screenSize);
    return *window_;
}

}  // namespace plume
