/*
 * Drains fuel and hull, refills them, and carries out the plane's death. PlayerTrigger turns
 * physical contacts into TouchedTerrain or TouchedEnemy, bullets arrive through OnHit, and these
 * paths lower model.HpCurrent and then call CheckForDeath. An empty tank does not kill by itself:
 * it starts AnimateFalling, which sinks the plane until TouchedTerrain takes over. The defeat
 * flag, set in HidePlane, is what ends the fall and keeps one death from being counted twice.
 * Death reasons go out before defeat is set.
 */
#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/graphics/animation.h"
#include "engine/physics/collider.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/boosters/boosters_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/enemy_link.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline PlayerControllerSystem {

void PlayerController::ProcessFuel()
{
    // One unit burns per game second. The setter may refuse the lower value: with CanSpendFuel off
    // and 12 of 16 in the tank, it stays at 12.
    model.FuelCurrent(model.FuelCurrent() - GameDelta());
    const float share = model.FuelCurrent() / model.FuelMax;
    // With FuelMax at 16 the alarm starts at 4.8 or less. The flag stops it from restarting every
    // frame; AnimateFuelAdding arms it again.
    if (canPlayEndFuelSound && share <= 0.3f) {
        Log::Write(Concat("our val:", share));
        canPlayEndFuelSound = false;
        if (playerForFuelAlarm) {
            playerForFuelAlarm->source->Loop = true;
            playerForFuelAlarm->node.SetActive(true);
            playerForFuelAlarm->PlaySoundLong(EndFuelSound);
        }
        Log::Write("Playing alarm of sound!", LogColors::Blue, 18);
    }
    if (model.FuelCurrent() > 0)
        return;
    // The last step can overshoot, as 0.01 - 0.02 = -0.01, and the gauges divide this value by
    // FuelMax. Raising it to 0 is never refused by the setter.
    model.FuelCurrent(0);
    // A plane whose hull is already gone has another cause of death, so running dry is not
    // reported for it.
    if (!defeat && model.HpCurrent > 0)
        SendDeathReason("out_of_fuel");
    falling = true;
    fallingCorouine = StartRoutine(AnimateFalling());
}

// Tips the nose down, rolls the model and sinks it, frame by frame, until defeat is set. The loop
// relies on TouchedTerrain for that: while the plane is Untouchable that call returns early, and
// the loop simply tries again on the next frame.
Routine PlayerController::AnimateFalling()
{
    if (!PlaneParent)
        co_return;
    const float roll = PlaneParent->LocalEulerAngles().z;
    // Keeps the spin going to the side the plane already leans to: a roll of 20 gives 1, while
    // 340, which is -20, gives -1. A level plane gets -1.
    const float rollSign = roll > 0 && roll < 180 ? 1.0f : -1.0f;
    const float frame = EngineTime::Delta();
    // Sideways speed at the moment the fuel ran out, kept up during the fall: 0.2 units in a frame
    // of 0.02 s gives 10 units a second. Update stores lastPositionX before it steers, so the
    // difference holds the latest move. A frame of zero length would divide by zero.
    const float drift = frame > 0 ? (node.Position().x - lastPositionX) / frame : 0;
    Log::Write(Concat("Difference = ", drift), LogColors::Blue);

    Ref<Node> spun;
    // There is no break, so the last active child other than BoosterParent is the one that spins.
    // The first child stands in when none is active.
    for (Node& child : PlaneParent->Children())
        if (child.IsActiveSelf() && &child != BoosterParent.Get())
            spun = child;
    if (!spun)
        spun = PlaneParent->Child(0);

    float fall = 0;
    while (!defeat) {
        const float delta = GameDelta();
        // The sinking speed grows by 5 units a second each second and reaches its cap of 5 after
        // one game second.
        fall = std::min(5.0f, fall + 5 * delta);
        const float pitch = std::fmod(PlaneParent->LocalEulerAngles().x + 360.0f, 360.0f);
        // Angles above 180 are a raised nose: 350 is -10 and turns on through 0. From level, 10
        // degrees a second reach the limit of 15 in 1.5 seconds.
        if (pitch < 15 || pitch > 180)
            PlaneParent->RotateLocal({10 * delta, 0, 0});
        if (spun)
            spun->RotateLocal({0, 0, 20 * rollSign * delta});
        // The drop moves PlaneParent while the drift moves the whole node, so sea level has to be
        // tested on PlaneParent.
        PlaneParent->Translate({0, -fall * delta, 0});
        node.Translate({drift * delta, 0, 0});
        // Land without a collider of its own would let it fall for good: the sea's height is as low as it goes.
        if (PlaneParent->Position().y <= SeaLevel)
            TouchedTerrain(nullptr);
        co_await EndOfFrame();
    }
}

