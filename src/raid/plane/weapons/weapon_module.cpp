/*
 * Takes one gun or launcher from trigger to launched projectile. A start either raises a flag that
 * Update acts on frame by frame, or makes one attempt through TryShot, which checks the firing
 * interval, the heat lock and the magazine. MakeShot then picks the source: the gun's template,
 * the module's own list or the manager's shared list. The spawned node gets its damage and owner
 * in Launch. Shots add heat in both modes, but only Update, in trigger mode, cools it or locks on
 * it.
 */
#include "raid/plane/weapons/weapon_module.h"

#include "foundations/log.h"
#include "foundations/motion/fake_children.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/raid_link.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline WeaponSystem {

namespace {

Ref<Node> Spawn(TemplateRef source, const Node& socket)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    // Null when there is no pool manager, no template or nothing spawned, so callers check the
    // result before using it.
    return pool && source ? pool->Spawn(source, socket.Position(), socket.Rotation()) : nullptr;
}

std::string NameOf(TemplateRef source)
{
    return source ? source->Name() : "none";
}

} // namespace

void WeaponModule::StartFiring(bool withSound)
{
    playSound = withSound;
    // In trigger mode the first shot waits for the next Update; otherwise it is tried at once and
    // EndFiring has nothing to stop.
    if (TriggerMode)
        fireStarted = true;
    else
        TryShot();
}

void WeaponModule::TryShot()
{
    if (GameTime() < lastFireTime + fireDelta || waitingOverheatRecharge)
        return;
    // The magazine limits guns only. A launcher passes here with any capacity, and its list of
    // ammunition decides in MakeShot.
    if (!BulletTemplate || currentCapacity > 0 || MaxCapacity <= 0)
        MakeShot();
    else
        waitingCapacityCharge = true;
}

bool WeaponModule::CanFire() const
{
    // Says nothing about the magazine: an empty gun can still answer true.
    return !waitingOverheatRecharge && GameTime() > lastFireTime + fireDelta;
}

float WeaponModule::GetOverheating() const
{
    return OverheatTime > 0 ? overheatCurrent / OverheatTime : 0;
}

void WeaponModule::RecalculateParams()
{
    // Both come to 60 / FireRate. At 400 shots a minute the interval is 0.15 s and each shot adds
    // 0.15 heat, so with OverheatTime 12 a gun locks after about 80 shots, or 12 seconds of steady
    // fire.
    fireDelta = 60.0f / static_cast<float>(FireRate);
    overheatPerShot = 1 / (static_cast<float>(FireRate) / 60);
}

void WeaponModule::MakeGunPlayers()
{
    playerGun = true;
    player = raid::PlaneAbove(node);
}

void WeaponModule::SetCurrentCapacity(int value)
{
    currentCapacity = value;
    // The value is stored as given, without a check against MaxCapacity; only a positive one ends
    // the wait for a recharge.
    if (value > 0)
        waitingCapacityCharge = false;
}

void WeaponModule::OnEnable()
{
    StartRoutine(InitWeapon());
}

void WeaponModule::OnDisable()
{
    // A group player belongs to the manager, which hands it back itself. Either way it is forgotten: once handed
    // back it may be lent to someone else.
    if (SfxPlayer && (!weapManager || SfxPlayer != weapManager->sfxPlayer))
        SfxPlayer->Disable(false);
    // InitWeapon takes a new player only while this is null, so clearing it lets the next enable
    // get one.
    SfxPlayer = nullptr;
    playingLoopNow = false;
}

Routine WeaponModule::InitWeapon()
{
    // Fields set on the module later in the frame it was enabled still count for the prewarming,
    // the sounds and the firing rate below.
    co_await EndOfFrame();
    if (raid::TutorialRunning())
        tutorial = true;

    PrewarmPool(BulletTemplate);
    if (!AvailableBulletTypes.empty())
        PrewarmPool(AvailableBulletTypes.front());

    weapManager = node.GetInParent<WeaponManager>();
    loopSound = bool(LoopShotSound);

    const Ref<SFXManager> sounds = SFXManager::Instance();
    if (sounds && !AvailableShotClips.empty() && !SfxPlayer) {
        if (loopSound) {
            // Starting a sound is how a player is obtained; it is stopped at once and kept for
            // later. A loop gets its own player even when the manager shares one for the group.
            SfxPlayer = sounds->PlayFollowingSound(LoopShotSound, node, 1, 1, -1, "none");
            if (SfxPlayer) {
                SfxPlayer->StopPlaying();
                SfxPlayer->RandomVolumePitch = false;
            }
        } else if (!weapManager || !weapManager->PlaySoundPerGroup) {
            SfxPlayer = sounds->PlayFollowingSound(AvailableShotClips.front(), node, 1, 1, -1, "none");
            if (SfxPlayer) {
                SfxPlayer->StopPlaying();
                SfxPlayer->RandomVolumePitch = true;
            }
        }
    }
    // Until this first runs, the module fires with the defaults of the header, an interval of 1
    // second among them.
    RecalculateParams();
}

