/*
 * Mounts weapons on a player's plane and checks what a shot tells the raid driver and which
 * ammunition leaves the barrel. Mount builds each weapon under the plane and then marks it as the
 * player's, which the driver's counters depend on. Shots are read from the counters or from the
 * list of launched probe rounds.
 */
#include "projectile_fixture.h"

#include "raid/plane/player_controller.h"

namespace larkwing::weaponry {
namespace {

class PlayerGunsTest : public ProjectileTest {
protected:
    PlayerGunsTest()
    {
        pool.AddToPool(round, 5);
        pool.AddToPool(shell, 5);
        Node& node = Scenes::CreateNode("Plane").Hidden();
        node.Tag = "Player";
        plane = node.Add<PlayerController>();
        // The controller is there to be read, for LaserBullet and LaserGunMode, and does not
        // update itself.
        plane->SetEnabled(false);
        plane->LaserBullet = shell;
        node.SetActive(true);
    }

    WeaponModule& Mount(WeaponType group, const std::function<void(WeaponModule&)>& setUp)
    {
        WeaponModule& weapon = MakeWeapon(
            [&](WeaponModule& w) {
                w.FireRate = 6000;
                w.MaxCapacity = 0;
                w.WeapType = group;
                // Runs after the defaults, so a test can override them as well as choose the
                // ammunition.
                setUp(w);
            },
            plane->node);
        // Without this mark a shot would not count in the driver's totals.
        weapon.MakeGunPlayers();
        return weapon;
    }

    Ref<PlayerController> plane;
};

TEST_F(PlayerGunsTest, EachShotAlertsTheEnemiesAndCountsInItsGroup)
{
    WeaponModule& gun = Mount(WeaponType::Primary, [&](WeaponModule& w) { w.BulletTemplate = round; });
    WeaponModule& rockets = Mount(WeaponType::Secondary, [&](WeaponModule& w) { w.AvailableBulletTypes = {round}; });
    WeaponModule& bombs = Mount(WeaponType::Additional, [&](WeaponModule& w) { w.AvailableBulletTypes = {round}; });
    EXPECT_TRUE(gun.playerGun);
    EXPECT_EQ(gun.player, plane->node);
    game->Step();
    EXPECT_FALSE(driver.SeePlayer());

    // The shots leave within these calls: the counters are checked without another frame.
    gun.StartFiring(true);
    rockets.StartFiring(true);
    bombs.StartFiring(true);
    EXPECT_TRUE(driver.SeePlayer());
    EXPECT_EQ(std::tuple(driver.TotalFired, driver.TotalFiredRockets, driver.TotalFiredBombs), std::tuple(1, 1, 1));
}

TEST_F(PlayerGunsTest, InLaserModeTheGunsFireTheLaserAndALauncherItsOwnAmmunition)
{
    WeaponModule& gun = Mount(WeaponType::Primary, [&](WeaponModule& w) { w.BulletTemplate = round; });
    WeaponModule& launcher = Mount(WeaponType::Secondary, [&](WeaponModule& w) {
        w.AvailableBulletTypes = {round, round};
    });
    game->Step();
    plane->LaserGunMode = true;

    gun.StartFiring(true);
    launcher.StartFiring(true);
    // Even a round passed in directly is swapped for the shell while laser mode is on. The
    // launcher's shot before it stays a Round.
    gun.MakeShot(round);
    plane->LaserGunMode = false;
    game->Step();
    gun.StartFiring(true);

    std::vector<std::string> names;
    for (const ProbeRound::Shot& shot : ProbeRound::Launched)
        names.push_back(shot.Name);
    EXPECT_THAT(names, ElementsAre("Shell", "Round", "Shell", "Round"));
}

} // namespace
} // namespace larkwing::weaponry