// True means that the shield took the bullet or that this hit carried out the death. A hit that
// merely lowers the hull returns false, so the result does not tell whether damage was done.
bool PlayerController::OnHit(Ref<IBullet> bullet, bool)
{
    if (!bullet || Untouchable)
        return false;
    const WeaponSystem::BulletData* hit = bullet->GetData();
    if (!hit) {
        const Ref<Node> transform = bullet->GetTransform();
        Log::Write(transform ? "There is no BulletData in bullet!" + transform->Name
                             : "Bullet doent contain Transform. Fix it!",
                   LogColors::Yellow);
        return false;
    }
    // Tested before the sound, the arrow and the hull loss, so a shielded hit causes none of them.
    // A bullet without an Owner is not stopped here.
    if (hit->Owner && ShieldEffect)
        return true;
    if (hit->Owner && View && !View->HitBulletClips.empty() && additionalVFXPlayer)
        additionalVFXPlayer->PlaySound(CosmeticRandom().Pick(View->HitBulletClips), 1);
    if (const Ref<Node> transform = bullet->GetTransform(); transform && GameUI::Instance()) {
        // The arrow needs the ground plane alone: a bullet at x 3, z 4 and a plane at x 1, z 1
        // give (2, 3).
        const Vec3 away = transform->Position() - node.Position();
        GameUI::Instance()->MakeDamageArrow({away.x, away.z});
    }
    model.TakeHull(ToInt(hit->BulletDamage));
    // Comes after the hull loss, to know whether this hit was the fatal one, and before
    // CheckForDeath, which sets defeat.
    if (model.HpCurrent <= 0 && IsAlive())
        SendDeathReason("bullet");
    return CheckForDeath();
}

void PlayerController::BulletMissed(Ref<IBullet> b)
{
    if (!b || !b->GetTransform() || MissedBulletClips.empty() || !additionalVFXPlayer)
        return;
    // Nearness is judged by the sideways distance alone; height and depth do not count.
    if (std::abs(b->GetTransform()->Position().x - node.Position().x) >= DistanceToBullets)
        return;
    if (CosmeticRandom().Value() < MissedBulletChance)
        additionalVFXPlayer->PlaySound(CosmeticRandom().Pick(MissedBulletClips), 1);
}

void PlayerController::TouchedEnemy()
{
    if (Untouchable)
        return;
    // This test reads the hull, so the reason has to go out before the hull is zeroed below; in
    // the other order no ramming would be reported.
    if (IsAlive() && model.HpCurrent > 0)
        SendDeathReason("enemy_collision");
    model.HpCurrent = 0;
    CheckForDeath();
}

// The terrain may be null, as when AnimateFalling reaches the sea; the place is then reported with
// an empty name.
void PlayerController::TouchedTerrain(Ref<Node> terrain)
{
    if (Untouchable)
        return;
    // Once a raid exists, ground contact counts only while it is being played. Without a raid it
    // still kills.
    if (raid::Exists() && !raid::IsPlaying())
        return;
    if (IsAlive() && model.HpCurrent > 0) {
        SendDeathReason("terrain_collision");
        if (raid::Exists() && AnalyticsManager::Instance() && data)
            AnalyticsManager::Instance()->MakeEvent("GAME_DEATH_PLACE", data->Name, terrain ? terrain->Name : "");
    }
    model.HpCurrent = 0;
    CheckForDeath();
}

void PlayerController::SendDeathReason(const std::string& reason)
{
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    const Ref<DataManager> dataManager = DataManager::Instance();
    if (!analytics || !dataManager)
        return;
    if (const HavingPlane* plane = dataManager->GetCurrentPlane())
        analytics->MakeEvent("GAME_DEATH_REASON", plane->PlaneName, reason);
}

// True only for the call that carries out the death; a plane with hull left, or one already in
// defeat, gives false. Callers must have lowered model.HpCurrent first.
bool PlayerController::CheckForDeath()
{
    if (model.HpCurrent > 0)
        return false;
    // A wreck can be hit and rammed again in its last frame; one death costs one life.
    if (defeat)
        return false;
    DisableSound();
    if (const Ref<BoostersManager> boosters = BoostersManager::Instance())
        boosters->ClearAll();

    // With one extra life the first death takes the path below and leaves 0; the next death then
    // ends here in defeat.
    if (raid::ExtraLives() <= 0) {
        SpawnExplosion();
        StartRoutine(WaitForDefeat());
        HidePlane();
        return true;
    }
    SetGameScale(0);
    raid::SetExtraLives(raid::ExtraLives() - 1);
    SpawnExplosion();
    HidePlane();
    // Stored and flushed before the page is shown, so the value is in place by the time
    // GameCounter opens.
    Services::KeyValues().SetString("CounterFrom", "continue");
    Services::KeyValues().Flush();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("GameCounter");
    // Repeats the stop, so the scale is 0 on return whatever the calls in between did to it.
    SetGameScale(0);
    return true;
}

