#include "raid/modes/boosters/booster_controller.h"

#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/boosters/driver_links.h"
#include "raid/modes/boosters/plane_link.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline BoostersSystem {
namespace {

constexpr float LeftBehindZ = -400;
/// Game seconds between two pages of the database in one raid.
constexpr float InfoPause = 10;

} // namespace

int* BoosterController::Counter(bool picked) const
{
    return driver::BoosterCounter(SystemName, picked);
}

void BoosterController::OnEnable()
{
    // A drop that was set drifting before it woke keeps drifting.
    SpawnableObject::OnEnable();
    AlreadyProcessed = false;
    Used = false;
    if (YPosition >= 0 && !moveRandom)
        StartRoutine(HoldHeight());
    if (!InstalledInPool) {
        Log::Write("There is no installed in pool object", LogColors::Red);
        return;
    }
    Log::Write("Checking for showing info! Its necessary!", LogColors::Blue, 18);
    if (const Ref<DataManager> data = DataManager::Instance())
        if (const Record<BoosterData> record = data->GetBoosterData(SystemName))
            wikiName = record->BoosterNameWiki;
    CheckForShowingInfo();
}

Routine BoosterController::HoldHeight()
{
    // The pool places a spawn after enabling it, and a drop is set drifting after that.
    for (int frame = 0; frame < 2; ++frame) {
        co_await EndOfFrame();
        if (YPosition >= 0 && !moveRandom) {
            const Vec3 at = node.Position();
            node.SetPosition({at.x, YPosition, at.z});
        }
    }
}

void BoosterController::Update()
{
    SpawnableObject::Update();
    // One left loose in the world scrolls with the ground; one under a terrain part is carried by it.
    if (InstalledInPool && !node.Parent() && IRaidDriver::Current)
        node.Translate(-Axis::Forward * IRaidDriver::Current->GetSpeed() * GameDelta());
    if (node.Position().z < LeftBehindZ)
        Despawn();
}

void BoosterController::Despawn()
{
    ActiveObject::Despawn();
    if (int* departed = Counter(false))
        ++*departed;
}

bool BoosterController::OnHit(Ref<IBullet> bullet, bool)
{
    const WeaponSystem::BulletData* data = bullet ? bullet->GetData() : nullptr;
    if (!data || !data->Owner || !data->Owner->GetInParent<PlayerController>())
        return false;
    return ActiveObject::OnHit(bullet, false);
}

void BoosterController::ProccessCollider(Collider* other)
{
    if (!other) {
        Log::Write("Called something with null collider");
        return;
    }
    if (Used || other->node.Tag != "Player")
        return;
    const Ref<PlayerController> plane = other->node.GetInParent<PlayerController>();
    if (!plane)
        return;
    if (int* picked = Counter(true))
        ++*picked;
    plane->OnTouchedBooster(SystemName);
    Used = true;
    GenerateEffectPick();
    Despawn();
}

void BoosterController::GenerateEffectPick()
{
    if (!EffectPickFX || !EffectPickSocket)
        return;
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        pool->Spawn(EffectPickFX, EffectPickSocket->Position(), EffectPickSocket->Rotation());
}

void BoosterController::CheckForShowingInfo()
{
    ShowItemInfoOnce(wikiName);
}

void ShowItemInfoOnce(const std::string& wikiName)
{
    // A card over a raid that is ending would hold up its result; a later one of the kind shows it.
    if (!driver::RaidGoesOn())
        return;
    const Ref<DataManager> data = DataManager::Instance();
    const ShowEnemy* entry = data ? data->GetShowEnemy(wikiName) : nullptr;
    if (!entry) {
        Log::Write("We got NULL show enemy state! FIX IT ! ! !" + wikiName, LogColors::Red, 18);
        return;
    }
    SaveData& save = data->saveData;
    if (entry->ShowedEnemyInfo || GameTime() <= save.LastEnemyShowTime + InfoPause) {
        Log::Write("We already saw this enemy!" + wikiName, LogColors::Grey);
        return;
    }
    save.ShowEnemyWiki = wikiName;
    data->ChangeShowEnemyState(wikiName, true);
    ShowPage("ItemInfoUI");
    save.LastEnemyShowTime = GameTime();
    data->SaveUserData();
    Log::Write("Showing item info by name:" + wikiName, LogColors::Green, 18);
}

} // namespace larkwing::inline BoostersSystem
