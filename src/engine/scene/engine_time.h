#pragma once

#include <chrono>

/// Engine time: it follows the clock frame by frame, and knows nothing of the game's pauses.
namespace engine::EngineTime {

inline constexpr float FixedStep = 0.02f;
inline constexpr float MaxDelta = 0.1f;

/// Seconds that the present frame stands for.
float Delta();
float UnscaledDelta();
/// Seconds since the engine started.
double Now();
/// The number of the present frame; the first is 1.
int64_t Frame();

float Scale();
void SetScale(float scale);

/// The frame rate asked of the window; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the frame loop: opens a frame, and returns how many physics steps are due in it.
int BeginFrame(std::chrono::nanoseconds sinceLastFrame);

} // namespace engine::EngineTime
