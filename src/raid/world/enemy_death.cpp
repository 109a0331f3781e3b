/*
 * Turns hits into damage and score, and the last one into a booked kill and a wreck or a removal.
 * OnHit lowers the hit points and CheckForDeath books the outcome, with killBooked_ making sure
 * that one life pays once. DeathStep then clears the behaviours and either destroys the enemy or
 * leaves a wreck, whose routine moves it until TouchedTerrain or a set depth ends it. Drops come
 * after that step, and the death event waits for a dialogue if one plays.
 */
#include "data/data_manager.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/enemy_view.h"
#include "raid/world/world_links.h"

namespace larkwing::inline EnemyControllerSystem {

// Before the enemy is enabled, only a hit with canKill counts. A bullet without data does no
// damage but still goes through CheckForDeath, so it can earn the hit score.
bool EnemyController::OnHit(Ref<IBullet> bullet, bool canKill)
{
    if (!bullet || (!enabledControl && !canKill))
        return false;
    // A wreck is booked already; what still reaches it changes nothing.
    if (killBooked_)
        return false;
    movingCor.Stop();
    attackCor.Stop();
    if (const WeaponSystem::BulletData* data = bullet->GetData())
        Model.CurrentHP = SaturatingAdd(Model.CurrentHP, -ToInt(data->BulletDamage));

    // At 150 of 200 the bar shrinks to 0.75 of its width and the view gets 0.25. Overkill is
    // clamped for the bar alone: at -50 of 200 the bar is 0 and the view gets 1.25.
    const float left = static_cast<float>(Model.CurrentHP) / static_cast<float>(Model.MaxHP);
    if (HPBar)
        HPBar->SetLocalScale({Clamp01(left) * healthBarScale.x, healthBarScale.y, healthBarScale.z});
    if (View)
        View->OnHit(1 - left);
    else
        Log::Write("Add view to :" + node.Name, LogColors::Red);
    return CheckForDeath();
}

bool EnemyController::CheckForDeath()
{
    if (killBooked_)
        return false;
    const bool dead = Model.CurrentHP <= 0;
    // A tutorial kill is reported through TutorialKill and skips the score, money, drops and death
    // event below.
    if (tutorial) {
        if (dead) {
            killBooked_ = true;
            if (links::Raid())
                links::Raid()->TutorialKill();
            SpawnExplosion();
            DeathStep();
        }
        return true;
    }
    IWorldRaid* raid = links::Raid();
    if (!dead) {
        if (raid)
            raid->AddScore(Model.ScoreOnHit);
        return false;
    }
    // Set before any payment, so a further hit or check during the steps below cannot book the
    // same kill again.
    killBooked_ = true;
    if (raid)
        raid->AddKilledEnemy(Model.EnemyType);
    ProcessMoneyGaining();
    if (raid)
        raid->AddScore(Model.ScoreOnDestroy);
    if (const Ref<DataManager> data = DataManager::Instance())
        data->AddKilledBullet(Model.EnemyType);
    DeathStep();
    GenerateItemsAfterDeath();
    if (HasDialogueAfterDeath && !DialogueAfterDeathKey.empty())
        ShowDeathDialogue();
    else
        InvokeEventsAfterDeath();
    return true;
}

void EnemyController::ShowDeathDialogue()
{
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(0);
    // The callback can run long after this method has returned, so it tests self before using it.
    // When the dialogue does play, the clock is still at 0 on return.
    const Ref<EnemyController> self = this;
    const bool shown = links::Raid() && links::Raid()->ShowDialogue(DialogueAfterDeathKey, [self] {
        if (self)
            self->InvokeEventsAfterDeath();
    });
    if (shown)
        return;
    // A dialogue that cannot play would leave the raid frozen for good.
    Log::Write("There is no dialogue " + DialogueAfterDeathKey + " after the death of " + node.Name, LogColors::Red);
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
    InvokeEventsAfterDeath();
}

void EnemyController::ProcessMoneyGaining()
{
    // A chance of 1 or more pays without drawing a number; a lower one is compared with a random
    // draw.
    if (!(Model.MoneyChance >= 1 || Random().Value() < Model.MoneyChance))
        return;
    const int amount = Random().Range(Model.MinMoney, Model.MaxMoney);
    if (links::Raid())
        links::Raid()->AddMoney(amount);
}

void EnemyController::DeathStep()
{
    // Must come before MakeVirtualDeath, since it resets the death flag that a wreck needs.
    ClearVariables();
    if (sfxPlayer) {
        sfxPlayer->Disable(false);
        sfxPlayer = nullptr;
    }
    if (DontDestroyOnDeath)
        MakeVirtualDeath();
    else
        Destroy();
}

void EnemyController::Destroy()
{
    ActiveObject::Destroy();
    if (links::Raid())
        links::Raid()->RemoveEnemy(*this);
}

void EnemyController::MakeVirtualDeath()
{
    death = true;
    // Whatever held its station, a wreck goes by with the ground and leaves behind the plane.
    KeepsToGround = true;
    if (ColliderParent)
        ColliderParent->SetActive(false);
    // Stopping comes first for two reasons: the behaviours may be freed only once their routines
    // have ended, and a later stop would also end the fall or sinking started below.
    StopAllRoutines();
    ForgetBehaviours();
    StartCheckingForParticleSpeed();
    if (const Ref<EnemyView> view = node.Get<EnemyView>())
        view->SetMoving(false);
    EndFiring(0, -1);
    // Falling wins if both kinds are set. It starts without an explosion, which comes when
    // TouchedTerrain reports ground other than water.
    if (NeedFall) {
        StartRoutine(AnimateFalling());
    } else if (NeedSink) {
        SpawnExplosion();
        StartRoutine(AnimateSink());
    } else {
        if (NeedAnimation && EnemyAnim) {
            EnemyAnim->SetTrigger(TriggerKey);
            Log::Write("SET DIE KEY!", LogColors::Blue, 18);
        }
        SpawnExplosion();
    }
    ShowSmoke(true, "There is no SmokeOnDeath on object:");
}

// Before contact the depth does not matter. After it, a wreck stops at once unless
// PassCrossTerrain lets it go on down to PositionYToGO, -20 by default.
bool EnemyController::WreckGoesOn() const
{
    return !touchedTerrain || (PassCrossTerrain && node.Position().y > PositionYToGO);
}

Routine EnemyController::AnimateFalling()
{
    const float roll = node.LocalEulerAngles().z;
    // The wreck keeps rolling the way it already leans: a roll of 30 gives 1, while 330, a lean to
    // the other side, gives -1, as does a level 0.
    const float rollSign = roll > 0 && roll < 180 ? 1.f : -1.f;
    const float fallSpeed = Model.CurrentSpeed;
    while (WreckGoesOn()) {
        const float dm = links::EnemyDelta();
        const float pitch = node.LocalEulerAngles().x;
        // The turn is about the fixed Right axis, not the enemy's own, and pauses while the pitch
        // lies between 60 and 180, so the wreck does not tumble over.
        if (pitch < 60 || pitch > 180)
            node.SetRotation(AngleAxis(-14 * dm, Axis::Right) * node.Rotation());
        node.RotateLocal({0, 0, 40 * dm * rollSign});
        node.Translate({0, -fallSpeed * dm, 0});
        co_await EndOfFrame();
    }
}

Routine EnemyController::AnimateSink()
{
    // Splits a draw into three: 0.2 gives the low value, 0.5 gives zero and 0.8 the high one. If
    // both draws give zero, side becomes 1, so the wreck always leans.
    const auto third = [](float r, float low, float high) { return r < 0.3f ? low : r < 0.7f ? 0.f : high; };
    float side = third(Random().Value(), -1, 1);
    co_await EndOfFrame();
    const float tilt = third(Random().Value(), -0.7f, 0.7f);
    if (side == 0 && tilt == 0)
        side = 1;
    float sinking = 0;
    while (WreckGoesOn()) {
        const float dm = links::EnemyDelta();
        // The sinking speed itself grows, reaching 2.4 after two seconds. The drift forward
        // meanwhile loses 1 per second from Model.MaxSpeed, which OnEnable restores for the next
        // life.
        sinking += 1.2f * dm;
        node.Translate({0, -sinking * dm, 0});
        if (Model.MaxSpeed > 0) {
            Model.MaxSpeed -= dm;
            node.Translate(node.Forward() * Model.MaxSpeed * dm);
        }
        node.RotateLocal({tilt * 4 * dm, 0, side * 10 * dm});
        co_await EndOfFrame();
    }
}

void EnemyController::TouchedTerrain(std::string_view name)
{
    if (!death)
        return;
    node.Translate(Normalized(Vec3(0, -1, -1)));
    // Water only nudges the wreck down and back by about 0.7 on each axis. touchedTerrain stays
    // false, so the fall or sinking goes on below the surface.
    if (name.find("Water") != std::string_view::npos)
        return;
    SpawnExplosion();
    touchedTerrain = true;
}

void EnemyController::GenerateItemsAfterDeath()
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    for (const ItemsSpawner& drop : AllItems) {
        if (!drop.Item) {
            Log::Write("On enemy :" + node.Name + " item is null!", LogColors::Red);
            continue;
        }
        for (int i = 0; i < drop.Count && pool; ++i) {
            const Ref<Node> item = pool->Spawn(drop.Item, node.Position(), node.Rotation());
            if (!item) {
                Log::Write(Concat("SpawnedObject is null on enemy ", node.Name,
                                  ", when we tryed to spawn template:", drop.Item->Name(), " == null!"),
                           LogColors::Red);
            } else if (const Ref<ActiveObject> active = item->Get<ActiveObject>()) {
                Log::Write(Concat(node.Name, " at position", node.Position(),
                                  " spawned object and position:", item->Position()));
                active->MoveSide(-1);
            } else {
                Log::Write("ActiveObject is null on spawned object:" + item->Name, LogColors::Red);
            }
        }
    }
}

