/*
 * Defines the weapon classes' functions with bodies that do nothing or return neutral values, so
 * code that calls them can link and run without weapons acting. Records handed to projectiles are
 * still stored, but nothing launches, moves or explodes through these bodies. A program can link
 * these or the working definitions of the same functions, not both, since two definitions of one
 * member clash.
 */
#include "content/raid/weapons/weapons.h"
#include "raid/plane/weapons/bomb.h"
#include "raid/plane/weapons/bullet.h"
#include "raid/plane/weapons/mine.h"
#include "raid/plane/weapons/rocket.h"
#include "raid/plane/weapons/swipe_hit_object.h"
#include "raid/plane/weapons/torpedo.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline WeaponSystem {

// The tag comes back unchanged, so a caller that assigns the result to its own tag keeps what it
// had.
std::string CreatorTagOf(Ref<Node>, const std::string& current)
{
    return current;
}
void BookFired(const std::string&) {}
void BookHit(const std::string&, BulletType) {}

void WeaponModule::StartFiring(bool) {}
void WeaponModule::TryShot() {}
// A caller that asks first is always refused, whatever the ammunition or heat.
bool WeaponModule::CanFire() const
{
    return false;
}
void WeaponModule::MakeShot() {}
void WeaponModule::MakeShot(TemplateRef) {}
float WeaponModule::GetOverheating() const
{
    return 0;
}
void WeaponModule::RecalculateParams() {}
void WeaponModule::MakeGunPlayers() {}
void WeaponModule::SetCurrentCapacity(int) {}
void WeaponModule::OnEnable() {}
void WeaponModule::OnDisable() {}
void WeaponModule::Update() {}

void WeaponManager::StartPrimaryFire() {}
void WeaponManager::StartPrimaryFire(int) {}
void WeaponManager::EndPrimaryFire() {}
void WeaponManager::EndPrimaryFire(int) {}
void WeaponManager::StartSecondaryFire() {}
void WeaponManager::EndSecondaryFiring() {}
void WeaponManager::StartAdditionalFire() {}
void WeaponManager::AddSecondaryAmmo(TemplateRef, int) {}
void WeaponManager::AddAdditionalAmmo(TemplateRef, int) {}
// False tells the caller that no ammunition was restored, whatever share it asked for.
bool WeaponManager::RestoreAmmo(float)
{
    return false;
}
float WeaponManager::GetPrimaryOverheating() const
{
    return 0;
}
int WeaponManager::GetSecondaryAmmoCount() const
{
    return 0;
}
int WeaponManager::GetAdditionalAmmoCount() const
{
    return 0;
}
void WeaponManager::OnEnable() {}
void WeaponManager::OnDisable() {}

void Bullet::Launch() {}
// The record is kept so that GetData returns what was set, though the lifetime and creator tag are
// left alone.
void Bullet::SetData(const BulletData& record)
{
    data = record;
}
// False means that no hit removed the round, so a caller carries on as after a miss.
bool Bullet::ProcessRaycast()
{
    return false;
}
void Bullet::OnDisable() {}
void Bullet::Update() {}

void Rocket::Launch() {}
void Rocket::SetData(const BulletData& record)
{
    data = record;
}
void Rocket::Destroy() {}
void Rocket::OnDisable() {}
void Rocket::Update() {}
void Rocket::LateUpdate() {}

// The base class's update is not called from here, so a mine does no work of its own each frame.
void Mine::Update() {}
void Mine::OnContactEnter(Collider&) {}

void Bomb::Launch() {}
void Bomb::SetData(const BulletData& record)
{
    data = record;
}
void Bomb::Destroy() {}
// The base damage stays at its default of 0, which does no harm because the empty OnDisable never
// writes it back over the record.
void Bomb::Awake() {}
void Bomb::OnDisable() {}
void Bomb::Update() {}
void Bomb::OnContactEnter(Collider&) {}

void Torpedo::Launch() {}
void Torpedo::SetData(const BulletData& record)
{
    data = record;
}
void Torpedo::Destroy(bool) {}
void Torpedo::Awake() {}
void Torpedo::OnEnable() {}
void Torpedo::OnDisable() {}
void Torpedo::Update() {}
void Torpedo::OnContactEnter(Collider&) {}

} // namespace larkwing::inline WeaponSystem

namespace larkwing::content::weapons {
void RegisterAll(ResourcesLoadManager&) {}
// An empty list is a valid answer that adds no templates to the pool.
std::vector<PooledTemplate> PoolRows()
{
    return {};
}
} // namespace larkwing::content::weapons
