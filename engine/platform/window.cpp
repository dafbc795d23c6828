#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/graphics/sdl_surface.h"

namespace plume {
namespace {

constexpr float kShareOfDesktop = 0.92f;
constexpr float kTallestWindow = 1920;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

Vec2 Pair(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Window::Window(const std::string& title) {
    // One finger is one event: a touch must not come again as a mouse click, nor the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // Without a display SDL falls back, unasked, on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("there is no display");
    }
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = std::min(static_cast<float>(desktop.h) * kShareOfDesktop, kTallestWindow);
    Open(title, screen::kReferenceSize * (height / screen::kReferenceSize.y),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
    SDL_SetWindowMinimumSize(window_, 225, 400);
}

Window::Window(Vec2 offscreenSize) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw without a display");
    Open("", offscreenSize, SDL_WINDOW_HIDDEN, 0);
}

Window::~Window() {
    renderer_.reset();
    SDL_DestroyRenderer(card_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const std::string& title, Vec2 size, unsigned windowFlags, unsigned cardFlags) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                               static_cast<int>(size.y), windowFlags);
    if (window_ == nullptr) Fail("cannot open a window");
    card_ = SDL_CreateRenderer(window_, -1, cardFlags);
    if (card_ == nullptr) Fail("cannot draw in the window");
    renderer_ = std::make_unique<Renderer>(*card_);
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    FitScreen();
}

void Window::FitScreen() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(card_, &width, &height);
    screen::SetSize(Pair(width, height));
}

void Window::SetIcon(const Sprite& sprite) {
    const Bitmap icon = renderer_->ReadSprite(sprite);
    SDL_SetWindowIcon(window_, SurfaceOver(icon).get());
}

void Window::Draw() {
    renderer_->Prepare();
    // A driver that draws on the processor queues each frame, and keeps what it sorted that frame's shapes into for
    // as long as it lives: with no display to pace the game, it ran frames ahead and held hundreds of megabytes. The
    // last frame is waited for once this one is prepared, so that one frame at most is queued behind it.
    SDL_RenderFlush(card_);
    if (finish_ != nullptr) finish_();
    renderer_->Submit();
    SDL_RenderPresent(card_);
    ++framesShown_;
}

Bitmap Window::Screenshot() {
    renderer_->Prepare();
    renderer_->Submit();
    return renderer_->ReadScreen();
}

Vec2 Window::SizeInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Pair(width, height);
}

}  // namespace plume
