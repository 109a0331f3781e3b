// The raid's fire, smoke and water. Each template is a pooled effect that plays once and despawns by itself, its
// particles left behind on the scrolling ground, except for those at the player's plane (its muzzle flash and the
// pickup flash). The Add functions dress a node that someone else keeps.
#pragma once

#include "engine/graphics/particle_system.h"
#include "foundations/prelude.h"

namespace larkwing::effects {

// Played once at a point

/// The player's guns: pale and short, so that enemy fire stays the brightest thing on screen.
const Template& MuzzleFlash();
/// An enemy gun or turret: warm red-orange.
const Template& EnemyMuzzleFlash();
/// A round striking something: sparks and a flick of light.
const Template& HitSpark();
/// Something destroyed: a fireball, flying debris and smoke that lingers.
const Template& Explosion();
/// A ship, a bomb or the boss: the same, twice as large, with a shock ring.
const Template& BigExplosion();
/// Something falling into the sea or a bomb missing: a white column and a ring of foam.
const Template& Splash();
/// A pickup taken: a burst of light in the pickup's colour.
const Template& PickupFlash(Color color);

// Kept on a node

/// The look of a round in flight along the node's +z: a glowing streak, thin and pale.
Node& AddPlayerTracer(Node& round);
/// Thicker, red-orange round a white core, drawn over other effects.
Node& AddEnemyTracer(Node& round);
/// Grey smoke left behind, as of a rocket or a damaged plane. Stop it by turning `Emitting` off.
ParticleSystem& AddSmokeTrail(Node& parent, float size = 1);
/// Flames and a column of dark smoke, for a wreck or a hit ship.
Node& AddBurningWreck(Node& parent, float size = 1);
/// The beam of a searchlight along the node's +z, `length` long and `radius` wide at its end, with the bright spot
/// where it falls. Seen at night; it takes the light's colour.
Node& AddSearchlightBeam(Node& lamp, float length, float radius);
/// Thin clouds that drift past below the raid's camera, over the whole corridor.
Node& AddCloudLayer(Node& parent);

} // namespace larkwing::effects
