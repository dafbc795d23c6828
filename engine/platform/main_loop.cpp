/*
 * Drives the app from SDL: each `Pass` empties the event queue, steps the app by the real time
 * since the last pass, draws, and sleeps out the rest of the frame. Touches, the left mouse button
 * and the wheel all reach `TheInput()` as fingers, told apart by their numbers, at points
 * converted to the canvas. The shared `AppRequests` work the other way: they end the loop, set its
 * frame rate and keep the screen awake.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/shared.h"
#include "engine/graphics/atlas.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"

namespace plume {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Has to differ from the two fingers of `WheelPinch`, -2 and -3.
constexpr int kMouseFinger = -1;
/// Leaves the end of each frame's wait to the display, when that sets the pace.
constexpr Duration kPacingSlack{0.0005};
// The longest wait: an event ends it sooner and stays in the queue for the next pass.
constexpr int kBackgroundPollMilliseconds = 250;

/// Plays the mouse wheel as two fingers: one rests under the pointer and the other moves away from it or toward it.
class WheelPinch {
public:
    void Turn(Vec2 pointer, float notches) {
        // A pinch does not start while another finger is down. Once it runs, its own two fingers
        // are down as well, so `isDown_` is asked first.
        if (!isDown_ && !TheInput().Fingers().empty()) return;
        if (!std::exchange(isDown_, true)) {
            rest_ = pointer;
            spread_ = kFirstSpread;
            TheInput().PressToPinch(kRestingFinger, rest_);
            TheInput().PressToPinch(kMovingFinger, Moving());
        }
        // Each notch multiplies the distance, so a notch back undoes a notch forward: three
        // notches take 8 to about 11.2, and three back return it to 8. The limits, 1 and 64, keep
        // the moving finger from ever meeting the resting one.
        spread_ = std::clamp(spread_ * std::pow(kSpreadPerNotch, notches), kFirstSpread / 8, kFirstSpread * 8);
        lastTurn_ = Time().RealTime();
        TheInput().Move(kMovingFinger, Moving());
    }

    // A wheel sends no event when it stops, so a pause of a quarter of a second stands for lifting
    // the fingers.
    void LiftWhenIdle() {
        if (Time().RealTime() - lastTurn_ >= kLiftAfterSeconds) Lift();
    }

    // Does nothing when no pinch is under way, so it can be called at any time.
    void Lift() {
        if (!std::exchange(isDown_, false)) return;
        TheInput().Release(kRestingFinger, rest_);
        TheInput().Release(kMovingFinger, Moving());
    }

private:
    static constexpr int kRestingFinger = -2;
    static constexpr int kMovingFinger = -3;
    static constexpr float kFirstSpread = 8;
    static constexpr float kSpreadPerNotch = 1.12f;
    static constexpr double kLiftAfterSeconds = 0.25;

    Vec2 Moving() const { return rest_ + Vec2{spread_, 0}; }

    bool isDown_ = false;
    Vec2 rest_;
    float spread_ = 0;
    double lastTurn_ = 0;
};

// Holds references only: the app and the window have to outlive it.
class MainLoop {
public:
    MainLoop(App& app, Window& window) : app_(app), window_(window) {}

    /// Handles what has happened, then steps and draws a frame and waits for the next, unless the app is paused.
    void Pass() {
        // Comes first, so that a pause that has just arrived already holds for this pass.
        HandleEvents();
        const auto now = SteadyClock::now();
        const Duration elapsed = now - std::exchange(lastFrame_, now);
        if (app_.IsPaused()) {
            // Minimised or in the background, the game neither steps nor draws: it only listens for its return.
            SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
            // Otherwise the first step after the return would count this wait as time played.
            lastFrame_ = SteadyClock::now();
            return;
        }
        app_.Step(elapsed.count());
        window_.Draw();
        if (Time().Frame() == 1) {
            log::Info("The first frame is on the screen");
            // Reading it from its page back off the card would otherwise hold the first frame up.
            if (const Sprite* icon = FindSprite("app_icon")) window_.SetIcon(*icon);
        }
        FollowRequests();
        // Counted from `now` and not from the end of the drawing: at 60 frames a second it wakes
        // about 16.2 ms after `now`, and a frame that took longer does not sleep at all.
        std::this_thread::sleep_until(now + Duration(1.0 / Shared<AppRequests>().targetFrameRate) - kPacingSlack);
    }

private:
    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            switch (event.type) {
                case SDL_QUIT:
                case SDL_APP_TERMINATING: Shared<AppRequests>().quit = true; break;
                case SDL_APP_WILLENTERBACKGROUND: app_.SetPaused(true); break;
                case SDL_APP_DIDENTERFOREGROUND: app_.SetPaused(false); break;
                case SDL_WINDOWEVENT: HandleWindow(event.window); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: HandleFinger(event.tfinger); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
                // Sent whether or not a button is held.
                case SDL_MOUSEMOTION: TheInput().Move(kMouseFinger, MousePoint(event.motion.x, event.motion.y)); break;
                case SDL_MOUSEWHEEL:
                    // `preciseY` carries parts of a notch, as touchpads and smooth wheels send
                    // them.
                    pinch_.Turn(MousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                    break;
                case SDL_TEXTINPUT: TheInput().onTextTyped.Emit(event.text.text); break;
                case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
                default: break;
            }
        }
        // Outside the loop, so that a pinch also ends in a pass without events.
        pinch_.LiftWhenIdle();
    }

    // Pausing follows whether the window can be seen; focus is passed to the app separately.
    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: window_.FitScreen(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: app_.SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: app_.SetPaused(false); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: app_.SetFocused(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: app_.SetFocused(true); break;
            default: break;
        }
    }

    static void HandleFinger(const SDL_TouchFingerEvent& event) {
        const auto finger = static_cast<int>(event.fingerId);
        // SDL gives a touch as shares of the window, from 0 to 1: on a screen of 1080 by 1920,
        // (0.5, 0.25) becomes (540, 480) before it is turned into canvas units.
        const Vec2 point = screen::ToCanvas(Vec2{event.x, event.y} * screen::Size());
        if (event.type == SDL_FINGERDOWN) TheInput().Press(finger, point);
        if (event.type == SDL_FINGERMOTION) TheInput().Move(finger, point);
        if (event.type == SDL_FINGERUP) TheInput().Release(finger, point);
    }

    void HandleMouseButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        pinch_.Lift();  // or a click right after a zoom would be a third finger
        const Vec2 point = MousePoint(event.x, event.y);
        event.state == SDL_PRESSED ? TheInput().Press(kMouseFinger, point) : TheInput().Release(kMouseFinger, point);
    }

    // Repeats of a held key come through as well, so holding Backspace goes on deleting wherever
    // each one is handled. The back button of Android counts as Escape.
    static void HandleKey(const SDL_Keysym& key) {
        if (key.sym == SDLK_BACKSPACE) TheInput().onKey.Emit(Key::Backspace);
        if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) TheInput().onKey.Emit(Key::Escape);
        if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) TheInput().onKey.Emit(Key::Enter);
    }

    // The mouse comes in window points, which are fewer than the pixels on a dense display: in a
    // window 540 points wide that draws 1080 pixels, x = 270 is a share of 0.5 and so pixel 540.
    Vec2 MousePoint(int x, int y) const {
        const Vec2 window = window_.SizeInPoints();
        return screen::ToCanvas(Vec2{static_cast<float>(x) / window.x, static_cast<float>(y) / window.y} *
                                screen::Size());
    }

    static void FollowRequests() {
        // Compares what is wanted with what SDL is doing, so that SDL is called on a change and
        // not in every frame.
        if (TheInput().wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
            TheInput().wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        if (Shared<AppRequests>().neverSleep && SDL_IsScreenSaverEnabled() == SDL_TRUE) SDL_DisableScreenSaver();
    }

    App& app_;
    Window& window_;
    WheelPinch pinch_;
    // Runs from construction, so the first elapsed time includes opening the sound and building
    // the first scene in `RunInWindow`.
    SteadyClock::time_point lastFrame_ = SteadyClock::now();
};

}  // namespace

void RunInWindow(const AppOptions& options, const Action& start) {
    App app(options);
    // Opened before `start` runs, as it sets the screen size that the first scene may ask for.
    Window window(device::ProductName());
    MainLoop loop(app, window);
    audio::OpenDevice();
    start();
    while (!Shared<AppRequests>().quit) loop.Pass();
    app.Quit();
}

// Neither opens the sound nor quits the app, which stays with the caller. The time is checked
// between passes, so the last one may run a little over.
void RunInWindowFor(App& app, Window& window, double seconds) {
    MainLoop loop(app, window);
    const auto end = SteadyClock::now() + Duration(seconds);
    while (SteadyClock::now() < end && !Shared<AppRequests>().quit) loop.Pass();
}

}  // namespace plume
