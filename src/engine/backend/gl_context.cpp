#include "engine/backend/gl_context.h"

#include "engine/core/console.h"
#include "engine/core/text.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <thread>

namespace engine {
namespace {

Int2 OpeningSize(GlContext::Mode mode)
{
    if (mode == GlContext::Mode::Offscreen)
        return Int2(16);
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Without a window manager nobody would stretch it.
    if (mode == GlContext::Mode::Fullscreen)
        return {desktop.w, desktop.h};

    // 9:16, and as tall as leaves room for the title bar.
    const int sixteenths = std::max(std::min((desktop.h - 64) / 16, desktop.w / 9), 20);
    return Int2(9, 16) * sixteenths;
}

/// The software rasteriser frees its scene memory every frame, and glibc would hand it back to the system each time.
void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 8 << 20);
}

/// The software rasteriser starts a thread for each core, and on a phone's picture the last of them cost more CPU in
/// handing work round and waiting than they draw. It is given about one for each 65,000 pixels of the frames it will
/// draw at first, unless the user has chosen a number: at 540x960 that is eight, which spend some 7 % less CPU than
/// fifteen and still keep the frame short (fewer lengthen it more than they save). Other drivers do not read this.
void SizeSoftwareRasteriser(Int2 frameSize)
{
    static const bool userChose = std::getenv("LP_NUM_THREADS") != nullptr;
    if (userChose)
        return;
    const double pixels = static_cast<double>(frameSize.x) * frameSize.y;
    const int cores = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    const int threads = std::clamp(static_cast<int>(std::ceil(pixels / 65'000)), 1, cores);
    // The environment is changed only when the number does: other threads may be reading it.
    const std::string wanted = std::to_string(threads);
    if (const char* now = std::getenv("LP_NUM_THREADS"); !now || now != wanted)
        setenv("LP_NUM_THREADS", wanted.c_str(), 1);
}

/// A driver that is unloaded leaves its global tables behind, which the leak checker would lay at our door.
void KeepDriversLoaded()
{
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

GlContext::GlContext(const char* title, Mode mode, Int2 frameSize)
{
    KeepFreedMemory();
    StartVideo(mode);
    OpenWindow(title, mode, frameSize);
}

void GlContext::StartVideo(Mode mode)
{
    const bool offscreen = mode == Mode::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // On X the ES context comes through GLX where the server offers it: the software rasteriser's GLX shows each frame
    // through shared memory, where its EGL writes every pixel down the X socket, which the tablet's picture waits on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");
    // With no display SDL falls back on these, and the game would run unseen.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        !offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_ClearError();
        Fail("there is no display to open a window on");
    }
}

void GlContext::OpenWindow(const char* title, Mode mode, Int2 frameSize)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Int2 size = OpeningSize(mode);
    // Before the window: the driver is loaded with it.
    SizeSoftwareRasteriser(mode == Mode::Offscreen ? frameSize : size);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        Fail("OpenGL ES 3 is not available");
}

void GlContext::Fail(const char* what)
{
    const std::string reason = SDL_GetError();
    Close();
    throw StartupError(reason.empty() ? what : Concat(what, " (", reason, ")"));
}

void GlContext::Close()
{
    KeepDriversLoaded();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

} // namespace engine
