/*
 * Lets a tester drive the weapons by hand. One component spawns projectiles from the pool on key
 * presses and launches them itself. The others work through a weapon manager: both give it
 * ammunition, and one also ties it to the input buttons and shows its state on each update.
 */
#include "devtools/weapon_tests.h"

#include "engine/input/input.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline DevTools {

void BulletTest::Update()
{
    // At a FireRate of 200, Start sets fireDelta to 60 / 200 = 0.3, so a held key fires at most
    // one bullet every 0.3 seconds. The rocket and the bomb have no such delay.
    if (Input::Held(Key::LeftControl) && GameTime() >= lastFireTime + fireDelta) {
        lastFireTime = GameTime();
        Fire(Bullet);
    }
    if (Input::Pressed(Key::Space))
        Fire(Rocket);
    if (Input::Pressed(Key::LeftAlt))
        Fire(Bomb);
}

void BulletTest::Fire(TemplateRef source)
{
    const Ref<Node> shot = PoolManager::Instance()->Spawn(source, node.Position(), node.Rotation());
    if (!shot)
        return;
    // A template without an IBullet is still spawned, but nothing launches it.
    if (const Ref<IBullet> bullet = shot->Get<IBullet>())
        bullet->Launch();
}

void WeaponManagerTest::AddRockets()
{
    manager->AddSecondaryAmmo(rocketTemplate, 10);
}

void WeaponManagerTest::AddBombs()
{
    manager->AddAdditionalAmmo(bombTemplate, 10);
}

void WeaponManagerTest::Update()
{
    if (!manager)
        return;
    // Each display is optional. The tint goes from zeroValue at no heat to maxValue at a heat of
    // 1.
    if (Overheating)
        Overheating->Tint = Lerp(zeroValue, maxValue, manager->GetPrimaryOverheating());
    if (RocketCount)
        RocketCount->Text = ToText(manager->GetSecondaryAmmoCount());
    if (BombCount)
        BombCount->Text = ToText(manager->GetAdditionalAmmoCount());
}

Routine WeaponManagerTest::Subscribe()
{
    // The input hub makes its source in its own start.
    co_await NextFrame();
    InputManager& input = *InputManager::Instance();
    // Primary fire needs both a start and an end, so it takes two events; the other two weapons
    // are only started from here.
    input.Button1().AddListener(*this, [this] { manager->StartPrimaryFire(); });
    input.Button1Up().AddListener(*this, [this] { manager->EndPrimaryFire(); });
    input.Button2().AddListener(*this, [this] { manager->StartSecondaryFire(); });
    input.Button3().AddListener(*this, [this] { manager->StartAdditionalFire(); });
}

void WeaponTest::AddRockets()
{
    weap->AddSecondaryAmmo(rocketTemplate, 15);
}

void WeaponTest::AddBombs()
{
    weap->AddAdditionalAmmo(bombTempalte, 15);
}

} // namespace larkwing::inline DevTools
