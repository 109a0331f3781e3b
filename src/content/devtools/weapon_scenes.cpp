/*
 * Builds two scenes for trying things out by hand: one where weapons fire from a bare turret and
 * from a rig with three mounts, and one that runs the whole raid with a way out laid over it. In
 * the first, AddRig fills a WeaponManager with what Mount makes, and two test components on the
 * canvas both point at that one manager. The left turret has no manager; its BulletTest is handed
 * the round, rocket and bomb templates directly.
 */
#include "content/devtools/scenes.h"
#include "content/devtools/test_screen.h"
#include "content/kit/kit.h"
#include "content/models/scenery.h"
#include "content/raid/origin.h"
#include "content/raid/weapons/weapons.h"
#include "devtools/input_probe.h"
#include "devtools/weapon_tests.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "foundations/pool/pool_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::content::devtools {
namespace {

// Built on the first call and shared by the left turret and the rig. The barrel's offset, {0, 0.2,
// 0.8}, is also where AddRig puts the primary socket, so move the two together.
const MeshPtr& Turret()
{
    static const MeshPtr turret = [] {
        Shape shape = Shape::Box({1.6f, 0.8f, 1.6f}).Painted(palette::Slate);
        shape += Shape::Cylinder(0.18f, 1.6f).Turned({90, 0, 0}).Moved({0, 0.2f, 0.8f}).Painted(palette::Ink);
        return shape.Build();
    }();
    return turret;
}

// Makes a copy of the weapon under the socket and looks for its module anywhere in that copy. The
// type is set before the gun players are made. A template without a module gives an empty
// reference, so callers must check before using the result.
Ref<WeaponModule> Mount(const Template& weapon, Node& socket, WeaponType type)
{
    const Ref<WeaponModule> module = weapon.Instantiate(socket).GetInChildren<WeaponModule>();
    if (module) {
        module->WeapType = type;
        module->MakeGunPlayers();
    }
    return module;
}

/// Three mounts on one manager: a gun, a rocket launcher and a bomb bay.
WeaponManager& AddRig(Node& scene)
{
    // The sockets are children of the rig, with positions relative to it, so the caller can move
    // the whole rig afterwards.
    Node& rig = scene.AddChild("Rig").At({0, 1, 0}).With<MeshRenderer>(Turret());
    auto& manager = rig.Add<WeaponManager>();
    Node& gun = rig.AddChild("PrimarySocket").At({0, 0.2f, 0.8f});
    Node& launcher = rig.AddChild("SecondarySocket").At({0.9f, 0, 0.4f});
    Node& bay = rig.AddChild("AdditionalSocket").At({0, -0.5f, 0});
    manager.PrimaryWeaponsSockets = {gun};
    manager.SecondaryWeaponsSockets = {launcher};
    manager.AdditionalWeaponSocket = bay;
    if (const Ref<WeaponModule> module = Mount(weapons::LightGun(), gun, WeaponType::Primary))
        manager.PrimaryWeapons.push_back(module);
    if (const Ref<WeaponModule> module = Mount(weapons::RocketLauncher(), launcher, WeaponType::Secondary))
        manager.SecondaryWeapons.push_back(module);
    // A single reference and not a list, so it needs no check here: with no module found it just
    // stays empty, where a list would gain an empty entry.
    manager.AdditionalWeapon = Mount(weapons::BombBay(), bay, WeaponType::Additional);
    return manager;
}

} // namespace

