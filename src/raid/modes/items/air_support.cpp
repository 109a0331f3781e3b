/*
 * Picks enemies ahead of the plane, sends a pooled missile at each up to a limit, and flies every
 * missile to its explosion. Strike gathers the targets and LaunchAt hands one to each missile.
 * LaunchMissile then starts two routines side by side: Fly steers and measures the distance,
 * WatchGround looks for terrain. Both end in Destroy, where exploded_ lets only the first caller
 * through. The plane and the world's speed come from the current raid driver and fall back to null
 * and 0 without one.
 */
#include "raid/modes/items/air_support.h"

// Ahead of the sound headers, whose player the enemy's header also names.
#include "raid/world/enemy_controller.h"

#include "engine/physics/physics.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/raid_driver.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::inline ActiveItemSystem {
namespace {

Ref<Node> Plane()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
}

float WorldSpeed()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetSpeed() : 0.f;
}

} // namespace

void AirSupport::LaunchMissiles()
{
    StartRoutine(Strike());
}

std::vector<Ref<EnemyController>> AirSupport::FindTargets(const Node& plane) const
{
    const Vec3 origin = plane.Position();
    std::vector<Ref<EnemyController>> found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(origin, float(RaycastRadius))) {
        const Node& at = collider->node;
        // Ahead means a larger world z than the plane's. The test uses the collider's own
        // position, not that of the enemy it belongs to, and an equal z does not count.
        if (at.Position().z <= origin.z || &at == &plane)
            continue;
        const Ref<EnemyController> enemy = at.GetInParent<EnemyController>();
        // One enemy can own several colliders in the sphere. Without the search it would be listed
        // once for each and draw several missiles.
        if (enemy && &enemy->node != &plane && std::ranges::find(found, enemy) == found.end())
            found.push_back(enemy);
    }
    // Squared lengths sort in the same order as real distances and save the square root.
    const auto distance = [&](const Ref<EnemyController>& enemy) { return SqrLength(enemy->node.Position() - origin); };
    std::ranges::stable_sort(found, {}, distance);
    return found;
}

Routine AirSupport::Strike()
{
    const Ref<Node> plane = Plane();
    const std::vector<Ref<EnemyController>> targets = plane ? FindTargets(*plane) : decltype(targets)();
    if (targets.empty()) {
        Log::Write("We found 0 enemies. Warning...", LogColors::Yellow);
    } else {
        Log::Write(Concat("We found :", targets.size()), LogColors::Green);
        // One missile a target: with a limit of 6, nine targets get 6 missiles and three targets
        // get 3.
        const int count = std::min(int(targets.size()), LaunchingMissilesCount);
        // The test for an empty socket list also guards the remainder below from a division by
        // zero. Four sockets and six missiles use sockets 0, 1, 2, 3, 0, 1.
        for (int i = 0; i < count && !MissilesSockets.empty(); ++i)
            if (targets[i])
                LaunchAt(*targets[i], i % int(MissilesSockets.size()), plane);
    }
    // Reached with or without targets, so a strike that found nobody hides itself too.
    co_await Seconds(2);
    node.SetActive(false);
}

// A failure here costs only this missile; Strike goes on with the next target. The socket must be
// a valid index of a filled entry.
void AirSupport::LaunchAt(EnemyController& enemy, int socket, const Ref<Node>& plane)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Node& from = *MissilesSockets[socket];
    const Ref<Node> spawned = pool ? pool->Spawn(AutoMissileTemplate, from.Position(), from.Rotation()) : nullptr;
    if (!spawned) {
        Log::Write("There is no spawned missile in pool manager, fix it!", LogColors::Red);
        return;
    }
    const Ref<AutoMissileController> missile = spawned->Get<AutoMissileController>();
    if (!missile) {
        Log::Write("There is no AutoMissileController in spawned object!", LogColors::Red);
        return;
    }
    Log::Write("Setting enemy:" + enemy.node.Name, LogColors::Yellow);
    missile->LaunchMissile(enemy);
    missile->Data.Owner = plane;
}

void AutoMissileController::OnEnable()
{
    ActiveObject::OnEnable();
    // A missile back from the pool still carries the flag of its last flight, and with it Destroy
    // would do nothing.
    exploded_ = false;
}

void AutoMissileController::LaunchMissile(Ref<EnemyController> ec)
{
    enemy = ec;
    // Fly waits a frame before it steers, so the LookAt below gives the missile its starting
    // heading.
    StartRoutine(Fly());
    StartRoutine(WatchGround());
    if (enemy)
        node.LookAt(enemy->node.Position());
}

bool AutoMissileController::TargetShown() const
{
    return enemy && enemy->node.IsActive();
}

Routine AutoMissileController::Fly()
{
    co_await EndOfFrame();
    // A lost target counts as distance 0, which ends the loop and blows the missile up where it
    // is.
    const auto distance2 = [&] { return TargetShown() ? SqrLength(enemy->node.Position() - node.Position()) : 0.f; };
    float d = distance2();
    while (d > DistanceToExplosion * DistanceToExplosion && TargetShown()) {
        const Vec3 direction = enemy->node.Position() - node.Position();
        // A limited turn makes the path a curve: 180 degrees a second at a step of 0.02 seconds
        // allows 3.6 degrees a frame.
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(direction), RotationSpeed * GameDelta()));
        // The scrolling world's speed is taken off the missile's own: 250 against a world speed of
        // 60 leaves 190, or 3.8 units in 0.02 seconds.
        node.Translate(node.Forward() * (MissileSpeed - WorldSpeed()) * GameDelta());
        d = distance2();
        co_await EndOfFrame();
    }
    if (TargetShown())
        Log::Write(Concat("we got cur distance = ", d), LogColors::Blue);
    Destroy();
}

Routine AutoMissileController::WatchGround()
{
    while (true) {
        const Node& origin = RaycastSocket ? *RaycastSocket : node;
        // The ray covers two frames of flight, which matches the two waits at the end of the loop.
        // At 250 and 0.02 seconds it is 10 units long. A change to the number of waits needs the
        // same change to the factor.
        const float length = GameDelta() * MissileSpeed * 2;
        for (const RaycastHit& hit : Physics::RaycastAll({origin.Position(), node.Forward()}, length, RaycastMask))
            if (hit.Target && hit.Target->node.Tag == "Terrain") {
                Destroy();
                break;
            }
        co_await EndOfFrame();
        co_await EndOfFrame();
    }
}

void AutoMissileController::Destroy()
{
    if (exploded_)
        return;
    // Set before the blast, so that a call that comes back here while the targets are being hit
    // returns at once.
    exploded_ = true;
    MakeExplosion();
    Despawn();
}

void AutoMissileController::MakeExplosion()
{
    const Ref<Node> plane = Plane();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(node.Position(), Data.ExplosionRadius, RaycastMask)) {
        const Ref<ActiveObject> target = collider->node.GetInParent<ActiveObject>();
        // The missile is an ActiveObject itself and may lie in its own blast, so it is left out
        // along with the plane.
        if (target && target.Get() != this && (!plane || &target->node != plane.Get()))
            target->OnHit(Ref<IBullet>(this), true);
    }
    if (const AudioClipPtr clip = CosmeticRandom().Pick(destroyVFXs); clip && SFXManager::Instance())
        SFXManager::Instance()->PlaySound(clip, 1);
    const TemplateRef effect = CosmeticRandom().Pick(destroyFXs);
    if (const Ref<PoolManager> pool = PoolManager::Instance(); effect && pool)
        pool->Spawn(effect, node.Position(), node.Rotation());
}

} // namespace larkwing::inline ActiveItemSystem