void PlayerController::HidePlane()
{
    // Ends the loop in AnimateFalling and makes later CheckForDeath calls return false.
    defeat = true;
    if (ShadowContr)
        ShadowContr->node.SetActive(false);
    // The children are switched off one by one, not PlaneParent itself, so that BoosterParent can
    // stay active below it.
    if (PlaneParent)
        for (Node& child : PlaneParent->Children())
            if (&child != BoosterParent.Get())
                child.SetActive(false);
    Log::Write("Turning off defence sphere!", LogColors::White);
}

Routine PlayerController::WaitForDefeat()
{
    // Leaves the explosion a moment on screen before the raid is declared lost.
    co_await Seconds(0.6f);
    raid::Defeat();
}

void PlayerController::SpawnExplosion()
{
    if (!destroyVFXs.empty() && CosmeticRandom().Pick(destroyVFXs) && SFXManager::Instance())
        SFXManager::Instance()->PlaySound(destroyVFXs);
    const TemplateRef effect = CosmeticRandom().Pick(destroyFXs);
    if (!effect || !PoolManager::Instance() || !PlaneParent)
        return;
    // The place comes from PlaneParent, which the fall lowers apart from the node. Just the node's
    // heading is used, so a tumbling wreck does not tilt the effect.
    if (const Ref<Node> explosion = PoolManager::Instance()->Spawn(effect, PlaneParent->Position(), Quat()))
        explosion->SetLocalEulerAngles({0, node.LocalEulerAngles().y, 0});
}

// Starting again during a run stops the old routine first; otherwise its end would clear
// Untouchable before the new time is up. Without a DefenceSphere no protection is given.
void PlayerController::UntouchableStart()
{
    if (!DefenceSphere)
        return;
    Untouchable = true;
    untouchable_.Stop();
    untouchable_ = StartRoutine(AnimateUntouchable());
}

Routine PlayerController::AnimateUntouchable()
{
    float left = UntouchableLenght;
    sphereSpin_.Stop();
    sphereSpin_ = StartRoutine(SpinSphere());
    DefenceSphere->SetActive(true);
    co_await EndOfFrame();
    Log::Write("Turning on defence sphere!", LogColors::White);
    while (left > 0) {
        // Counted in game time, so slow motion stretches the protection along with the rest of the
        // game.
        left -= GameDelta();
        // Set again each frame, so a sphere switched off elsewhere meanwhile comes back.
        DefenceSphere->SetActive(true);
        co_await EndOfFrame();
    }
    sphereSpin_.Stop();
    DefenceSphere->SetActive(false);
    Log::Write("Turning off defence sphere!", LogColors::White);
    Untouchable = false;
}

// Turns the sphere at random rates, up to 40 degrees a second per axis, drawn anew each game
// second. It does not end with the protection by itself: AnimateUntouchable has to stop it through
// sphereSpin_.
Routine PlayerController::SpinSphere()
{
    Vec3 rates;
    float drawn = -1;
    while (DefenceSphere) {
        if (drawn < 0 || GameTime() - drawn >= 1) {
            drawn = GameTime();
            RandomSource& random = CosmeticRandom();
            rates = {random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f)};
        }
        DefenceSphere->RotateLocal(rates * GameDelta());
        co_await EndOfFrame();
    }
}

void PlayerController::ChargeHealth(float min, float max)
{
    if (IsAlive())
        ChargeHealth(Random().Range(min, max));
}

void PlayerController::ChargeHealth(float fraction)
{
    if (additionalVFXPlayer)
        additionalVFXPlayer->PlaySound(RepairFillClip, 1);
    const float amount = static_cast<float>(model.HpMax) * fraction;
    Log::Write(Concat("Adding hp +", amount), LogColors::Green);
    // A quarter of 100 added to 90 gives 115, cut to 100. The saturating sum keeps a huge amount
    // from wrapping round to a negative hull before the cap applies.
    model.HpCurrent = std::min(model.HpMax, SaturatingAdd(model.HpCurrent, ToInt(amount)));
}

void PlayerController::ChargeFuel(float min, float max)
{
    Log::Write("Charging fuel!", LogColors::Green, 18);
    if (!IsAlive())
        return;
    if (playerForFuelAlarm)
        playerForFuelAlarm->StopPlaying();
    else
        Log::Write("There is no sound", LogColors::Yellow);
    // The middle of the range, not a random draw as for health: 0.2 to 0.4 always gives 0.3.
    ChargeFuel(min + (max - min) / 2);
}

