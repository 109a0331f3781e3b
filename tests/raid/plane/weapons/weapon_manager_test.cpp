/*
 * Fires groups of weapons through a WeaponManager and checks how rounds are dealt out, used,
 * topped up and voiced. A test builds a pool first, then the manager, then hangs modules under the
 * manager's node and puts them into its groups by hand. Shots end up in the static list of
 * ProbeRound, from which the tests read who fired and in what order. Reload times are passed by
 * stepping the game beyond a launcher's interval.
 */
#include "weapons_fixture.h"

#include "foundations/sound/sfx_manager.h"

namespace larkwing::weaponry {
namespace {

class WeaponManagerTest : public WeaponTest {
protected:
    /// A manager with single-shot launchers in its secondary group.
    WeaponManager& MakeLaunchers(int count, bool together, bool shared)
    {
        WeaponManager& manager = MakeWith<WeaponManager>([&](WeaponManager& m) {
            m.FireTogetherSecondary = together;
            m.GeneralAmmoSecondary = shared;
        });
        for (int i = 0; i < count; ++i) {
            manager.SecondaryWeapons.push_back(MakeWeapon(
                [&](WeaponModule& w) {
                    // 120 shots a minute make an interval of half a second, which is why the tests
                    // step 0.6 seconds before a launcher has to be ready.
                    w.FireRate = 120;
                    w.WeapType = WeaponType::Secondary;
                    // Shooters reads just the last character of the name, so the index has to stay
                    // a single digit: with ten launchers or fewer each has its own mark.
                    w.node.Name = "Launcher" + std::to_string(i);
                },
                manager.node));
        }
        return manager;
    }

