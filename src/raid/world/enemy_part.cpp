/*
 * Keeps the hit points of one piece of a larger enemy. Awake records the full count and the bar's
 * scale, Init restores the count and opens the part to hits, and OnHit takes damage off until the
 * part is destroyed, reported and blown up. The canProccess flag is the gate between them:
 * OnEnable closes it, Init opens it, and the destroying hit closes it again.
 */
#include "raid/world/enemy_part.h"

#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/world/enemy_controller.h"

namespace larkwing::inline EnemyControllerSystem {

void EnemyPart::Awake()
{
    fullHP_ = HPCount;
    if (HPBar)
        scaleOnStart = HPBar->LocalScale();
}

void EnemyPart::OnEnable()
{
    ActiveObject::OnEnable();
    if (HPBar)
        HPBar->SetLocalScale(scaleOnStart);
    canProccess = false;
}

void EnemyPart::OnDisable()
{
    if (HPBar)
        HPBar->SetLocalScale(scaleOnStart);
}

void EnemyPart::Init()
{
    // A body that the pool lends out again stands whole.
    HPCount = fullHP_;
    HPCountMax = HPCount;
    if (DestroyFX)
        DestroyFX->SetActive(false);
    ScaleBar();
    canProccess = true;
}

void EnemyPart::ScaleBar()
{
    if (!HPBar)
        return;
    // The casts keep the fraction: 50 of 200 gives 0.25 of the starting width, and a count below
    // zero clamps to an empty bar.
    const float left = Clamp01(static_cast<float>(HPCount) / static_cast<float>(HPCountMax));
    HPBar->SetLocalScale({left * scaleOnStart.x, scaleOnStart.y, scaleOnStart.z});
}

bool EnemyPart::OnHit(Ref<IBullet> bullet, bool)
{
    if (!bullet || !canProccess)
        return false;
    const WeaponSystem::BulletData* data = bullet->GetData();
    if (!data) {
        const Ref<Node> transform = bullet->GetTransform();
        Log::Write(transform ? "There is no BulletData in bullet!" + transform->Name
                             : "Bullet doent contain Transform. Fix it!",
                   LogColors::Yellow);
        return false;
    }
    // Its own body's fire does not hurt it, whether the body or one of its guns is named as the firer.
    if (data->Owner && EController && data->Owner->GetInParent<EnemyController>() == EController)
        return true;
    HPCount = SaturatingAdd(HPCount, -ToInt(data->BulletDamage));
    ScaleBar();
    // A hit that leaves the part standing answers false; its own body's fire and the destroying
    // hit answer true.
    if (HPCount > 0)
        return false;

    // Closed before the calls below, so that a hit arriving while they run is turned away and
    // cannot destroy the part twice.
    canProccess = false;
    Destroy();
    OnDestroyed.Invoke();
    if (DestroyFX)
        DestroyFX->SetActive(true);
    if (ExplosionFX && ExplosionSocket && PoolManager::Instance())
        PoolManager::Instance()->Spawn(ExplosionFX, ExplosionSocket->Position(), ExplosionSocket->Rotation());
    return true;
}

void EnemyPart::Despawn()
{
    moveRandom = false;
    node.SetActive(false);
}

void EnemyPart::ReduceHP()
{
    if (!EController)
        return;
    // Both numbers drop together, so a body at 1000 of 1000 becomes 800 of 800 and still counts as
    // whole.
    EController->Model.MaxHP -= 200;
    EController->Model.CurrentHP -= 200;
    EController->CheckForDeath();
}

} // namespace larkwing::inline EnemyControllerSystem
