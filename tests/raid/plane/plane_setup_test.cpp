/*
 * Builds planes from balance data, upgrades and raid kinds, and checks the model and the mounted
 * weapons that come out. The fixture is used bare, so nothing flies until a test asks for it. That
 * leaves room to change the balance, the save or the prefab registry first, which must happen
 * before Fly, since the plane is assembled from them in its first frames. The last test restarts a
 * finished plane to see that nothing piles up.
 */
#include "raid/plane/plane_fixture.h"

#include "foundations/sound/sfx_manager.h"
#include "raid/modes/variants/game_manager_night.h"
#include "raid/modes/variants/game_manager_torpedo.h"

namespace larkwing {
namespace {

using PlaneSetupTest = PlaneTest;

TEST_F(PlaneSetupTest, TheBalanceAndTheUpgradesMakeThePlane)
{
    // Armor adds 20 to the hull of 100 and 8 to the tank of 40. The two rails carry three and two
    // rockets, which are counted in separate stores.
    PlayerController& made = Fly({"Armor", "MissileRail2", "BombRail1-2"});

    EXPECT_EQ(made.model.BaseSpeed, 40);
    EXPECT_EQ(made.model.MaxRotationSide, 10);
    EXPECT_EQ(made.model.HpMax, 120);
    EXPECT_EQ(made.model.HpCurrent, 120);
    EXPECT_EQ(made.model.FuelMax, 48);
    // Fly runs three frames before the raid is set to playing. At 0.02 s a frame, full burning
    // would have cost 0.06, so the narrow tolerance also shows that the tank waits for play to
    // begin.
    EXPECT_NEAR(made.model.FuelCurrent(), 48, 0.01f);
    ASSERT_TRUE(made.WeaponManager);
    EXPECT_EQ(made.WeaponManager->PrimaryWeapons.size(), 2u);
    // The rail goes under each wing, and the rounds to the shared secondary ammunition.
    EXPECT_EQ(made.WeaponManager->SecondaryWeapons.size(), 2u);
    EXPECT_EQ(made.WeaponManager->GetSecondaryAmmoCount(), 3);
    ASSERT_TRUE(made.WeaponManager->AdditionalWeapon);
    EXPECT_EQ(made.WeaponManager->AdditionalWeapon->WeapType, WeaponType::Additional);
    EXPECT_EQ(made.WeaponManager->GetAdditionalAmmoCount(), 2);
    for (const Ref<WeaponModule>& weapon : made.WeaponManager->PrimaryWeapons)
        EXPECT_EQ(weapon->WeapType, WeaponType::Primary);
    EXPECT_TRUE(made.View);
}

TEST_F(PlaneSetupTest, ASecondBellyRackReplacesTheFirstAndBringsOnlyItsOwnBombs)
{
    // The tests edit a copy of the balance and swap it in whole, leaving the shared record as it
    // was.
    auto balance = std::make_shared<BalanceData>(*data->balanceData);
    balance->Upgrades.push_back(
        {.Name = "BombRail6x20dmg", .UpgradeEffect = {.Bombs = {"Rocket", "Rocket", "Rocket"}}});
    data->balanceData = balance;
    // The rack is looked up under the upgrade's own name, so the registry needs an entry that
    // matches the balance.
    registry->Weapons.push_back({"BombRail6x20dmg", rail});
    PlayerController& made = Fly({"BombRail1-2", "BombRail6x20dmg"});
    game->Step();

    WeaponManager& weapons = *made.WeaponManager;
    // The racks bring two and three bombs. The count must be 3, not the sum of 5, and one module
    // may remain in the socket.
    EXPECT_EQ(weapons.GetAdditionalAmmoCount(), 3);
    EXPECT_EQ(weapons.AdditionalWeapon->BaseCount, 3) << "a refill tops up the last rack's worth";
    EXPECT_EQ(weapons.AdditionalWeaponSocket->GetAllInChildren<WeaponModule>().size(), 1u);
}

TEST_F(PlaneSetupTest, AnUnknownUpgradeChangesNothing)
{
    // An upgrade that the balance lacks is logged and skipped, and the plane is still built with
    // its plain numbers.
    PlayerController& made = Fly({"NoSuchThing"});

    EXPECT_EQ(made.model.HpMax, 100);
    EXPECT_EQ(made.model.FuelMax, 40);
    EXPECT_EQ(Logged("There is no UpgradeData with name:NoSuchThing"), 1);
}

TEST_F(PlaneSetupTest, TheNightPhotoAndTorpedoMissionsTakeNothingOfAWeaponUpgrade)
{
    auto balance = std::make_shared<BalanceData>(*data->balanceData);
    balance->Upgrades.push_back({.Name = "37mmCannon", .UpgradeEffect = {.Hp = 5}});
    data->balanceData = balance;
    enum class Kind { Endless, Night, Torpedo };
    // Both the driver and the mission type decide. The cannon's 5 hull points are withheld on a
    // night or torpedo Mission, but a torpedo driver on a Raid grants them, and so does the plain
    // driver on a Mission. Armor, which is no weapon, gives its 20 even at night.
    const struct {
        Kind Raid;
        MissionType Type;
        const char* Upgrade;
        int Hull;
    } cases[] = {
        {Kind::Torpedo, MissionType::Mission, "37mmCannon", 0}, {Kind::Night, MissionType::Mission, "37mmCannon", 0},
        {Kind::Night, MissionType::Mission, "Armor", 20},       {Kind::Torpedo, MissionType::Raid, "37mmCannon", 5},
        {Kind::Endless, MissionType::Mission, "37mmCannon", 5},
    };
    for (const auto& [kind, type, upgrade, hull] : cases) {
        const auto set = [&](GameManager& made) { made.CurrentMissionType = type; };
        GameManager& raid = kind == Kind::Night     ? static_cast<GameManager&>(MakeWith<GameManagerNight>(set))
                            : kind == Kind::Torpedo ? MakeWith<GameManagerTorpedo>(set)
                                                    : MakeWith<GameManager>(set);
        // No plane is flown here: the upgrade is applied to a bare model, and the comparison with
        // a fresh one leaves just the upgrade's share.
        PlayerModel model;
        data->ApplyUpgrade(model, nullptr, upgrade);
        EXPECT_EQ(model.HpMax, PlayerModel().HpMax + hull) << upgrade << " in " << raid.node.Name;
        // Removed at once, so that the next case starts with its own driver alone.
        raid.node.DestroyNow();
    }
}

TEST_F(PlaneSetupTest, TheCheatMultipliesTheHull)
{
    // Set before Fly, because the hull is worked out while the plane is built: 100 becomes 10000.
    Services::KeyValues().SetInt("CheatHP", 1);
    PlayerController& made = Fly();

    EXPECT_EQ(made.model.HpMax, 10000);
    EXPECT_EQ(made.model.HpCurrent, 10000);
}

TEST_F(PlaneSetupTest, AnOverridingPlaneKeepsTheSelectedPlanesUpgrades)
{
    data->saveData.HavingPlanes()[0].HavingUpgrades = {"Armor"};
    Node& scene = Scenes::CreateNode("Raid");
    // Fly is not used, since the name has to be overridden before the first frames run.
    plane = content::AddPlayerPlane(scene);
    plane->OverridedPlaneName = "Other";
    probe::MakeRaid(plane->node);
    game->Step(3);

    // The other plane's own 300 and 10 plus the Armor saved with the selected plane, 20 and 8. Its
    // balance record names no guns.
    EXPECT_EQ(plane->model.HpMax, 320);
    EXPECT_EQ(plane->model.FuelMax, 18);
    EXPECT_TRUE(plane->WeaponManager->PrimaryWeapons.empty());
}

TEST_F(PlaneSetupTest, MoreWeaponNamesThanSocketsMountWhatFits)
{
    auto balance = std::make_shared<BalanceData>(*data->balanceData);
    balance->Planes[0].PrimaryWeapons = {"Gun", "Gun", "Gun"};
    data->balanceData = balance;
    PlayerController& made = Fly();

    // The third name has no socket, so it is reported and left out, and the first two still mount.
    EXPECT_EQ(made.WeaponManager->PrimaryWeapons.size(), 2u);
    EXPECT_EQ(Logged("Count primary weapons in data(3) and sockets (2) doesnt match! Fix it!"), 1);
}

TEST_F(PlaneSetupTest, ThePhotoPlaneMountsItsGunsAlone)
{
    auto balance = std::make_shared<BalanceData>(*data->balanceData);
    balance->Planes[0].SecondaryWeapons = {"Gun", "Gun"};
    balance->Planes[0].AdditionalWeapon = "Gun";
    data->balanceData = balance;
    // This makes Fly build the night photo raid, where the secondary and belly weapons named above
    // must stay off.
    photoTries = 3;
    PlayerController& made = Fly();

    const WeaponManager& weapons = *made.WeaponManager;
    EXPECT_EQ(weapons.PrimaryWeapons.size(), 2u);
    // Without sockets the loop below would check nothing and pass.
    ASSERT_FALSE(weapons.SecondaryWeaponsSockets.empty());
    for (const Ref<Node>& socket : weapons.SecondaryWeaponsSockets)
        EXPECT_TRUE(socket->GetAllInChildren<WeaponModule>().empty());
    EXPECT_TRUE(weapons.AdditionalWeaponSocket->GetAllInChildren<WeaponModule>().empty());
}

TEST_F(PlaneSetupTest, EveryRestartLeavesOneModelAndBorrowsNoMoreSound)
{
    const Template player{"SoundPlayer", [](Node& root) { root.Add<SFXPlayer>().source = root.Add<AudioSource>(); }};
    SFXManager& sound = MakeWith<SFXManager>([&](SFXManager& manager) {
        manager.MusicSource = manager.node.Add<AudioSource>();
        manager.SoundSource = manager.node.Add<AudioSource>();
        manager.AwailableSources = {{"none", 1, player, 8}};
    });
    PlayerController& made = Fly();
    // The baseline is taken after one restart with the engine sound set, so a player borrowed for
    // it is already out of the pool. Later restarts must give theirs back before they take
    // another, or the free count would shrink.
    made.View->EngineSound = AudioClip::Load("sounds/click");
    made.Reinit();
    game->Step();
    const size_t free = sound.AwailableSources[0].Value.size();

    for (int again = 0; again < 3; ++again) {
        made.Reinit();
        game->Step(2);
    }

    // The model, and the holder of the boosters' looks.
    EXPECT_EQ(made.PlaneParent->ChildCount(), 2);
    EXPECT_EQ(sound.AwailableSources[0].Value.size(), free);
    EXPECT_EQ(made.WeaponManager->PrimaryWeapons.size(), 2u);
    EXPECT_THAT(made.node.Position(), IsAt(made.startPosition));
}

} // namespace
} // namespace larkwing
