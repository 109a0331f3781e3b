#pragma once

#include "engine/input/key.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class Picture;

struct WindowOptions {
    std::string Title;
    bool Fullscreen = false;
    /// The mouse acts as a finger on a touch screen.
    bool MouseAsFinger = false;
};

/// The game's window: it feeds the running engine with input and shows its frames. Make it after the engine.
class Window {
public:
    /// Throws StartupError.
    explicit Window(const WindowOptions& options);
    ~Window();

    void SetIcon(const Picture& icon);
    /// Runs one frame of the engine and shows it, taking as long as a frame should at the requested rate.
    void RunFrame(Engine& engine);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

/// How many of the display's refreshes a frame lasts: the most that still give the requested rate.
int RefreshesPerFrame(int displayRate, int requestedRate);
/// By SDL's names, such as "Escape", "Space" or "1".
std::optional<Key> KeyFromName(const std::string& name);
/// Where the system wants the user's data for a program of that name. Throws StartupError.
std::filesystem::path UserDataDirectory(const std::string& program);

} // namespace engine
