#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/scenes.h"
#include "engine/core/shared.h"

namespace plume {

class Texture;
class Window;

/// A node as a player sees it.
struct Seen {
    Ref<Node> node;
    std::string name;
    /// Its own label's text; for a button, that of the labels on it.
    std::string text;
    /// The middle of what shows of it, in screen pixels from the top left.
    Vec2 pixel;
    /// A touch there would reach it, and it would answer.
    bool tappable = false;
};

/// Plays an app without a window, on virtual time, through real pointer events.
///
/// A target is a node's name, "name#2" for the second visible node of that name, or "x,y" in screen pixels. Whatever
/// lies on top there gets the touch. A target that cannot be found throws.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// `start` builds the first scene, at every launch.
    Driver(AppOptions appOptions, Action start);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Read at every launch. The clock goes on from where the last run left it.
    AppOptions options;

    void Launch();
    bool IsRunning() const { return app_ != nullptr; }
    /// Leaves as a player would.
    void Quit();
    /// Ends the run without warning.
    void Kill();
    /// Quits, stays away that long, and launches again.
    void Restart(double secondsAway = 0);
    App& GetApp() const { return *app_; }

    void Frames(int count = 1);
    /// Frames as a window draws them, one after another, each prepared for the card.
    void DrawnFrames(int count = 1);
    /// What the card holds for a texture that the last frame drew from, mipmaps included; 0 for one it did not.
    size_t DrawnBytesOf(const Texture* texture);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it does not within that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 20);
    /// Pauses the app, moves the device's clock by that much, and resumes.
    void Away(double seconds);

    void Tap(const std::string& target) { TapAt(PointOf(target)); }
    void TapAt(Vec2 canvasPoint);
    /// Presses on the first target, moves through the others, and lifts on the last.
    void Drag(const std::vector<std::string>& targets);
    void DragThrough(const std::vector<Vec2>& canvasPoints);
    /// Puts the finger down and holds it there for a frame, so that a stroke can be looked at before it ends.
    void Press(const std::string& target) { PressAt(PointOf(target)); }
    void PressAt(Vec2 canvasPoint);
    /// Moves the held finger through the targets, one frame each.
    void Move(const std::vector<std::string>& targets);
    void MoveThrough(const std::vector<Vec2>& canvasPoints);
    /// Lifts the held finger where it is.
    void Release();
    /// Types into the field that has the keyboard.
    void Type(const std::string& text);

    /// Every visible node, from the back of the tree to its front.
    std::vector<Seen> See() const;
    /// The visible node that a target names, or null.
    Node* Find(const std::string& target) const;
    bool Sees(const std::string& target) const { return Find(target) != nullptr; }
    bool CanTap(const std::string& target) const;
    /// Whether some visible label contains the text.
    bool SeesText(const std::string& text) const;
    /// The texts of the visible labels on and below a target, joined by spaces.
    std::string TextOf(const std::string& target) const;
    Vec2 PointOf(const std::string& target) const;
    std::vector<Vec2> PointsOf(const std::vector<std::string>& targets) const;

    /// Writes a PNG of the screen.
    void Shot(const std::string& file);
    /// The window without a display, opened when first asked for.
    Window& GetWindow();

private:
    void RefuseWhileHeld() const;

    Action start_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Window> window_;
    /// Where the finger that `Press` put down is, while it is held.
    std::optional<Vec2> held_;
};

}  // namespace plume
