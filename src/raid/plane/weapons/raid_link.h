// What the weapons need of the raid around them: the driver's speed, counters and hooks, the player's plane and the
// tutorial. Kept in one place so that the projectiles know nothing of those classes.
#pragma once

#include "foundations/pool/active_object.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem::raid {

/// How fast the world scrolls toward -z; 0 outside a raid.
float WorldSpeed();
/// The raid's player plane, or empty.
Ref<Node> Plane();
/// The player's plane that `node` is part of, or empty.
Ref<Node> PlaneAbove(const Node& node);
/// How far that plane moved sideways in its last frame, when there is such a plane.
std::optional<float> SideStepAbove(const Node& node);
/// The plane's laser round while its laser booster runs, else empty.
TemplateRef LaserBullet(Ref<Node> plane);
void NearMiss(Ref<Node> plane, IBullet& bullet);

/// The enemies may aim at the player from now on.
void SawPlayer();
enum class Counter { Fired, FiredRockets, FiredBombs, Hit, HitRockets, HitBombs };
void Count(Counter counter);

bool IsGunboat(const ActiveObject& object);
void LaunchedTorpedo(Ref<Node> torpedo, Ref<Node> cameraSocket);
void HitedNavalAction(bool inAction);
void MissedNaval();

/// Sends the multi-kill event for two kills or more.
void MultiKill(int kills);

bool TutorialRunning();
void TutorialOverheat();
void TutorialCooldown();

} // namespace larkwing::inline WeaponSystem::raid
