#pragma once

#include "engine/core/curve.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

/// A number drawn evenly from between two, or just one.
struct Spread {
    constexpr Spread(float value = 0) : Min(value), Max(value) {}
    constexpr Spread(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// What a particle system emits and how it looks. Meant to be written with designated initialisers.
struct ParticleStyle {
    enum class Facing { Camera, Up, Motion };

    PicturePtr Sprite;
    Blend Blending = Blend::Alpha;
    int Order = 0;
    Facing Faces = Facing::Camera;
    /// With Facing::Motion: the seconds of travel that a particle is drawn out over.
    float Stretch = 0.05f;

    /// Particles at the start, and then each second.
    int Burst = 0;
    float Rate = 0;
    /// Seconds before the start, and how long the rate lasts after it.
    float Delay = 0;
    float Duration = Infinity;
    /// Starts as if it had been running for a particle's life.
    bool Prewarm = false;
    int MaxParticles = 200;

    /// They appear within a box plus a sphere round the node, and leave within `Cone` degrees of `Direction`.
    Vec3 Box;
    float Radius = 0;
    Vec3 Direction = Axis::Up;
    float Cone = 180;
    /// They move with the node instead of staying behind in the world.
    bool LocalSpace = false;

    Spread Lifetime = 1;
    Spread Speed;
    Spread Size = 1;
    /// Degrees, and degrees a second.
    Spread Angle{0, 360};
    Spread Spin;
    Vec3 Acceleration;
    /// The share of its speed that a particle loses in a second.
    float Drag = 0;

    /// Both over a particle's life as 0..1. Left empty they change nothing.
    Gradient Colors;
    Curve Growth;
};

struct Particle {
    /// In the world, unless the style says LocalSpace.
    Vec3 Position;
    Vec3 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Angle = 0;
    float Spin = 0;
};

/// Starts afresh whenever it is enabled, and runs on engine time. Sizes and speeds follow the node's scale.
class ParticleSystem final : public Component {
public:
    /// After the animation clips, which may move its node.
    static constexpr int Rank = 10;

    explicit ParticleSystem(ParticleStyle style) : Style(std::move(style)) {}

    ParticleStyle Style;
    /// While it is off the living particles go on and no new ones come.
    bool Emitting = true;
    bool Paused = false;
    float SimulationSpeed = 1;

    /// Drops all particles and begins again with the delay and the burst.
    void Restart();
    /// Now, whatever the rate and `Emitting` say.
    void Emit(int count);
    /// The living particles, oldest first, to read or to change.
    std::span<Particle> Particles() { return particles_; }

private:
    void OnEnable() override { Restart(); }
    void UpdateAnimation() override;
    void Draw(DrawList& list) override;

    void Simulate(float seconds);
    void Spawn(Vec3 origin, float age);
    void Move(Particle& particle, float seconds) const;
    std::array<Vec3, 4> CornersOf(const Particle& particle, const Pose& space, const View& eye) const;

    std::vector<Particle> particles_;
    /// Absent until the first step: a pool enables a node before it places it.
    std::optional<Vec3> lastPosition_;
    float time_ = 0;
    float owed_ = 0;
};

} // namespace engine
