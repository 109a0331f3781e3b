#pragma once

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/math.h"

#include <filesystem>
#include <functional>

namespace engine {

struct DrawList;

struct EngineOptions {
    std::filesystem::path DataDirectory;
    std::filesystem::path AssetDirectory = AssetsBesideProgram();
    /// Null means the system's. It must outlive the engine.
    Clock* Time = nullptr;
    uint64_t Seed = 0;
    Int2 ScreenSize{540, 960};
    bool TouchScreen = false;
    bool TiltSensor = false;
    bool Dev = false;
    Console::Echo Echo = Console::Echo::Errors;

    static std::filesystem::path AssetsBesideProgram();
};

/// The scene, the services and the frame loop. It needs no window, GL context or sound device: a backend only
/// presents what it holds. One lives at a time, and nothing of it survives into the next.
class Engine {
public:
    /// Throws StartupError.
    explicit Engine(const EngineOptions& options);
    /// An orderly exit: destroys every node and flushes the key-value store.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs a frame as long as the clock has moved since the last. `draw` is called at the point of drawing.
    void RunFrame(const std::function<void()>& draw = nullptr);
    /// What the scene shows now. The list lasts until the scene next runs.
    const DrawList& Compose();

private:
    void RunServices();
    void RunPhysicsStep();

    Duration lastFrameAt_{};
    bool hadFocus_ = true;
};

} // namespace engine
