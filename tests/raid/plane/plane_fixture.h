#pragma once

#include "support/fixtures.h"

#include "content/kit/page.h"
#include "content/raid/plane/player_rig.h"
#include "data/data_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "foundations/resources_load_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"
#include "raid/plane/raid_probe.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing {

/// A projectile that stays where it is put.
class ProbeRocket final : public Component, public IBullet {
public:
    WeaponSystem::BulletData data;
    bool hasData = true;

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& record) override { data = record; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return hasData ? &data : nullptr; }
};

/// The balance's plane "Test" on a raid that is playing: 100 hull, 40 s of fuel, two guns, and the upgrades below.
class PlaneTest : public EngineTest {
protected:
    PlaneTest()
    {
        Make<TimeScaleManager>();
        data = Make<DataManager>();
        game->StepUntil([&] { return data->ParsedSaves; });
        auto balance = std::make_shared<BalanceData>();
        balance->Planes = {
            {.Name = "Test",
             .PrefabName = "Nakajima",
             .PrimaryWeapons = {"Gun", "Gun"},
             .Characteristics = {.Hp = 100, .Speed = 40, .TurnAngle = 10, .FuelCapacity = 40},
             .DefaultDifficultyCoefficient = 0.5f},
            {.Name = "Other", .PrefabName = "Nakajima", .Characteristics = {.Hp = 300, .FuelCapacity = 10}}};
        balance->Upgrades = {
            {.Name = "Armor", .UpgradeEffect = {.Hp = 20, .FuelCapacity = 8}, .DifficultyCoefficient = 0.25f},
            {.Name = "MissileRail2", .UpgradeEffect = {.Bombs = {"Rocket", "Rocket", "Rocket"}}},
            {.Name = "BombRail1-2", .UpgradeEffect = {.Bombs = {"Rocket", "Rocket"}}}};
        data->balanceData = balance;
        data->saveData.HavingPlanes() = {{.PlaneName = "Test"}};
        data->saveData.SelectedPlaneIndex = 0;

        registry = Make<ResourcesLoadManager>();
        registry->Weapons = {{"Gun", gun}, {"MissileRail2", rail}, {"BombRail1-2", rail}};
        registry->Bullets = {{"Rocket", rocket}};
    }

    /// The plane's rig in the scene, built as the raid scene builds it, and its first frames run.
    PlayerController& Fly(const std::vector<std::string>& upgrades = {})
    {
        data->saveData.HavingPlanes()[0].HavingUpgrades = upgrades;
        Node& scene = Scenes::CreateNode("Raid");
        plane = content::AddPlayerPlane(scene, lessons);
        if (photoTries)
            probe::MakeNightRaid(plane->node, *photoTries);
        else
            probe::MakeRaid(plane->node);
        game->Step(3);
        probe::Play();
        return *plane;
    }

    PlayerModel& Model() { return plane->model; }

    /// A round of that damage, fired by an enemy or by no one.
    Ref<IBullet> Round(float damage, bool owned = true)
    {
        ProbeRocket& round = Make<ProbeRocket>();
        round.node.SetPosition(plane->node.Position() + Vec3(0, 0, 20));
        round.data.BulletDamage = damage;
        if (owned)
            round.data.Owner = Scenes::CreateNode("Enemy");
        return Ref<IBullet>(&round);
    }

    /// The pages that the plane shows, without any content.
    UIManager& MakePages()
    {
        UIManager& pages = Make<Canvas>().node.Add<UIManager>();
        for (const char* name : {"SlowMotionUI", "GameCounter", "ItemInfoUI"})
            kit::AddPage(pages, name, {.Separate = false, .Fade = 0}).Data.InstallVariables();
        kit::LinkPages(pages);
        return pages;
    }

    /// Where a finger goes to steer toward a point at the flight level.
    static Vec2 FingerFor(Vec3 target)
    {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(target);
        return {screen.x, screen.y - static_cast<float>(ToInt(Screen::Height() * 0.05f))};
    }
    static float Scale() { return TimeScaleManager::Instance()->GetScale(); }

    const Template gun{"Gun", [](Node& root) { root.Add<WeaponModule>().TriggerMode = true; }};
    const Template rail{"Rail", [](Node& root) { root.Add<WeaponModule>(); }};
    const Template rocket{"Rocket", [](Node&) {}};
    Ref<DataManager> data;
    Ref<ResourcesLoadManager> registry;
    Ref<PlayerController> plane;
    /// Set, the plane flies the photo mission at night with this many frames.
    std::optional<int> photoTries;
    /// The tutorial's own plane, as the first lessons fly it.
    bool lessons = false;
};

} // namespace larkwing
