// What pooled objects and projectiles do to their particles to keep them in the game's time and place.
#pragma once

#include "engine/graphics/particle_system.h"
#include "foundations/prelude.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

using ParticleSystems = std::vector<Ref<ParticleSystem>>;

inline bool IsShown(Ref<ParticleSystem> system)
{
    return system && system->node.IsActiveSelf();
}

/// Runs the shown systems at that speed; at 0 they pause.
inline void SetPlaybackSpeed(const ParticleSystems& systems, float speed)
{
    for (const Ref<ParticleSystem>& system : systems) {
        if (IsShown(system)) {
            system->Paused = speed == 0;
            system->SimulationSpeed = speed;
        }
    }
}

/// The game clock's speed, applied when it differs from the one last applied.
inline void FollowGameClock(float& applied, const ParticleSystems& systems)
{
    if (GameScale() == applied)
        return;
    applied = GameScale();
    SetPlaybackSpeed(systems, applied);
}

/// Moves each particle by its own velocity and by the ground's scroll, on top of the system's simulation.
inline void DriftParticles(ParticleSystem& system, float scrollSpeed, float seconds)
{
    for (Particle& particle : system.Particles())
        particle.Position += (particle.Velocity - Axis::Forward * scrollSpeed) * seconds;
}

} // namespace larkwing
