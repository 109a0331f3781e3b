/*
 * Carries a raid's pickups from enable to departure. Enabling one clears its used mark and links
 * it into a shared list; each update scrolls it if it is loose, holds its water node and despawns
 * it far behind the plane. A contact with the player goes either to the lesson path or to the
 * kind's own effect, and a pick is counted, shown and despawned only when that effect was
 * accepted. The base class fixes this order, while the kinds supply the effect and the counters.
 */
#include "raid/plane/pickups.h"

#include "data/data_manager.h"
#include "engine/core/engine_local.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/motion/fake_children.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/boosters/booster_controller.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline PlayerControllerSystem {

using raid::Count;
using raid::Counter;

namespace {

// The links sit inside the pickups, so the list owns nothing and each entry has to unlink before
// its pickup goes.
EngineLocal<IntrusiveList<Pickup>> inPlay;

/// The lesson is learnt: every pickup of its kind leaves, this one too.
template <class Kind>
void EndLessonOf()
{
    for (const Ref<Kind>& pickup : Scenes::FindAll<Kind>())
        if (pickup)
            pickup->Despawn();
}

} // namespace

const IntrusiveList<Pickup>& Pickup::InPlay()
{
    return *inPlay;
}

void Pickup::OnEnable()
{
    ActiveObject::OnEnable();
    // A pickup taken from the pool again still carries the mark of its last pick, and with it
    // would ignore the plane.
    Used = false;
    inPlay->PushBack(*this);
}

void Pickup::OnDisable()
{
    ActiveObject::OnDisable();
    ListHook<Pickup>::Unlink();
}

void Pickup::Update()
{
    ActiveObject::Update();
    // One left loose in the world scrolls with the ground; one under a terrain part is carried by it.
    if (InstalledInPool && !node.Parent() && IRaidDriver::Current)
        node.Translate(-Axis::Forward * IRaidDriver::Current->GetSpeed() * GameDelta());
    HoldAtWaterLevel();
    // Loose pickups move backward: at speed 50 and a game delta of 0.02 that is one unit a frame,
    // until z drops below -400.
    if (node.Position().z < -400)
        Despawn();
}

// Only the height is replaced, in world space, so x and z keep following the scroll or the parent.
void Pickup::HoldAtWaterLevel()
{
    if (!ObjectToWaterPosition)
        return;
    Vec3 position = ObjectToWaterPosition->Position();
    position.y = WaterPosition;
    ObjectToWaterPosition->SetPosition(position);
}

void Pickup::Despawn()
{
    ActiveObject::Despawn();
    // Picked and left-behind pickups both end here, so the Generated counters rise when a pickup
    // goes, not when it appears.
    CountDeparture();
}

bool Pickup::OnHit(Ref<IBullet> bullet, bool)
{
    const WeaponSystem::BulletData* data = bullet ? bullet->GetData() : nullptr;
    if (!data || !data->Owner || !data->Owner->GetInParent<PlayerController>())
        return false;
    // The caller's kill flag is dropped; the base is told false whatever was asked.
    return ActiveObject::OnHit(bullet, false);
}

void Pickup::OnContactEnter(Collider& other)
{
    if (Used || other.node.Tag != "Player")
        return;
    // A contact by something tagged Player ends the lesson even when no tutorial plane is found
    // above it. The result of Apply is ignored too, so a repair on a full hull still uses the
    // pickup up.
    if (InLesson()) {
        if (const Ref<PlayerControllerTutorial> learner = other.node.GetInParent<PlayerControllerTutorial>()) {
            Apply(*learner);
            Used = true;
            GenerateEffectPick();
        }
        EndLesson();
        return;
    }
    const Ref<PlayerController> plane = other.node.GetInParent<PlayerController>();
    // A refusal leaves the pickup in play and unused, so a later contact can still take it.
    if (!plane || !Apply(*plane))
        return;
    CountPick();
    Used = true;
    GenerateEffectPick();
    Despawn();
}