void WeaponModule::PrewarmPool(TemplateRef source) const
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    // The amount follows the firing rate: 400 shots a minute ask for 100, and rates below 40 for
    // 10. A template the pool already lists is left as it is.
    if (source && pool && !pool->Lists(source))
        pool->AddToPool(source, FireRate < 40 ? 10 : FireRate / 4);
}

void WeaponModule::Update()
{
    if (fireStarted && TriggerMode) {
        if (waitingOverheatRecharge)
            EndLoopSound();
        else
            StartLoopSound();
        // Runs before UpdateHeat, so the shot that fills the heat also locks the gun in the same
        // frame.
        TryShot();
    } else {
        EndLoopSound();
    }
    if (TriggerMode && OverheatTime > 0)
        UpdateHeat();
}

void WeaponModule::UpdateHeat()
{
    if (fireStarted && !waitingOverheatRecharge) {
        // A gun held on an empty magazine falls through to cooling, since it no longer makes
        // shots.
        if (currentCapacity > 0 || MaxCapacity <= 1) {
            // A firing gun never cools; it only locks once it is full.
            if (overheatCurrent >= OverheatTime) {
                if (tutorial)
                    raid::TutorialOverheat();
                waitingOverheatRecharge = true;
                // Cuts off what the last shot added above the limit, so GetOverheating reads
                // exactly 1 while locked.
                overheatCurrent = OverheatTime;
            }
            return;
        }
        if (overheatCurrent <= 0)
            return;
    }
    Cool();
}

void WeaponModule::Cool()
{
    if (GameTime() < lastFireTime + overheatDelta)
        return;
    // With OverheatTime 12 and a coefficient of 3 this takes off 36 a second: a full bar empties
    // in a third of a second, once overheatDelta has passed.
    overheatCurrent -= GameDelta() * OverheatRechargeCoef * OverheatTime;
    // Below zero, not at it: a bar that just reached 0 stays locked one frame more.
    if (overheatCurrent < 0) {
        if (tutorial)
            raid::TutorialCooldown();
        overheatCurrent = 0;
        waitingOverheatRecharge = false;
    }
}

void WeaponModule::MakeShot()
{
    // Time and heat are charged before anything is spawned, so a failed shot also waits out the
    // interval instead of retrying every frame.
    lastFireTime = GameTime();
    overheatCurrent += overheatPerShot;
    // A launcher whose own list has run out goes on with the manager's shared ammunition.
    if (BulletTemplate)
        FireGun();
    else if (AvailableBulletTypes.empty())
        FireShared();
    else
        FireOwn();
}

void WeaponModule::FireGun()
{
    ProcessAnalytics();
    if (playerGun)
        raid::SawPlayer();

    const Node& socket = FireSocket ? *FireSocket : node;
    const Ref<Node> projectile = Spawn(LaserOr(BulletTemplate), socket);
    if (!projectile) {
        Log::Write("There is no spawned bullet by name:" + NameOf(BulletTemplate));
        return;
    }

    const Vec2 p = Random().InsideUnitCircle();
    const float hx = std::abs(p.x) >= 0.95f * MaxDeviationHorizontal ? 3 * p.x : p.x;
    // The offsets are shares of the forward vector. With MaxDeviationVertical 9 and p.y at 1, the
    // upward part is 9 / 45 * 0.5 = 0.1, or about 6 degrees.
    const Vec3 aim = projectile->Right() * hx * (MaxDeviationHorizontal / 45) * 0.5f +
                     projectile->Up() * p.y * (MaxDeviationVertical / 45) * 0.5f + projectile->Forward();
    projectile->LookAt(projectile->Position() + aim);

    SpawnMuzzleflash();
    PlayShotSound();
    // Reached only when a projectile appeared, so a failed spawn costs no round. An unlimited gun
    // counts below zero, which is why the capacity checks also look at MaxCapacity.
    currentCapacity -= 1;
    Launch(*projectile);
}

void WeaponModule::FireShared()
{
    if (!weapManager || weapManager->GeneralSecondaryAmmo.empty())
        return;
    std::vector<TemplateRef>& shared = weapManager->GeneralSecondaryAmmo;
    // Held as a copy, because the entry may be erased from the list before the name is needed for
    // the log.
    const TemplateRef first = shared.front();
    if (!first)
        return;

    ProcessAnalytics();
    if (playerGun)
        raid::SawPlayer();
    const Ref<Node> projectile = Spawn(first, FireSocket ? *FireSocket : node);
    // In single-shot mode the manager takes the entry off itself.
    if (TriggerMode)
        shared.erase(shared.begin());
    if (!projectile) {
        Log::Write("We got null when tried to spawn bullet!" + NameOf(first), LogColors::Yellow);
        return;
    }
    PlayShotSound();
    Launch(*projectile);
}

