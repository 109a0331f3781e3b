/*
 * Runs a pooled object from one spawn to its despawn. OnEnable picks the nodes for the water
 * quality, refills the lifetime and turns emission back on; Update then handles particles, scale,
 * limits and movement, and FixedUpdate stops emission under water. InstalledInPool gates the
 * lifetime, the despawning and the movement, so it has to be set before the enable that should
 * start a life.
 */
#include "foundations/pool/spawnable_object.h"

#include "data/data_manager.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active)
{
    for (const Ref<Node>& node : nodes)
        if (node)
            node->SetActive(active);
}

Ref<PoolManager> PoolOrComplain()
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool)
        Log::Write("There is no instance of pool manager!", LogColors::Red);
    return pool;
}

} // namespace

void SpawnableObject::OnEnable()
{
    const auto data = DataManager::Instance();
    const bool highQuality = data && data->saveData.BeautifulWater;
    SetAllActive(ShowInHighQualityOnly, highQuality);
    SetAllActive(ShowInLowQualityOnly, !highQuality);
    if (!InstalledInPool)
        return;

    if (DespawnAfter > 0) {
        PoolOrComplain();
        lifeTimeCur = DespawnAfter;
    }
    if (ControlParticleSystemSpeed)
        StartRoutine(WatchParticleSpeed());
    // FixedUpdate may have stopped these during an earlier life, and nothing else here starts them
    // again.
    for (const Ref<ParticleSystem>& system : PSToHide)
        if (HideUnderWater && system)
            system->Emitting = true;
}

void SpawnableObject::StartCheckingForParticleSpeed()
{
    if (!ControlParticleSystemSpeed)
        return;
    if (ps.empty())
        ps = node.GetAllInChildren<ParticleSystem>(Inactive::Include);
    StartRoutine(WatchParticleSpeed());
}

// The condition is tested before the first wait, so for an object placed by hand the routine ends
// without touching a system.
Routine SpawnableObject::WatchParticleSpeed()
{
    while (InstalledInPool) {
        // Applied every time: a system that was hidden when the scale changed would otherwise stay paused.
        currentPlaybackSpeed = GameScale();
        SetPlaybackSpeed(ps, currentPlaybackSpeed);
        co_await Seconds(UpdatePSDelay);
    }
}

void SpawnableObject::Update()
{
    if (UpdateParticlesByGameSpeed)
        DriftWithGround();
    if (NeedScale)
        ScaleByDistance();
    // The limits are checked first, so an object that was just handed back to the pool is not
    // moved any more.
    if (InstalledInPool && !DespawnIfDue() && ControllerByGameSpeed)
        node.Translate(-Axis::Forward * GameDelta());
}

void SpawnableObject::DriftWithGround()
{
    if (!IRaidDriver::Current)
        return;
    size_t processed = 0;
    for (const Ref<ParticleSystem>& system : ps) {
        if (!IsShown(system))
            continue;
        // A system beyond the end of Multipliers drifts at the plain raid speed.
        const float multiplier = processed < Multipliers.size() ? Multipliers[processed] : 1;
        DriftParticles(*system, multiplier * IRaidDriver::Current->GetSpeed(), GameDelta());
        ++processed;
    }
}

void SpawnableObject::ScaleByDistance()
{
    Log::Write(Concat("Changing scale on object:", node.Name, " for some reason...."), LogColors::Grey);
    // With the default fields, z 152 is halfway: 0.35 + 0.5 * 0.65 = 0.675.
    const float scale = Lerp(MinScaleValue, MaxScale, node.Position().z / DistanceToStartScale);
    if (node.LocalScale().x != scale)
        node.SetLocalScale(Vec3(scale));
}

bool SpawnableObject::DespawnIfDue()
{
    if (DespawnAfterDistance != 0 && node.Position().z <= DespawnAfterDistance) {
        if (const Ref<PoolManager> pool = PoolOrComplain()) {
            // The hook runs while the object is still out of the pool, so an override can use its
            // pose and state.
            OnDespawningByDistance();
            pool->Despawn(node, Template);
            return true;
        }
    }
    // The first test keeps an object without a limit from counting down. A life of 2 with steps of
    // 0.5 leaves 1.5, 1, 0.5, then 0, so it is due on the fourth update.
    if (DespawnAfter <= 0 || (lifeTimeCur -= GameDelta()) > 0)
        return false;
    // No complaint here, because OnEnable has already logged a missing pool for an object with a
    // lifetime.
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        pool->Despawn(node, Template);
    return true;
}

void SpawnableObject::FixedUpdate()
{
    // Follows a setting that is switched off during the object's life; one that is switched on
    // waits for the next enable.
    if (const auto data = DataManager::Instance(); data && !data->saveData.BeautifulWater)
        SetAllActive(ShowInHighQualityOnly, false);
    for (const Ref<ParticleSystem>& system : PSToHide)
        if (HideUnderWater && system && system->node.Position().y <= WaterPosition)
            system->Emitting = false;
}

} // namespace larkwing
