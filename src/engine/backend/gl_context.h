#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// SDL's video, a window and its OpenGL ES 3 context, current for as long as this lives. Throws StartupError.
class GlContext {
public:
    enum class Mode { Offscreen, Windowed, Fullscreen };

    /// Offscreen, `frameSize` is that of the frames to be drawn; a window's is its own.
    GlContext(const char* title, Mode mode, Int2 frameSize = {});
    ~GlContext() { Close(); }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Handle() const { return window_; }

private:
    void StartVideo(Mode mode);
    void OpenWindow(const char* title, Mode mode, Int2 frameSize);
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
