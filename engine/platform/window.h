#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/renderer.h"

struct SDL_Window;

namespace plume {

/// Where the running app is drawn: a window on the desktop, or the same pixels without any display.
class Window {
public:
    /// A portrait window that fits the desktop. Throws when there is no display.
    explicit Window(const std::string& title);
    /// No window at all, and that many pixels.
    explicit Window(Vec2 offscreenSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Gives the app's screen the size that the window has now.
    void FitScreen();
    void SetIcon(const Sprite& sprite);
    void Draw();
    /// How many frames `Draw` has put on the screen.
    int64_t FramesShown() const { return framesShown_; }
    Bitmap Screenshot();

    Renderer& GetRenderer() const { return *renderer_; }
    SDL_Renderer& Card() const { return *card_; }
    /// In the units that mouse events come in.
    Vec2 SizeInPoints() const;

private:
    void Open(const std::string& title, Vec2 size, unsigned windowFlags, unsigned cardFlags);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* card_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    /// Waits until the card has drawn everything it was given.
    void (*finish_)() = nullptr;
    int64_t framesShown_ = 0;
};

}  // namespace plume