void BuildWeaponSystemTestScene(Node& scene)
{
    // The keys are named here as plain text. Nothing ties this to the real bindings, so a changed
    // key has to be changed here too.
    TestScreen test = AddTestScene(scene, "WEAPONS",
                                   "Left turret: Left Ctrl guns, Space rocket, Left Alt bomb.\n"
                                   "Right turret, through the raid's controls: left mouse guns, right mouse rockets, "
                                   "middle mouse bomb; on keys Left Ctrl, Left Shift, Left Alt.",
                                   {0, 9, -16}, {0, 1, 8});
    models::AddSea(scene).At({0, -2, 0});
    auto& pool = scene.AddChild("Pool").Add<PoolManager>();
    weapons::AddPoolRows(pool);
    scene.AddChild("Input").Add<InputManager>();

    Node& left = scene.AddChild("BulletTest").At({-4, 1, 0}).With<MeshRenderer>(Turret());
    auto& bullets = left.Add<BulletTest>();
    bullets.Bullet = weapons::LightRound();
    bullets.Rocket = weapons::SmokeRocket();
    bullets.Bomb = weapons::DropBomb();

    WeaponManager& manager = AddRig(scene);
    // AddRig places the rig at x = 0; this moves it, sockets and all, to mirror the left turret at
    // x = -4.
    manager.node.SetLocalPosition({4, 1, 0});
    Node& screen = test.Screen;
    auto& managerTest = screen.Add<WeaponManagerTest>();
    managerTest.manager = manager;
    managerTest.rocketTemplate = weapons::SmokeRocket();
    managerTest.bombTemplate = weapons::DropBomb();
    Node& heat = kit::AddSlot(screen, "Heat", Place::Row(Anchor::Top, -392, 56, kit::Margin * 3));
    kit::AddLabel(heat, "Caption", Place::Inset(16, 0, 0, 0), "Gun heat", kit::Body(26));
    managerTest.Overheating = kit::AddBar(heat, "Level", Place::Inset(200, 12, 16, 12), Colors::White);
    managerTest.Overheating->FillAmount = 1;
    managerTest.zeroValue = palette::Sea;
    managerTest.maxValue = palette::Alert;
    managerTest.RocketCount =
        kit::AddLabel(screen, "Rockets", Place::At(Anchor::Top, {-160, -480}, {280, 56}), "", kit::Figures(40));
    managerTest.BombCount =
        kit::AddLabel(screen, "Bombs", Place::At(Anchor::Top, {160, -480}, {280, 56}), "", kit::Figures(40));
    kit::AddLabel(screen, "RocketsCaption", Place::At(Anchor::Top, {-160, -532}, {280, 40}), "rockets",
                  kit::Body(24, Align::Center));
    kit::AddLabel(screen, "BombsCaption", Place::At(Anchor::Top, {160, -532}, {280, 40}), "bombs",
                  kit::Body(24, Align::Center));

    // A second component on the same manager, with the same rocket and bomb templates. The upper
    // row of buttons calls the first component, the lower row this one.
    auto& weaponTest = screen.Add<WeaponTest>();
    weaponTest.weap = manager;
    weaponTest.rocketTemplate = weapons::SmokeRocket();
    weaponTest.bombTempalte = weapons::DropBomb();
    AddTestButton(screen, "AddRockets", "+10 ROCKETS", 0, 1).OnClick.Bind(managerTest, [&managerTest] {
        managerTest.AddRockets();
    });
    AddTestButton(screen, "AddBombs", "+10 BOMBS", 1, 1).OnClick.Bind(managerTest, [&managerTest] {
        managerTest.AddBombs();
    });
    AddTestButton(screen, "AddManyRockets", "+15 ROCKETS", 0, 0).OnClick.Bind(weaponTest, [&weaponTest] {
        weaponTest.AddRockets();
    });
    AddTestButton(screen, "AddManyBombs", "+15 BOMBS", 1, 0).OnClick.Bind(weaponTest, [&weaponTest] {
        weaponTest.AddBombs();
    });
}

void BuildPlayerControllerTestScene(Node& scene)
{
    // The raid as it is, with the way back over it.
    BuildOriginScene(scene);
    // This scene does not go through AddTestScene, so it makes its own canvas and exit. At 120 the
    // canvas lies over the core's pages, which are at 100, and under the save notice at 1100.
    Node& screen = scene.AddChild("TestScreen").With<Canvas>(120);
    auto& exit = screen.Add<TestSceneExit>();
    exit.Target = MenuScene;
    // Under the purse, clear of the HUD's bars and buttons.
    kit::AddButton(screen, "Leave", Place::At(Anchor::TopRight, {-kit::Margin - 48, -200}, {96, 96}), {.Icon = "back"})
        .OnClick.Bind(exit, [&exit] { exit.Leave(); });
}

} // namespace larkwing::content::devtools
