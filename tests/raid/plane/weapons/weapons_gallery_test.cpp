/*
 * Stages a fight with player, fighter, gunboat and torpedo and saves six pictures of it for people
 * to look at; nothing is asserted. The resources and pool rows are registered first, because the
 * weapons and bullets used later are fetched from the registry by name. Weapons are then mounted,
 * given time to become ready and started at different moments, so that shots are at different
 * distances when the pictures are taken.
 */
#include "projectile_fixture.h"

#include "content/models/enemies.h"
#include "content/models/planes.h"
#include "content/models/scenery.h"
#include "content/raid/camera.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "engine/graphics/lighting.h"
#include "engine/physics/collider.h"
#include "raid/plane/weapons/torpedo.h"

namespace larkwing::weaponry {
namespace {

using WeaponsGalleryTest = ProjectileTest;

/// Pictures of the weapons at work from the raid camera, written only when LARKWING_GALLERY names a folder.
TEST_F(WeaponsGalleryTest, FireOfBothSidesFromTheRaidCamera)
{
    const char* folder = std::getenv("LARKWING_GALLERY");
    // Without the variable the test counts as skipped and returns before it builds a scene.
    if (!folder)
        GTEST_SKIP() << "LARKWING_GALLERY names no folder";
    std::filesystem::create_directories(folder);
    auto& registry = Make<ResourcesLoadManager>();
    content::weapons::RegisterAll(registry);
    content::weapons::AddPoolRows(pool);

    Node& scene = Scenes::CreateNode("Gallery");
    scene.AddChild("Light").Add<Lighting>();
    content::AddRaidCamera(scene);
    models::AddSea(scene.AddChild("World").At({0, stage::SeaLevel, 0}));

    Node& plane = Body("Player", {0, stage::FlightLevel, stage::PlaneZ}).node;
    models::Nakajima().Instantiate(plane);
    WeaponManager& manager = plane.Add<WeaponManager>();
    for (const float x : {-1.9f, 1.9f}) {
        Node& gun = registry.GetWeapon("LightGun")->Instantiate(plane);
        gun.SetLocalPosition({x, -0.15f, 1.4f});
        manager.PrimaryWeapons.push_back(gun.Get<WeaponModule>());
    }
    for (const float x : {-3.2f, 3.2f}) {
        Node& rail = registry.GetWeapon("RocketLauncher")->Instantiate(plane);
        rail.SetLocalPosition({x, -0.45f, 0.2f});
        manager.SecondaryWeapons.push_back(rail.Get<WeaponModule>());
    }
    Node& bay = registry.GetWeapon("BombBay")->Instantiate(plane);
    bay.SetLocalPosition({0, -0.95f, 0});
    manager.AdditionalWeapon = bay.Get<WeaponModule>();
    // Ammunition comes after the launchers and the bay are in place, as the bay's rounds go into
    // that module's own list.
    manager.AddSecondaryAmmo(*registry.GetBullet("SmokeRocket"), 10);
    manager.AddAdditionalAmmo(*registry.GetBullet("DropBomb"), 10);

    Node& fighter = Body("Enemy", {6, stage::FlightLevel, 40}, stage::layer::Aircraft).node;
    // Only the model's body is turned round; the fighter's node keeps its axes, so the offsets of
    // -3 for its guns are not flipped.
    models::AddFighter(fighter).Body->SetLocalEulerAngles({0, 180, 0});
    Node& gunner = registry.GetWeapon("EnemyGun")->Instantiate(fighter);
    gunner.SetLocalPosition({0, 0, -3});
    gunner.LookAt(plane.Position());
    Node& tracers = registry.GetWeapon("EnemyTracers")->Instantiate(fighter);
    tracers.SetLocalPosition({0, 0, -3});
    tracers.LookAt(plane.Position());
    Node& boat = Body("Enemy", {-8, stage::SeaLevel, 30}, stage::layer::Hull).node;
    models::AddGunboat(boat);
    Node& flak = registry.GetWeapon("Flak")->Instantiate(boat);
    flak.SetLocalPosition({0, 3, 0});
    // Aimed 30 units beyond the plane along z rather than at it.
    flak.LookAt(plane.Position() + Vec3(0, 0, 30));
    raid.Speed = stage::ScrollSpeed;
    // Every weapon is ready, as some seconds into a raid.
    game->StepSeconds(2.5f);

    manager.StartPrimaryFire();
    gunner.Get<WeaponModule>()->StartFiring(true);
    tracers.Get<WeaponModule>()->StartFiring(true);
    game->StepSeconds(0.5f);
    manager.StartSecondaryFire();
    manager.StartAdditionalFire();
    // A torpedo from a second plane, off to the side, to show its run and wake.
    Node& water = scene.AddChild("Water").At({0, stage::SeaLevel - 0.5f, 0});
    water.Layer = stage::layer::Water;
    water.Add<BoxCollider>(Vec3(400, 1, 800));
    const Ref<Node> torpedo =
        pool.Spawn(*registry.GetBullet("WakeTorpedo"), {14, stage::FlightLevel - 2, stage::PlaneZ + 60});
    Torpedo& run = *torpedo->Get<Torpedo>();
    // The round's record is copied so that only the owner changes; it has to be set before Launch,
    // which starts the run.
    WeaponSystem::BulletData record = run.data;
    record.Owner = Gunner("Player");
    run.SetData(record);
    run.Launch();
    flak.Get<WeaponModule>()->StartFiring(true);
    // Six pictures a quarter of a second apart follow the shots over 1.5 seconds.
    for (int shot = 0; shot < 6; ++shot) {
        game->StepSeconds(0.25f);
        game->Draw(2);
        game->Shoot().SavePng(std::filesystem::path(folder) / Concat("weapons_", shot, ".png"));
    }
}

} // namespace
} // namespace larkwing::weaponry