void PlayerController::ChargeFuel(float fraction)
{
    Log::Write("Charging fuel!", LogColors::Green, 18);
    const float share = model.FuelCurrent() / model.FuelMax;
    // Cuts the fill to what is missing: at 0.9 full, 0.3 becomes 0.1. An over-full tank makes the
    // fraction negative, and AnimateFuelAdding then pours nothing.
    if (share + fraction > 1)
        fraction = 1 - share;
    Log::Write(Concat("ADDING FUEL:", fraction * 100, "%"), LogColors::Green);
    if (additionalVFXPlayer)
        additionalVFXPlayer->PlaySound(FuelFillClip, 1);
    StartRoutine(AnimateFuelAdding(fraction));
}

Routine PlayerController::AnimateFuelAdding(float fraction)
{
    float rest = model.FuelMax * fraction;
    // FuelAddingSpeed works as a duration in game seconds: half of a 16 tank is 8, and a value of
    // 2 pours 4 a second for 2 seconds.
    const float rate = rest / FuelAddingSpeed;
    while (rest > 0) {
        const float poured = std::min(rest, rate * GameDelta());
        rest -= poured;
        // Capped again here, since two fills may overlap and each was measured before the other
        // had finished.
        model.FuelCurrent(std::min(model.FuelMax, model.FuelCurrent() + poured));
        co_await EndOfFrame();
    }
    // Armed only after the pour, so a tank still under the alarm level does not set the alarm off
    // while it fills.
    canPlayEndFuelSound = true;
}

bool PlayerController::AddAmmo(float min, float max)
{
    return IsAlive() && AddAmmo(min + (max - min) / 2);
}

bool PlayerController::AddAmmo(float fraction)
{
    if (additionalVFXPlayer)
        additionalVFXPlayer->PlaySound(AmmoFillClip, 1);
    Log::Write(Concat("Adding ", fraction * 100, "% of ammo"), LogColors::Green);
    // False without a WeaponManager; otherwise the manager's own answer is passed on.
    return WeaponManager && WeaponManager->RestoreAmmo(fraction);
}

void PlayerController::OnTouchedBooster(const std::string& boosterName)
{
    const Ref<BoostersManager> boosters = BoostersManager::Instance();
    if (raid::IsPlaying() && GameScale() != 0 && boosters && IsAlive() && model.HpCurrent > 0) {
        boosters->UseBooster(boosterName);
        return;
    }
    Log::Write("Unavailable to use booster:" + boosterName +
                   " cause there is bad state of game or missing some component!",
               LogColors::Yellow);
}

void PlayerController::MakeCameraShaking(float)
{
    for (const Ref<Animator>& animator : anim)
        if (animator)
            animator->SetTrigger("ShakeTrigger");
}

void PlayerController::MakeCameraShakingBig()
{
    const float now = GameTime();
    // Zero stands for no shake yet. After one at 20 game seconds, further calls are ignored up to
    // and including 28.
    if (lastBigShakeTime != 0 && now <= lastBigShakeTime + 8)
        return;
    lastBigShakeTime = now;
    Log::Write("MAKING VERY BIG CAMERA SHAKE!", LogColors::Blue, 20);
    for (const Ref<Animator>& animator : anim)
        if (animator)
            animator->SetTrigger("ShakeBigTrigger");
}

void PlayerController::SetAllert(float coef)
{
    if (View)
        View->MakeRedCoefficient(coef);
    else
        Log::Write("PlayerView is null!", LogColors::Red);
}

void PlayerTrigger::Start()
{
    if (!controller)
        controller = node.GetInParent<PlayerController>();
    // The tutorial's controller is looked for only when no ordinary one was found or set.
    if (!controller)
        controllerTutorial = node.GetInParent<PlayerControllerTutorial>();
}

void PlayerTrigger::OnContactEnter(Collider& other)
{
    Node& touched = other.node;
    if (touched.Tag == "Terrain") {
        if (controller)
            controller->TouchedTerrain(touched);
        else if (controllerEnemy)
            raid::EnemyTouchedTerrain(*controllerEnemy, touched.Name);
        return;
    }
    // A projectile that the plane flies into, as a mine, deals its own damage; it is no body to ram.
    if (touched.Tag != "Enemy" || touched.GetInParent<IBullet>())
        return;
    // Either kind of plane goes through the same TouchedEnemy.
    const Ref<PlayerController> plane = controller ? controller : Ref<PlayerController>(controllerTutorial);
    if (!plane)
        return;
    plane->TouchedEnemy();
    // The rammed object is damaged even if the plane was Untouchable, because TouchedEnemy then
    // returns without telling.
    if (const Ref<ActiveObject> rammed = touched.GetInParent<ActiveObject>())
        rammed->OnDamaged(1000);
}

} // namespace larkwing::inline PlayerControllerSystem