void EnemyController::InvokeEventsAfterDeath()
{
    EventOnDeath.Invoke();
}

void EnemyController::MissionEndTrigger()
{
    StartRoutine(WaitForEndOfLevel());
}

Routine EnemyController::WaitForEndOfLevel()
{
    // A death dialogue leaves the clock at 0, so it is set running before the wait is counted in
    // game time.
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
    float remaining = 5;
    do {
        remaining -= GameDelta();
        co_await EndOfFrame();
    } while (remaining > 0);
    // Asked after the five seconds, so a plane lost during the wait does not end the mission as a
    // win.
    if (links::Raid() && links::Raid()->IsPlaneAlive()) {
        Log::Write("We have end the level by killing RaidBoss!", LogColors::Green, 18);
        links::Raid()->MissionEndTrigger();
    }
}

void EnemyController::OnHitProccess(int mults)
{
    IWorldRaid* raid = links::Raid();
    if (raid) {
        // Pays both scores on top of whatever the kill itself paid: with mults 2, a destroy score
        // of 100 and a hit score of 10, this adds 220.
        raid->AddScore(SaturatingMultiply(mults, Model.ScoreOnDestroy));
        raid->AddScore(SaturatingMultiply(mults, Model.ScoreOnHit));
    }
    if ((Model.MoneyChance >= 1 || Random().Value() < Model.MoneyChance) && raid)
        raid->AddMoney(SaturatingMultiply(mults, Random().Range(Model.MinMoney, Model.MaxMoney)));
    Log::Write(Concat("Adding ", mults, " to base 1, ", mults + 1, " from ", node.Name, " money:", Model.MinMoney,
                      " max:", Model.MaxMoney),
               LogColors::Green);
}

void EnemyController::PartDestroyed()
{
    // Calls after the last part are ignored, so the count never goes below zero.
    if (curpartsCount <= 0)
        return;
    if (--curpartsCount == 0 && ColliderParent)
        ColliderParent->SetActive(true);
}

} // namespace larkwing::inline EnemyControllerSystem