    /// Which launcher each shot came from.
    std::string Shooters() const
    {
        std::string names;
        for (const ProbeRound::Shot& shot : ProbeRound::Launched)
            names += shot.Data.Owner ? shot.Data.Owner->Name.back() : '?';
        return names;
    }
};

TEST_F(WeaponManagerTest, SharedAmmunitionFiredTogetherGivesOneRoundPerReadyLauncher)
{
    MakePool({{round, 10}});
    WeaponManager& manager = MakeLaunchers(2, true, true);
    manager.AddSecondaryAmmo(round, 3);
    game->StepSeconds(0.6f);

    manager.StartSecondaryFire();
    EXPECT_EQ(Shooters(), "01");
    EXPECT_EQ(manager.GetSecondaryAmmoCount(), 1);
    manager.StartSecondaryFire();
    EXPECT_EQ(Fired(), 2) << "neither is ready again";
    game->StepSeconds(0.6f);
    // One round is left after the first volley (3 - 2 = 1), so only launcher 0 gets to fire
    // although both are ready.
    manager.StartSecondaryFire();
    EXPECT_EQ(Shooters(), "010");
    EXPECT_EQ(manager.GetSecondaryAmmoCount(), 0);
}

TEST_F(WeaponManagerTest, InTurnTheLaunchersAlternateAndAnUnreadyOneHoldsItsTurn)
{
    MakePool({{round, 10}});
    WeaponManager& manager = MakeLaunchers(2, false, true);
    manager.AddSecondaryAmmo(round, 5);
    game->StepSeconds(0.6f);

    manager.StartSecondaryFire();
    manager.StartSecondaryFire();
    manager.StartSecondaryFire();
    EXPECT_EQ(Shooters(), "01");
    // The index went 0, 1, 0 over the two shots; the third call found launcher 0 not ready and
    // neither passed the turn on nor spent a round, hence 5 - 2 = 3.
    EXPECT_EQ(manager.currentSecondaryWeaponIndex, 0);
    EXPECT_EQ(manager.GetSecondaryAmmoCount(), 3);
    game->StepSeconds(0.6f);
    manager.StartSecondaryFire();
    EXPECT_EQ(Shooters(), "010");
}

TEST_F(WeaponManagerTest, PerWeaponAmmunitionGoesToTheShortestList)
{
    MakePool({{round, 10}});
    WeaponManager& manager = MakeLaunchers(2, true, false);
    manager.AddSecondaryAmmo(round, 5);
    // Dealt one at a time to the shortest list, with ties going to the first launcher, five rounds
    // fall as 0, 1, 0, 1, 0.
    EXPECT_EQ(manager.SecondaryWeapons[0]->AvailableBulletTypes.size(), 3u);
    EXPECT_EQ(manager.SecondaryWeapons[1]->AvailableBulletTypes.size(), 2u);
    EXPECT_EQ(manager.GetSecondaryAmmoCount(), 5);
    EXPECT_FALSE(manager.RestoreAmmo(1)) << "per-weapon ammunition has no refill base";

    game->StepSeconds(0.6f);
    manager.StartSecondaryFire();
    EXPECT_EQ(Shooters(), "01");
    EXPECT_EQ(manager.GetSecondaryAmmoCount(), 3);
}

TEST_F(WeaponManagerTest, ARefillTopsUpToTheFirstGrantAndNoFurther)
{
    struct Case {
        int Base;
        int Left;
        float Fraction;
        int After;
        bool Added;
    };
    // A refill adds the fraction of the first grant, cut off at that grant: 7 + 5 is held to 10
    // and 2 + 5 gives 7. A full list reports that nothing was added, and so does 0.2 of 3, since
    // 0.6 is rounded down to no round at all.
    for (const Case& c : {Case{10, 7, 0.5f, 10, true}, Case{10, 10, 0.5f, 10, false}, Case{10, 2, 0.5f, 7, true},
                          Case{3, 0, 0.2f, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.Base << " " << c.Left << " " << c.Fraction);
        Restart();
        MakePool({{round, 10}});
        WeaponManager& manager = MakeLaunchers(1, true, true);
        manager.AdditionalWeapon = MakeWeapon([](WeaponModule&) {}, manager.node);
        manager.AddSecondaryAmmo(round, c.Base);
        manager.AddAdditionalAmmo(shell, c.Base);
        // Cutting the lists short takes the place of firing rounds off; the first grant of c.Base
        // stays the measure for the refill.
        manager.GeneralSecondaryAmmo.resize(c.Left);
        manager.AdditionalWeapon->AvailableBulletTypes.resize(c.Left);

        EXPECT_EQ(manager.RestoreAmmo(c.Fraction), c.Added);
        EXPECT_EQ(manager.GetSecondaryAmmoCount(), c.After);
        EXPECT_EQ(manager.GetAdditionalAmmoCount(), c.After);
        // The kind of round must outlive an empty list, as in the case with 0 left, or a refill
        // would not know what to add.
        EXPECT_EQ(manager.GeneralBulletTemp, TemplateRef(round));
        EXPECT_EQ(manager.AdditionalWeapon->BulletBase, TemplateRef(shell));
    }
}

TEST_F(WeaponManagerTest, GroupsStartAndStopTogetherAndOneGroupPlayerMutesTheRest)
{
    MakePool({{round, 10}});
    WeaponManager& manager = MakeWith<WeaponManager>([](WeaponManager& m) { m.PlaySoundPerGroup = true; });
    EXPECT_EQ(manager.GetPrimaryOverheating(), 0);
    for (int i = 0; i < 2; ++i)
        manager.PrimaryWeapons.push_back(MakeWeapon(
            [&](WeaponModule& w) {
                w.BulletTemplate = round;
                w.TriggerMode = true;
                w.MaxCapacity = 0;
            },
            manager.node));

    manager.StartPrimaryFire();
    EXPECT_TRUE(manager.PrimaryWeapons[0]->playSound);
    EXPECT_FALSE(manager.PrimaryWeapons[1]->playSound);
    EXPECT_TRUE(manager.PrimaryWeapons[1]->fireStarted);
    manager.EndPrimaryFire();
    EXPECT_FALSE(manager.PrimaryWeapons[0]->fireStarted || manager.PrimaryWeapons[1]->fireStarted);

    // One gun at a time, as enemies fire them, the other way round.
    manager.StartPrimaryFire(1);
    manager.StartPrimaryFire(2);
    // The earlier group start had muted this gun, so the flag has to be set anew on each start and
    // not left as it was.
    EXPECT_TRUE(manager.PrimaryWeapons[1]->playSound);
    EXPECT_TRUE(manager.PrimaryWeapons[1]->fireStarted);
    EXPECT_FALSE(manager.PrimaryWeapons[0]->fireStarted);
    game->StepSeconds(1);
    EXPECT_GT(manager.PrimaryWeapons[1]->GetOverheating(), 0);
    EXPECT_EQ(manager.GetPrimaryOverheating(), 0) << "the first gun's heat only";
}

TEST_F(WeaponManagerTest, SoundPlayersGoBackOnceEachWhetherOwnOrShared)
{
    const Template player{"Player", [](Node& root) {
                              auto& source = root.Add<AudioSource>();
                              root.Add<SFXPlayer>().source = source;
                          }};
    SFXManager& sound = MakeWith<SFXManager>([&](SFXManager& manager) {
        manager.MusicSource = manager.node.Add<AudioSource>();
        manager.SoundSource = manager.node.Add<AudioSource>();
        manager.AwailableSources = {{"none", 0, player, 6}};
    });
    const auto free = [&] { return sound.AwailableSources[0].Value.size(); };
    MakePool({{round, 10}});
    const AudioClips clips = AudioClip::LoadVariants("sounds/click");

    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        WeaponManager& manager = MakeWith<WeaponManager>([&](WeaponManager& m) { m.PlaySoundPerGroup = shared; });
        for (int i = 0; i < 2; ++i)
            manager.PrimaryWeapons.push_back(MakeWeapon(
                [&](WeaponModule& w) {
                    w.BulletTemplate = round;
                    w.AvailableShotClips = clips;
                    // A looping gun takes a player of its own even under a shared one.
                    if (i == 1)
                        w.LoopShotSound = clips.front();
                },
                manager.node));
        game->Step(3);
        EXPECT_EQ(free(), shared ? 5u : 4u);
        if (shared) {
            EXPECT_EQ(manager.PrimaryWeapons[0]->SfxPlayer, manager.sfxPlayer);
        }
        manager.node.SetActive(false);
        // All six have to be back. A player that was not returned would leave fewer, and one
        // returned twice would make more.
        EXPECT_EQ(free(), 6u);

        // What went back may go to another borrower before the plane comes back.
        const Ref<SFXPlayer> other = sound.GetPlayer(-1, "none");
        manager.node.SetActive(true);
        game->Step(3);
        // One less than after the first start, because the other borrower still holds a player.
        EXPECT_EQ(free(), shared ? 4u : 3u);
        EXPECT_FALSE(std::ranges::count(sound.AwailableSources[0].Value, other)) << "nobody handed back the other's";
        // Returned before the manager goes, so that the next pass of the loop finds the list full
        // again.
        sound.ReturnPlayer(*other, false);
        manager.node.DestroyNow();
    }
}

} // namespace
} // namespace larkwing::weaponry
