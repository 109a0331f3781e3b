#pragma once

#include "engine/backend/offscreen.h"
#include "engine/engine.h"
#include "engine/input/key.h"
#include "engine/ui/widgets.h"

#include <set>

namespace larkwing {

struct RigOptions {
    std::filesystem::path Data;
    uint64_t Seed = 0;
    engine::Int2 Size{540, 960};
    /// Otherwise a touch screen with a tilt sensor.
    bool Mouse = false;
    bool Dev = false;
    engine::DateTime Now = *engine::DateTime::ParseIso("2026-03-01T12:00:00");
    std::filesystem::path Assets = engine::EngineOptions::AssetsBesideProgram();
};

/// An engine under a manual clock, with no window, and hands to work its input. It starts empty.
class Rig {
public:
    static constexpr std::chrono::milliseconds FrameLength{20};

    /// Throws StartupError.
    explicit Rig(const RigOptions& options);
    virtual ~Rig() = default;

    engine::ManualClock& Clock() { return clock_; }

    void Step(int frames = 1) { Run(frames, nullptr); }
    void StepSeconds(float seconds) { Step(engine::ToInt(std::round(seconds * 50))); }
    /// False when the condition still does not hold after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 3000);
    /// As Step, drawing each frame to completion.
    void Draw(int frames = 1);
    /// The present frame.
    engine::Bitmap Shoot();
    /// Of the last frame that was drawn.
    engine::RenderStats DrawStats() const { return screen_ ? screen_->LastStats() : engine::RenderStats(); }

    /// With a mouse, `finger` is a button: 0 left, 1 right, 2 middle. Each shows in the next frame.
    void Down(int finger, engine::Vec2 point);
    void Move(int finger, engine::Vec2 point);
    void Up(int finger);
    /// Presses and releases, over three frames.
    void Tap(engine::Vec2 point);
    /// The same in the middle of the topmost pressable widget of that name. Throws when none can be reached.
    void Tap(std::string_view widget);
    /// Presses and releases, over two frames.
    void Type(engine::Key key);

protected:
    /// Called before the first frame.
    virtual void Begin() {}

private:
    void Run(int frames, const std::function<void()>& draw);
    engine::Offscreen& Screen();
    engine::MouseButton ButtonOf(int finger) const;

    bool mouse_;
    bool begun_ = false;
    std::set<int> fingersDown_;
    engine::ManualClock clock_;
    engine::Engine engine_;
    std::optional<engine::Offscreen> screen_;
};

} // namespace larkwing