void WeaponModule::FireOwn()
{
    const int index = Random().Range(0, static_cast<int>(AvailableBulletTypes.size()));
    const TemplateRef drawn = AvailableBulletTypes[index];
    // An empty entry uses up this attempt; the next draw comes after the firing interval.
    if (!drawn) {
        AvailableBulletTypes.erase(AvailableBulletTypes.begin() + index);
        return;
    }

    ProcessAnalytics();
    if (playerGun)
        raid::SawPlayer();
    const Ref<Node> projectile = Spawn(drawn, FireSocket ? *FireSocket : node);
    if (!projectile) {
        Log::Write("We got null when tried to spawn bullet!" + NameOf(drawn), LogColors::Yellow);
        return;
    }
    PlayShotSound();
    Launch(*projectile);
    // Removed last, so an entry whose projectile failed to spawn stays in the list for another
    // draw.
    AvailableBulletTypes.erase(AvailableBulletTypes.begin() + index);
}

void WeaponModule::MakeShot(TemplateRef source)
{
    // This path checks neither interval, lock nor magazine and removes no ammunition; all of that
    // is up to the caller. Heat, count, flash and sound happen even when nothing spawns.
    Log::Write("Made shot!", LogColors::Blue);
    if (!source)
        Log::Write("There is no template to spawn..", LogColors::Red);
    if (playerGun) {
        raid::SawPlayer();
        source = LaserOr(source);
    }
    const Ref<Node> projectile = Spawn(source, FireSocket ? *FireSocket : node);
    lastFireTime = GameTime();
    overheatCurrent += overheatPerShot;
    ProcessAnalytics();
    SpawnMuzzleflash();
    PlayShotSound();
    if (!projectile) {
        Log::Write("We got null when tried to spawn bullet!" + NameOf(source), LogColors::Yellow);
        return;
    }
    Launch(*projectile);
}

void WeaponModule::Launch(Node& projectile) const
{
    const Ref<IBullet> bullet = projectile.Get<IBullet>();
    if (!bullet) {
        Log::Write("There is no IBullet on " + projectile.Name, LogColors::Red);
        return;
    }
    if (const BulletData* record = bullet->GetData()) {
        // The record is read-only here, so damage and owner are changed on a copy and handed back
        // before the launch. A projectile without a record is launched as it is.
        BulletData changed = *record;
        if (Damage > 0)
            changed.BulletDamage = static_cast<float>(Damage);
        changed.Owner = PlayerOwner && raid::Plane() ? raid::Plane() : Ref<Node>(node);
        bullet->SetData(changed);
    }
    bullet->Launch();
}

TemplateRef WeaponModule::LaserOr(TemplateRef source) const
{
    // The laser replaces the bullet only for player guns, and only while raid::LaserBullet returns
    // one.
    if (playerGun)
        if (const TemplateRef laser = raid::LaserBullet(player ? player : raid::Plane()))
            return laser;
    return source;
}

void WeaponModule::ProcessAnalytics() const
{
    if (!playerGun)
        return;
    switch (WeapType) {
    case WeaponType::Primary:
        raid::Count(raid::Counter::Fired);
        break;
    case WeaponType::Secondary:
        raid::Count(raid::Counter::FiredRockets);
        break;
    case WeaponType::Additional:
        raid::Count(raid::Counter::FiredBombs);
        break;
    }
}

void WeaponModule::SpawnMuzzleflash() const
{
    if (AvailableMuzzleflashes.empty())
        return;
    // Flashes and shot sounds draw from CosmeticRandom, apart from the Random that decides spread
    // and ammunition.
    const TemplateRef flash = CosmeticRandom().Pick(AvailableMuzzleflashes);
    const Ref<Node> socket = FireSocket ? FireSocket : Ref<Node>(node);
    const Ref<Node> effect = Spawn(flash, *socket);
    if (!effect) {
        Log::Write("There is no muzzleflash from pool manager. Template name:" + NameOf(flash));
        return;
    }
    if (const Ref<FakeChildren> follower = effect->Get<FakeChildren>())
        follower->SetFollowingTarget(socket, false);
}

void WeaponModule::PlayShotSound() const
{
    if (AvailableShotClips.empty() || loopSound || !playSound)
        return;
    const AudioClipPtr clip = CosmeticRandom().Pick(AvailableShotClips);
    if (SfxPlayer)
        SfxPlayer->PlaySound(clip, 1);
    else if (const Ref<SFXManager> sounds = SFXManager::Instance())
        sounds->PlaySound(clip, 0.3f);
}

void WeaponModule::StartLoopSound()
{
    // Update calls this every frame of firing; playingLoopNow keeps the loop from being restarted
    // each time.
    if (!SfxPlayer || !loopSound || playingLoopNow)
        return;
    playingLoopNow = true;
    SFXSourceData loop;
    loop.Clips = {LoopShotSound};
    loop.Loop = true;
    loop.RandomVolumeAndPitch = false;
    SfxPlayer->StartPlaying(loop);
}

void WeaponModule::EndLoopSound()
{
    if (!SfxPlayer || !loopSound || !playingLoopNow)
        return;
    playingLoopNow = false;
    SfxPlayer->StopPlaying();
}

} // namespace larkwing::inline WeaponSystem
