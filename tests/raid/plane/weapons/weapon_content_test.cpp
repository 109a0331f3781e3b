/*
 * Checks the game's real weapons, rounds and planes against the balance data and fires them in a
 * test raid. The fixture registers the content and adds its rows to the pool, so weapons and
 * rounds are looked up by name as templates. Some tests read the templates' prototypes directly,
 * others mount instances and shoot. The balance tests first replace the fixture's small data set
 * with the asset file.
 */
#include "projectile_fixture.h"

#include "content/raid/plane/player_rig.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "engine/services/files.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/bomb.h"
#include "raid/plane/weapons/rocket.h"
#include "raid/plane/weapons/torpedo.h"

namespace larkwing::weaponry {
namespace {

class WeaponContentTest : public ProjectileTest {
protected:
    WeaponContentTest()
    {
        // The registry is a member with an initialiser, so it exists before the constructor body
        // fills it.
        content::weapons::RegisterAll(registry);
        content::weapons::AddPoolRows(pool);
    }

    ResourcesLoadManager& registry = Make<ResourcesLoadManager>();
};

TEST_F(WeaponContentTest, EveryRowOfThePoolIsAPooledObject)
{
    EXPECT_GE(pool.Templates.size(), 16u);
    // The complaint is looked for in the log, so one unsuitable row is enough to fail the test.
    EXPECT_EQ(Logged("without ActiveObject component"), 0);
}

// Reads a round's record from its prototype, without spawning it. The record still belongs to the
// prototype; the result is null if the template has no IBullet.
const WeaponSystem::BulletData* RecordOf(const Template& round)
{
    const Ref<IBullet> bullet = round.Prototype().Get<IBullet>();
    return bullet ? bullet->GetData() : nullptr;
}

TEST_F(WeaponContentTest, TheBalanceShowsTheWeaponsAsTheyAre)
{
    // Takes the place of the one-plane data from the fixture, which lists no weapons.
    data.UpdateBalance(Files::ReadAsset("DataStorage/BalanceData.json"));
    ASSERT_FALSE(data.balanceData->Weapons.empty());
    for (const WeaponData& record : data.balanceData->Weapons) {
        SCOPED_TRACE(record.Name);
        const TemplateRef weapon = registry.GetWeapon(record.PrefabName);
        ASSERT_TRUE(weapon);
        const Ref<WeaponModule> module = weapon->Prototype().Get<WeaponModule>();
        ASSERT_TRUE(module);
        EXPECT_EQ(module->FireRate, record.FireRate);
        // A module may hold a negative time where the balance says 0, so -1 in the module matches
        // 0 in the record.
        EXPECT_EQ(std::max(module->OverheatTime, 0.0f), record.OverheatTime);
        // The recharge is compared just for weapons that heat up; for the others the two values
        // may differ.
        if (record.OverheatTime > 0) {
            EXPECT_EQ(module->OverheatRechargeCoef, record.OverheatRecharge);
        }
        if (record.OverheatTime > 0) {
            EXPECT_LE(module->MaxCapacity, 0) << "heat alone limits the player's guns";
        }
        ASSERT_TRUE(registry.GetBullet(record.BulletName));
        // Launchers have no fixed round, because their ammunition is granted later. Their
        // BulletName still has to be registered.
        if (module->BulletTemplate) {
            EXPECT_EQ(module->BulletTemplate->Name(), record.BulletName);
        }
    }
    for (const DataSystem::BulletData& record : data.balanceData->Bullets) {
        SCOPED_TRACE(record.Name);
        const TemplateRef round = registry.GetBullet(record.Name);
        ASSERT_TRUE(round);
        // From here on this name hides the fixture's DataManager within the loop body.
        const WeaponSystem::BulletData* data = RecordOf(*round);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->BulletDamage, static_cast<float>(record.Damage));
        EXPECT_EQ(data->ExplosionRadius, record.ExplosionRadius);
        EXPECT_EQ(data->EndDestroy, record.EndDestroy);
        // The speed in the record is not compared for bombs and mines: a bomb moves by the plane's
        // motion and its fall, a mine by the scrolling sea.
        if (data->Type != BulletType::Bomb && data->Type != BulletType::Mine) {
            EXPECT_EQ(data->Speed, record.Speed);
        }
    }
}

TEST_F(WeaponContentTest, EachSideHitsWhatItShouldInItsLine)
{
    struct Case {
        const char* Weapon;
        const char* Shooter;
        const char* Victim;
        int Layer;
        bool Hit;
    };
    // The first three rows differ in the victim's layer alone, so the Hull row shows that the
    // layer stops the shot. The last row shows that an enemy's gun spares its own side.
    const Case cases[] = {
        {"LightGun", "Player", "Enemy", stage::layer::Aircraft, true},
        {"LightGun", "Player", "Enemy", stage::layer::Target, true},
        {"LightGun", "Player", "Enemy", stage::layer::Hull, false},
        {"EnemyGun", "Enemy", "Player", stage::layer::Player, true},
        {"EnemyGun", "Enemy", "Enemy", stage::layer::Aircraft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Weapon << " at " << c.Layer);
        // With 1000 Hp to start from, a loss of any size counts as a hit.
        ActiveObject& victim = Body(c.Victim, {0, 0, 50}, c.Layer, 1000, 2);
        Node& shooter = Body(c.Shooter, {0, 0, -5}).node;
        Node& mounted = registry.GetWeapon(c.Weapon)->Instantiate(shooter);
        // The shooter stands at z -5, so this offset puts the muzzle end at z 0, 50 units from the
        // victim's centre.
        mounted.SetLocalPosition({0, 0, 5});
        WeaponModule& weapon = *mounted.Get<WeaponModule>();
        // Without sideways spread a miss can only come from the sides or layers.
        weapon.MaxDeviationHorizontal = 0;
        game->Step();

        weapon.StartFiring(true);
        game->StepSeconds(1.5f);
        weapon.EndFiring();
        // Gives rounds still in the air time to arrive before the victim is checked.
        game->StepSeconds(1.5f);
        EXPECT_EQ(victim.Hp < 1000, c.Hit);
        victim.node.DestroyNow();
        shooter.DestroyNow();
        // Removes leftover rounds, which could otherwise hit the next case's victim.
        pool.DespawnAll();
    }
}

TEST_F(WeaponContentTest, TheLaunchersTakeTheirAmmunitionFromTheGrant)
{
    Node& plane = Body("Player", {0, 6, 0}).node;
    // The manager is filled by hand here, without a PlayerController, so nothing marks the modules
    // as the player's.
    WeaponManager& manager = plane.Add<WeaponManager>();
    manager.SecondaryWeapons.push_back(registry.GetWeapon("RocketLauncher")->Instantiate(plane).Get<WeaponModule>());
    manager.AdditionalWeapon = registry.GetWeapon("BombBay")->Instantiate(plane).Get<WeaponModule>();
    EXPECT_TRUE(manager.SecondaryWeapons[0]->WeaponButtonSprite && manager.AdditionalWeapon->WeaponButtonSprite)
        << "the fire buttons show them";
    // The grant names the round and the number: 4 rockets and 3 bombs, of which 3 and 2 remain
    // after one shot from each.
    manager.AddSecondaryAmmo(*registry.GetBullet("SmokeRocket"), 4);
    manager.AddAdditionalAmmo(*registry.GetBullet("DropBomb"), 3);
    game->StepSeconds(1);

    manager.StartSecondaryFire();
    manager.StartAdditionalFire();
    game->Step();
    EXPECT_EQ(manager.GetSecondaryAmmoCount(), 3);
    EXPECT_EQ(manager.GetAdditionalAmmoCount(), 2);
    EXPECT_EQ(driver.TotalFired + driver.TotalFiredRockets + driver.TotalFiredBombs, 0)
        << "only a module that MakeGunPlayers marked counts";
    EXPECT_EQ(data.saveData.Statistic.TotalFired, 2) << "each projectile books its own shot";
}

TEST_F(WeaponContentTest, EveryPlaneFiresAllThatItsUpgradesLoad)
{
    data.UpdateBalance(Files::ReadAsset("DataStorage/BalanceData.json"));
    for (const PlaneData& record : data.balanceData->Planes) {
        SCOPED_TRACE(record.Name);
        // The save then holds this plane alone, with each available upgrade owned and switched on;
        // the flags run parallel to the upgrade list.
        data.saveData.HavingPlanes() = {{.PlaneName = record.Name,
                                         .HavingUpgrades = record.AvailableUpgrades,
                                         .TurnedUpgrades = std::vector<bool>(record.AvailableUpgrades.size(), true)}};
        // The list has a single entry, so the index has to be 0 whatever was selected before.
        data.saveData.SelectedPlaneIndex = 0;
        // A later rack under the belly replaces the one before, with its own bombs; the small bombs hang on pylons.
        size_t loaded = 0;
        // Rounds of the latest belly rack, overwritten by each later one. With racks of 4 and then
        // 6 and pylons of 2, the total is 6 + 2 = 8, not 12.
        size_t underTheBelly = 0;
        for (const std::string& name : record.AvailableUpgrades) {
            const size_t rounds = data.GetUpgradeData(name)->UpgradeEffect.Bombs.size();
            if (name.starts_with("BombRail") && name != "BombRail30x15dmg(small)")
                underTheBelly = rounds;
            else
                loaded += rounds;
        }
        loaded += underTheBelly;

        Node& scene = Scenes::CreateNode("Raid");
        // The plane is built after the save has been set, since its load is compared with those
        // upgrades.
        PlayerController& plane = content::AddPlayerPlane(scene);
        game->Step(3);
        WeaponManager& weapons = *plane.WeaponManager;
        // Without a finger on the screen the raid runs slowly; wait until every launcher is ready.
        game->StepUntil([&] {
            // The bomb launcher is tested for null first, as it may not be mounted yet when the
            // waiting begins.
            return std::ranges::all_of(weapons.SecondaryWeapons, [](const auto& w) { return w->CanFire(); }) &&
                   weapons.AdditionalWeapon && weapons.AdditionalWeapon->CanFire();
        });
        const int secondary = weapons.GetSecondaryAmmoCount();
        const int additional = weapons.GetAdditionalAmmoCount();
        EXPECT_EQ(static_cast<size_t>(secondary + additional), loaded) << "every round of every upgrade is aboard";
        EXPECT_GT(secondary, 0) << "each plane offers something for the rocket button";
        EXPECT_GT(additional, 0) << "and something for the bomb button";

        // One press may empty more than one pylon, so the rockets only need to have become fewer,
        // while the bomb button must release exactly one.
        weapons.StartSecondaryFire();
        weapons.EndSecondaryFiring();
        weapons.StartAdditionalFire();
        game->Step();
        EXPECT_LT(weapons.GetSecondaryAmmoCount(), secondary) << "the pylons fire what they were given";
        EXPECT_EQ(weapons.GetAdditionalAmmoCount(), additional - 1);
        // The scene with its plane has to go before the next plane is added, and the pool takes
        // back what was fired.
        scene.DestroyNow();
        pool.DespawnAll();
    }
    // The log is checked once for the whole run, so a complaint about any plane's loading fails
    // here.
    EXPECT_EQ(Logged("There is no loaded bullet") + Logged("There is no prefab") + Logged("There is no WeaponModule"),
              0);
}

} // namespace
} // namespace larkwing::weaponry
