/*
 * Simulates particles and draws them as quads. An update moves the living, removes the expired and
 * then spawns what the rate has made due, up to MaxParticles. Time starts below zero by the delay,
 * and emission begins when it passes zero. Particles live in the node's space or in the world's,
 * and Draw applies the node's pose only to the former.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/random.h"
#include "engine/scene/engine_time.h"

namespace engine {
namespace {

constexpr float PrewarmStep = 0.1f;

float Pick(Spread spread)
{
    return CosmeticRandom().Range(spread.Min, spread.Max);
}

Vec3 DirectionWithin(Vec3 axis, float degrees)
{
    // Choosing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding them at the axis.
    const float along = CosmeticRandom().Range(Cos(degrees), 1.f);
    const float turn = CosmeticRandom().Range(0.f, 360.f);
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    return LookRotation(axis) * Vec3(across * Cos(turn), across * Sin(turn), along);
}

} // namespace

void ParticleSystem::Restart()
{
    particles_.clear();
    lastPosition_.reset();
    time_ = -Style.Delay;
    owed_ = 0;
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn(node.Position(), 0);
}

void ParticleSystem::UpdateAnimation()
{
    // The first update after a restart. The position must be set before prewarming, since Simulate
    // reads it when it spawns.
    if (!lastPosition_) {
        lastPosition_ = node.Position();
        // Runs for the longest lifetime: 2 seconds take about 20 steps. A delay uses up part of
        // that.
        for (float warmed = 0; Style.Prewarm && warmed < Style.Lifetime.Max; warmed += PrewarmStep)
            Simulate(PrewarmStep);
    }
    if (const float seconds = EngineTime::Delta() * SimulationSpeed; !Paused && seconds > 0)
        Simulate(seconds);
    // Also kept up while paused, so that a node moved meanwhile leaves no trail across the gap on
    // resuming.
    lastPosition_ = node.Position();
}

void ParticleSystem::Simulate(float seconds)
{
    // Done before spawning, as new particles are moved by their own age in Spawn.
    for (Particle& particle : particles_)
        Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    const float before = std::exchange(time_, time_ + seconds);
    if (!Emitting || time_ <= 0)
        return;
    // Only the step that crosses zero gets here, so the burst comes at most once for each restart.
    if (before <= 0)
        Emit(Style.Burst);

    // The part of the step between zero and Duration: a step from -0.05 to 0.05 emits for 0.05
    // seconds.
    const float emittingFor = std::max(std::min(time_, Style.Duration) - std::max(before, 0.f), 0.f);
    // Fractions carry over: at a rate of 10, a step of 0.02 owes 0.2, so every fifth step or so
    // spawns one. The cap bounds the loop below after a long step.
    owed_ = std::min(owed_ + Style.Rate * emittingFor, static_cast<float>(Style.MaxParticles));
    // Each is born where and when it was due within the frame, or a fast trail would come out in clumps.
    while (owed_ >= 1) {
        // At a rate of 100 and a step of 0.05, five are owed. The first is 4 / 5 late, so it
        // starts 0.8 of the way back and 0.04 seconds old; the last starts here with age 0.
        const float lateness = Clamp01(--owed_ / (Style.Rate * seconds));
        Spawn(Lerp(node.Position(), *lastPosition_, lateness), lateness * seconds);
    }
}

void ParticleSystem::Spawn(Vec3 origin, float age)
{
    if (std::ssize(particles_) >= Style.MaxParticles)
        return;
    particles_.reserve(Style.MaxParticles);

    // In local space the node's pose is left for drawing. Otherwise it is applied once, at birth,
    // and the particle no longer follows the node.
    const Pose emitter = Style.LocalSpace ? Pose() : Pose{origin, node.Rotation(), node.WorldPose().Scale};
    const Vec3 inBox = Style.Box * Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    Particle particle{
        .Position = emitter.TransformPoint(inBox + CosmeticRandom().InsideUnitSphere() * Style.Radius),
        .Velocity = emitter.Rotation * DirectionWithin(Style.Direction, Style.Cone),
        .Lifetime = Pick(Style.Lifetime),
        .Size = Pick(Style.Size) * emitter.Scale.x,
        .Angle = Pick(Style.Angle),
        .Spin = Pick(Style.Spin),
    };
    particle.Velocity *= Pick(Style.Speed) * emitter.Scale.x;
    Move(particle, age);
    particles_.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const
{
    particle.Age += seconds;
    // Drag can stop a particle but not reverse it: a drag of 3 over 0.5 seconds gives -0.5, which
    // becomes 0.
    particle.Velocity = (particle.Velocity + Style.Acceleration * seconds) * std::max(1 - Style.Drag * seconds, 0.f);
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
}

void ParticleSystem::Draw(DrawList& list)
{
    if (particles_.empty())
        return;
    const Pose space = Style.LocalSpace ? node.WorldPose() : Pose();
    const Picture* sprite = Style.Sprite ? Style.Sprite.get() : Picture::White().get();
    // The group must be opened before its quads are added, since it starts at the current end of
    // the list.
    list.BeginGroup(node.Position(), Style.Order, false);
    for (const Particle& particle : particles_) {
        const Color32 tint = QuadTint(Style.Colors.Evaluate(particle.Age / particle.Lifetime), Style.Blending);
        list.Quads.push_back({CornersOf(particle, space, *list.Eye), sprite, {tint, tint}});
    }
}

std::array<Vec3, 4> ParticleSystem::CornersOf(const Particle& particle, const Pose& space, const View& eye) const
{
    const Vec3 center = space.TransformPoint(particle.Position);
    const float growth = Style.Growth.IsEmpty() ? 1 : Style.Growth.Evaluate(particle.Age / particle.Lifetime);
    const float half = particle.Size * growth * space.Scale.x / 2;

    if (Style.Faces == ParticleStyle::Facing::Motion) {
        // Stretch acts as seconds of travel: at speed 10, stretch 0.1 and size 0.2 the streak is
        // 10 * 0.1 + 0.2 = 1.2 long. Its width is set across both the travel and the line of
        // sight, so it faces the viewer.
        const Vec3 travel = space.Rotation * particle.Velocity * (Style.Stretch / 2);
        return Quad::Around(center, travel + Normalized(travel) * half,
                            Normalized(Cross(center - eye.Position, travel)) * half);
    }
    // Half the quad's side, turned by the angle within its plane: level with the ground for Up,
    // otherwise parallel to the screen.
    const float cosine = Cos(particle.Angle) * half;
    const float sine = Sin(particle.Angle) * half;
    if (Style.Faces == ParticleStyle::Facing::Up)
        return Quad::Around(center, {cosine, 0, sine}, {-sine, 0, cosine});
    return Quad::Around(center, eye.Rotation * Vec3(cosine, sine, 0), eye.Rotation * Vec3(-sine, cosine, 0));
}

} // namespace engine
