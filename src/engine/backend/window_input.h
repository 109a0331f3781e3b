#pragma once

#include "engine/core/math.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace engine {

/// Turns a window's SDL events into the engine's input and screen. SIGINT and SIGTERM count as closing the window.
class WindowInput {
public:
    WindowInput(SDL_Window* window, bool mouseAsFinger);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    void Pump();
    /// The part of the window that the game fills, in pixels from its bottom left.
    Rect GameArea() const { return gameArea_; }
    /// Whether the game fills all of the window, with no bars beside it.
    bool FillsWindow() const { return gameArea_.Min == Vec2(0) && gameArea_.Max == pixels_; }

private:
    void Measure();
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * pixels_ - gameArea_.Min; }
    void MoveMouse(int x, int y) const;

    SDL_Window* window_;
    SDL_Sensor* accelerometer_ = nullptr;
    bool mouseAsFinger_;
    Vec2 points_;
    Vec2 pixels_;
    Rect gameArea_;
    /// SDL's ids of the fingers that are down, each at its own id in the engine.
    std::vector<std::optional<SDL_FingerID>> fingers_;
};

} // namespace engine