void Pickup::GenerateEffectPick()
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool)
        return;
    // A kind that follows the plane shows this effect only from a set socket; one that does not
    // falls back to the pickup's own node.
    if (EffectPickFX && (EffectPickSocket || !FollowsPlane())) {
        const Node& at = EffectPickSocket ? *EffectPickSocket : node;
        if (pool->Spawn(EffectPickFX, at.Position(), at.Rotation()))
            Log::Write("SPAWNED OBJECT!");
        else
            Log::Write("NULL SPAWNED CATHCED!", LogColors::Yellow);
    }
    if (!EffectPickUp || !FollowsPlane())
        return;
    const Ref<Node> plane = IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
    const Ref<PlayerController> controller = plane ? plane->GetInParent<PlayerController>() : nullptr;
    const Ref<Node> target = controller ? controller->PlaneParent : nullptr;
    if (!target) {
        Log::Write("GameManager.Instance.Player.PlaneParent == NULL", LogColors::Yellow, 16);
        return;
    }
    const Ref<Node> spawned = pool->Spawn(EffectPickUp, target->Position(), Quat());
    const Ref<FakeChildren> follow = spawned ? spawned->Get<FakeChildren>() : nullptr;
    // An effect that was spawned without the component stays where the plane was; only the warning
    // tells of it.
    if (!follow) {
        Log::Write("The pick effect of " + node.Name + " cannot follow the plane", LogColors::Yellow, 16);
        return;
    }
    follow->Init(target, spawned);
}

void LessonPickup::OnEnable()
{
    Pickup::OnEnable();
    // Read once per enable, so a pickup enabled during the lessons stays in lesson mode even if
    // they end before it is touched.
    tutorial = TutorialManager::Runs();
}

// Ammunition: the middle of the range, and only when the weapons take any.

bool AmmoController::Apply(PlayerController& plane)
{
    return plane.AddAmmo(MinFuelCharge, MaxFuelCharge);
}

void AmmoController::CountPick()
{
    Count(Counter::PickedAmmo);
}

void AmmoController::CountDeparture()
{
    Count(Counter::GeneratedAmmo);
}

// Fuel: the middle of the range, poured in; it is taken even when the plane is going down.

void FuelController::OnEnable()
{
    LessonPickup::OnEnable();
    // Placed at once, so the pickup does not wait for its first update to reach the water.
    HoldAtWaterLevel();
}

bool FuelController::Apply(PlayerController& plane)
{
    plane.ChargeFuel(MinFuelCharge, MaxFuelCharge);
    return true;
}

void FuelController::EndLesson()
{
    if (const Ref<TutorialManager> lessons = TutorialManager::Instance())
        lessons->GotFuel();
    // This takes the touched pickup away as well, which is why the lesson path has no Despawn of
    // its own.
    EndLessonOf<FuelController>();
}

void FuelController::CountPick()
{
    Count(Counter::PickedFuels);
}

void FuelController::CountDeparture()
{
    Count(Counter::GeneratedFuels);
}

// Repair: a random share of the range, and only for a damaged hull.

void RepairController::EndLesson()
{
    if (const Ref<TutorialManager> lessons = TutorialManager::Instance())
        lessons->GotRepair();
    EndLessonOf<RepairController>();
}

bool RepairController::Apply(PlayerController& plane)
{
    // With 100 of 100 the repair is refused and stays on the field; with 99 of 100 it is taken.
    if (plane.model.HpCurrent >= plane.model.HpMax)
        return false;
    plane.ChargeHealth(MinFuelCharge, MaxFuelCharge);
    return true;
}

void RepairController::CountPick()
{
    Count(Counter::PickedArmors);
}

void RepairController::CountDeparture()
{
    Count(Counter::GeneratedArmors);
}

// Extra life

void HealthController::OnEnable()
{
    Pickup::OnEnable();
    if (!InstalledInPool) {
        Log::Write("There is no installed in pool object", LogColors::Red);
        return;
    }
    Log::Write("Checking for showing info! Its necessary!", LogColors::Blue, 18);
    // Without a matching booster record wikiName keeps its earlier value, at first the record name
    // itself.
    if (const Ref<DataManager> data = DataManager::Instance())
        if (const auto booster = data->GetBoosterData(SystemName))
            wikiName = booster->BoosterNameWiki;
    CheckForShowingInfo();
}

void HealthController::CheckForShowingInfo()
{
    ShowItemInfoOnce(wikiName);
}

bool HealthController::Apply(PlayerController&)
{
    // No upper limit is applied here: two lives become three, and the pickup is used up each time.
    raid::SetExtraLives(raid::ExtraLives() + 1);
    return true;
}

void HealthController::CountPick()
{
    Count(Counter::PickedHealth);
}

void HealthController::CountDeparture()
{
    Count(Counter::GeneratedHealth);
}

} // namespace larkwing::inline PlayerControllerSystem
