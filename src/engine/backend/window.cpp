#include "engine/backend/window.h"

#include "engine/backend/gl_context.h"
#include "engine/backend/gl_renderer.h"
#include "engine/backend/window_input.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/engine_time.h"

#include <thread>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Timers, music and notifications go on behind a hidden window, and this is often enough for them.
constexpr std::chrono::milliseconds HiddenFrame(50);

int DisplayRate(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

} // namespace

struct Window::Device {
    explicit Device(const WindowOptions& options)
        : Context(options.Title.c_str(), options.Fullscreen ? GlContext::Mode::Fullscreen : GlContext::Mode::Windowed),
          Events(Context.Handle(), options.MouseAsFinger)
    {
        SDL_SetWindowMinimumSize(Context.Handle(), 180, 320);
    }

    /// The last frame is shown first, and this one only sent on its way: while it is drawn, on a software rasteriser
    /// by other threads, the next frame's update runs, instead of waiting for the drawing and then for the copy to
    /// the screen in turn.
    void Present(const DrawList& list, int refreshes)
    {
        if (std::exchange(SwapInterval, refreshes) != refreshes && SDL_GL_SetSwapInterval(refreshes) != 0)
            SDL_GL_SetSwapInterval(1);
        if (std::exchange(Drawn, true))
            SDL_GL_SwapWindow(Context.Handle());
        Int2 drawable;
        SDL_GL_GetDrawableSize(Context.Handle(), &drawable.x, &drawable.y);
        if (std::exchange(DrawableSize, drawable) != drawable)
            Drawer.TargetRemade();
        // The game draws every pixel of its own area, so only the bars beside it need clearing.
        if (!Events.FillsWindow()) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        Drawer.Draw(list, {0, Events.GameArea().Min, Events.GameArea().Size()});
        glFlush();
    }

    GlContext Context;
    WindowInput Events;
    GlRenderer Drawer;
    int SwapInterval = 0;
    /// The window's buffers are made anew at another size.
    Int2 DrawableSize;
    /// A frame is drawn and waits to be shown.
    bool Drawn = false;
};

Window::Window(const WindowOptions& options) : device_(std::make_unique<Device>(options)) {}
Window::~Window() = default;

void Window::SetIcon(const Picture& icon)
{
    const Bitmap bitmap = icon.Rasterize({128, 128});
    Bitmap topDown(bitmap.Size);
    for (int y = 0; y < bitmap.Size.y; ++y)
        for (int x = 0; x < bitmap.Size.x; ++x)
            topDown.At(x, y) = bitmap.At(x, bitmap.Size.y - 1 - y);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.Pixels.data(), bitmap.Size.x, bitmap.Size.y, 32,
                                                              bitmap.Size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(device_->Context.Handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::RunFrame(Engine& engine)
{
    const SteadyClock::time_point start = SteadyClock::now();
    SDL_Window* window = device_->Context.Handle();
    device_->Events.Pump();

    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) {
        engine.RunFrame();
        return std::this_thread::sleep_until(start + HiddenFrame);
    }

    const int displayRate = DisplayRate(window);
    const int refreshes = RefreshesPerFrame(displayRate, EngineTime::TargetFrameRate());
    engine.RunFrame([&] { device_->Present(engine.Compose(), refreshes); });
    // Where vsync works this has already passed. It is a little short, so that it never makes a frame miss its refresh.
    std::this_thread::sleep_until(start + std::chrono::microseconds(950'000) * refreshes / displayRate);
}

int RefreshesPerFrame(int displayRate, int requestedRate)
{
    return requestedRate > 0 ? std::max(displayRate / requestedRate, 1) : 1;
}

std::optional<Key> KeyFromName(const std::string& name)
{
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    return code != SDL_SCANCODE_UNKNOWN && code <= SDL_SCANCODE_RGUI ? std::optional(static_cast<Key>(code))
                                                                     : std::nullopt;
}

std::filesystem::path UserDataDirectory(const std::string& program)
{
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!path)
        throw StartupError(Concat("cannot make the data directory: ", SDL_GetError()));
    return path.get();
}

} // namespace engine
