/*
 * Gives each enemy that touches the sphere a burning ray. OnContactEnter finds the enemy, spawns a
 * pooled ray under the sphere and calls SetTarget, which starts Burn. Burn keeps the ray's ends in
 * place and turns damage over time into whole hits through BData. Rays are reused, so OnEnable
 * clears what the last use left and OnDisable lets go of the enemy.
 */
#include "raid/modes/items/electric_sphere.h"

// Ahead of the sound headers, whose player the enemy's header also names.
#include "raid/world/enemy_controller.h"

#include "engine/physics/collider.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::inline ActiveItemSystem {

void ElectricSphere::OnContactEnter(Collider& other)
{
    Node& touched = other.node;
    Log::Write(touched.Name + " ENTERED TO OBJECT!");
    const Ref<EnemyController> enemy = touched.GetInParent<EnemyController>();
    if (!enemy) {
        const Ref<Node> parent = touched.Parent();
        Log::Write("There is no EnemyController in object:" + touched.Name +
                       (parent ? " with parent:" + parent->Name : std::string()),
                   LogColors::Yellow);
        return;
    }
    if (!RayTemplate) {
        Log::Write("The electric ray template isn't set up!", LogColors::Red);
        return;
    }
    Log::Write("Giving ray to :" + touched.Name + " with controller:" + enemy->node.Name, LogColors::Red);
    const Ref<PoolManager> pool = PoolManager::Instance();
    // The sphere's node is passed as the parent, so hiding the sphere also disables its rays and
    // brings them to OnDisable.
    const Ref<Node> ray = pool ? pool->Spawn(RayTemplate, node.Position(), node.Rotation(), node) : nullptr;
    if (!ray) {
        Log::Write("The pool gave no object for the electric ray " + RayTemplate->Name(), LogColors::Red);
        return;
    }
    const Ref<EletricRayController> controller = ray->Get<EletricRayController>();
    if (!controller) {
        Log::Write("There is no electric ray controller on spawned object!", LogColors::Red);
        return;
    }
    Log::Write("Setting ray target to object:" + enemy->node.Name, LogColors::Grey);
    controller->SetTarget(enemy);
}

void EletricRayController::OnEnable()
{
    ActiveObject::OnEnable();
    // A fraction owed to the previous enemy must not be charged to the next one.
    owedDamage_ = 0;
    if (CenterSocket)
        CenterSocket->SetLocalPosition({});
    if (TargetSocket)
        TargetSocket->SetLocalPosition({});
}

void EletricRayController::OnDisable()
{
    // Dropped first, so that TargetGone already holds for whatever runs after this. A ray that was
    // itself switched off fails the check below and is not despawned a second time.
    EnemyObject = nullptr;
    // Still shown itself: it is its parent that went, and the pool does not know yet.
    if (InstalledInPool && node.IsActiveSelf())
        Despawn();
}

void EletricRayController::SetTarget(Ref<EnemyController> c)
{
    EnemyObject = c;
    // Puts the far end on the enemy at once; OnEnable had left it at its local origin.
    if (TargetSocket && c)
        TargetSocket->SetPosition(c->node.Position());
    StartRoutine(Burn());
}

bool EletricRayController::TargetGone() const
{
    // The null test must come first, as the other two read the enemy. An enemy counts as gone when
    // it is hidden or has no hit points left, even while its object still exists.
    return !EnemyObject || !EnemyObject->node.IsActive() || EnemyObject->Model.CurrentHP <= 0;
}

Routine EletricRayController::Burn()
{
    const float left = DespawnAfter;
    while (left > 0 && !TargetGone()) {
        if (CenterSocket)
            CenterSocket->SetLocalPosition({});
        if (TargetSocket)
            TargetSocket->SetPosition(EnemyObject->node.Position());
        // While the game is paused the ray keeps its ends in place but neither adds damage nor
        // sends a hit.
        if (GameScale() > 0) {
            owedDamage_ += DPS * GameDelta();
            // At 100 damage a second and a step of 0.016 seconds, the first frame owes 1.6, hits
            // for 1 and keeps 0.6. The next owes 2.2, hits for 2 and keeps 0.2. Below 1 no hit is
            // sent and the sum waits.
            const float whole = std::floor(owedDamage_);
            if (whole >= 1) {
                owedDamage_ -= whole;
                // Written before OnHit, because the enemy is handed this ray as the bullet and
                // GetData points at BData.
                BData.BulletDamage = whole;
                EnemyObject->OnHit(Ref<IBullet>(this), false);
            }
        }
        // The loop tests the target again after this wait, before the next pass reads it.
        co_await EndOfFrame();
    }
    Despawn();
}

} // namespace larkwing::inline ActiveItemSystem
