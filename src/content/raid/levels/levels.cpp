#include "content/raid/levels/levels.h"

#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "content/models/scenery.h"
#include "content/models/terrain.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/plane/player_rig.h"
#include "content/raid/stage.h"
#include "content/raid/world/enemies.h"
#include "content/raid/world/raid_link.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "foundations/effects/trigger_containing_object.h"
#include "foundations/pages/opening_page.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/variants/game_manager_fuel.h"
#include "raid/modes/variants/game_manager_mission_night.h"
#include "raid/modes/variants/game_manager_night.h"
#include "raid/modes/variants/game_manager_torpedo.h"
#include "raid/plane/player_controller.h"
#include "raid/world/enemy_generator.h"
#include "raid/world/searchlight.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing::content {
namespace {

using models::Joint;
using models::Scenery;

constexpr float Length = 600;

// The pieces of a level

struct Slot {
    std::string Type;
    Vec3 At;
    /// Ships cross to the other side; others hold their heading.
    bool Crossing = false;
};

struct PartSpec {
    Scenery Kind = Scenery::OpenSea;
    Joint In = Joint::Sea;
    Joint Out = Joint::Sea;
    uint32_t Seed = 1;
    std::vector<Slot> Enemies;
    std::vector<ItemsSpawner> Items;
};

Node& AddPart(Node& level, const std::string& name, const PartSpec& spec, Vec3 at)
{
    Node& root = level.AddChild(name).At(at).Hidden();
    auto& data = root.Add<TerrainData>();
    data.PartLength = Length;
    data.NextTerrainSocket = root.AddChild("Next").At({0, 0, Length});
    static std::map<std::string, std::shared_ptr<models::TerrainPiece>> pieces;
    auto& piece = pieces[name + ToText(static_cast<int>(spec.Kind)) + ToText(static_cast<int>(spec.Seed))];
    if (!piece)
        piece = std::make_shared<models::TerrainPiece>(
            models::MakeTerrain({spec.Kind, spec.In, spec.Out, spec.Seed, Length}));
    Node& ground = root.AddChild("Ground").At({0, stage::SeaLevel, 0});
    Node& look = models::AddTerrain(ground, *piece);
    if (piece->Land) {
        look.Layer = stage::layer::Terrain;
        look.Tag = "Terrain";
        look.Add<MeshCollider>(piece->Land);
    }
    Node& water = root.AddChild("Water").At({0, stage::SeaLevel, 0});
    water.Layer = stage::layer::Water;
    water.Tag = "Terrain";
    water.Add<BoxCollider>(Vec3(2 * stage::WidestSeenX, 1, Length), Vec3(0, -0.5f, Length / 2));

    // Every slot is filled, every time: the level is the same on each try.
    data.EnemySpawnCount = static_cast<int>(spec.Enemies.size());
    data.EnemyCountByDifficulty = Curve::Constant(static_cast<float>(spec.Enemies.size()));
    for (size_t i = 0; i < spec.Enemies.size(); ++i) {
        const Slot& slot = spec.Enemies[i];
        ClassEnemyData enemy;
        enemy.Name = "Enemy" + ToText(static_cast<int>(i));
        const Vec3 facing = slot.Crossing ? Vec3(0, slot.At.x < 0 ? 90 : 270, 0) : Vec3(0, 180, 0);
        enemy.SpawnSocket = root.AddChild(enemy.Name).At(slot.At).Turned(facing);
        if (slot.Crossing) {
            Node& route = root.AddChild(enemy.Name + "Route");
            for (const float x : {slot.At.x, 0.f, -slot.At.x})
                enemy.MoveSockets.emplace_back(route.AddChild("Point").At({x, slot.At.y, slot.At.z}).Turned(facing));
            enemy.MoveSpeed = 8;
        } else {
            enemy.MoveSpeed = -1;
        }
        enemy.DistanceToStart = 320;
        enemy.Types = {{.MinDifficultyCoef = -100, .MaxDifficultyCoef = 1000, .AvailableTypes = {slot.Type}}};
        data.EnemyDatas.push_back(std::move(enemy));
    }
    data.FuelStanceChance = data.ArmorStanceChance = data.AmmoStanceChance = 0;
    data.AllItems = spec.Items;
    return root;
}

ItemsSpawner Row(Node& part, const Template& item, std::initializer_list<Vec2> points)
{
    ItemsSpawner spawner{.Item = item};
    for (const Vec2& at : points)
        spawner.Sockets.emplace_back(part.AddChild(item.Name() + "Socket").At({at.x, stage::SeaLevel, at.y}));
    return spawner;
}

// The scene around a level

Atmosphere Day()
{
    return {.SunDirection = {-0.3f, -0.75f, 0.55f}, .Sun{0.76f, 0.66f, 0.5f}, .HazeStart = 180, .HazeEnd = 620};
}

Atmosphere Dusk()
{
    return {.SunDirection = {0.6f, -0.35f, 0.7f},
            .Sun{0.85f, 0.5f, 0.32f},
            .SkyLight{0.42f, 0.38f, 0.5f},
            .Haze = Color::Hex(0xD9A27A),
            .Zenith = Color::Hex(0x3B4A78),
            .HazeStart = 160,
            .HazeEnd = 560};
}

Atmosphere Night()
{
    return {.SunDirection = {-0.2f, -0.9f, 0.35f},
            .Sun{0.16f, 0.2f, 0.32f},
            .SkyLight{0.12f, 0.15f, 0.26f},
            .GroundLight{0.06f, 0.07f, 0.1f},
            .Haze = Color::Hex(0x1A2440),
            .Zenith = Color::Hex(0x070B18),
            .HazeStart = 120,
            .HazeEnd = 480};
}

struct Level {
    Node& Scene;
    Node& Raid;
    PoolManager& Pool;
    PlayerController& Plane;
    Camera& View;
    TerrainPartMoverTutorial& Terrain;
    Node& Ground;
};

template <class Driver>
Level BuildLevel(Node& scene, Driver*& driverOut, const Atmosphere& air)
{
    Core().Instantiate(scene);
    scene.AddChild("Light").Add<Lighting>(air);
    auto& pool = scene.AddChild("Pool").Add<PoolManager>();
    Node& raid = scene.AddChild("Raid").Hidden();
    auto& driver = raid.Add<Driver>();
    driverOut = &driver;
    driver.Speed = stage::ScrollSpeed;
    driver.CurrentMissionType = MissionType::Mission;
    driver.MultiplierEnemyDistance = Curve::Constant(1);
    Node& plain = models::AddSea(scene);
    plain.Name = "WaterBad";
    Node& fine = models::AddSea(scene);
    fine.Name = "WaterGood";
    driver.WaterBad = plain;
    driver.WaterGood = fine;
    driver.WaterBadMaterial = plain.Get<MeshRenderer>()->SharedMaterial();
    driver.WaterGoodMaterial = fine.Get<MeshRenderer>()->SharedMaterial();

    PlayerController& plane = AddPlayerPlane(scene);
    driver.Player = plane;
    Camera& camera = *plane.CameraParent->GetInChildren<Camera>();

    Node& world = scene.AddChild("World");
    world.Add<WorldRaidLink>();
    world.Add<EnemyGenerator>().Enemies = world::Registry();
    world::AddEnemyPools(pool);
    for (const Template* item : {&FuelPickup(), &RepairPickup(), &LifePickup()})
        world::AddRow(pool, *item, 8);
    driver.CameraEffects = AddBoostersAndItems(raid, camera, pool).CameraEffects;

    Node& ground = scene.AddChild("Level");
    auto& terrain = ground.Add<TerrainPartMoverTutorial>();
    terrain.Endless = true;
    terrain.ToShowTerrains = 3;
    // A part goes once it is wholly out of sight behind the plane.
    terrain.ZDistanceToRemove = stage::NearestSeenZ - Length;
    return {scene, raid, pool, plane, camera, terrain, ground};
}

/// Lays the parts end to end from under the plane.
void LayParts(Level& level, const std::vector<std::pair<std::string, PartSpec>>& parts)
{
    Vec3 at{0, 0, stage::PlaneZ};
    for (const auto& [name, spec] : parts) {
        Node& part = AddPart(level.Ground, name, spec, at);
        level.Terrain.HavingParts.emplace_back(part);
        at.z += Length;
    }
}

/// The finish line, a band of buoys across the corridor.
void AddFinish(Node& part, float z)
{
    Node& line = part.AddChild("Finish").At({0, stage::SeaLevel, z});
    line.Layer = stage::layer::Touch;
    line.Add<BoxCollider>(Vec3(4 * stage::CorridorHalfWidth, 60, 8), Vec3(0, 20, 0));
    line.Add<MissionEndTrigger>();
    static const MeshPtr buoy = (Shape::Cone(1.4f, 0.5f, 2.6f, 10).Painted(Color(0.95f, 0.85f, 0.2f)) +
                                 Shape::Rod({0, 2, 0}, {0, 7, 0}, 0.12f, 0.08f).Painted(Color(0.25f)) +
                                 Shape::Box({2.4f, 1.2f, 0.08f}).Moved({1.3f, 6.4f, 0}).Painted(Color(0.95f)))
                                    .Build();
    for (float x = -2 * stage::CorridorHalfWidth; x <= 2 * stage::CorridorHalfWidth; x += 13)
        line.AddChild("Buoy").At({x, 0, 0}).With<MeshRenderer>(buoy);
}

/// The clock of a timed level, over the top of the screen.
Ref<Label> AddTimer(Node& scene)
{
    Node& canvas = scene.AddChild("LevelHud").With<Canvas>(50);
    return kit::Edged(kit::AddLabel(canvas, "TimeLeft", Place::At(Anchor::Top, {0, -150}, {260, 72}), "0:50",
                                    kit::Figures(64), palette::Paper));
}

void Open(Level& level)
{
    level.Raid.SetActive(true);
    level.Scene.AddChild("Opening").Add<OpeningPage>("IngameUI");
}

// Dialogues

DialogueCatcherObject& AddDialogueTrigger(Node& part, float z, std::string key)
{
    Node& volume = part.AddChild("Dialogue" + key).At({0, stage::SeaLevel, z});
    volume.Layer = stage::layer::Touch;
    volume.Add<BoxCollider>(Vec3(4 * stage::CorridorHalfWidth, 60, 6), Vec3(0, 20, 0));
    auto& trigger = volume.Add<DialogueCatcherObject>();
    trigger.DialogueKey = std::move(key);
    return trigger;
}

// Searchlights

/// Sweeps its beam from side to side.
class Sweep final : public Component {
public:
    float Amplitude = 22;
    float Period = 5;
    float Phase = 0;

private:
    void Update() override
    {
        time_ += GameDelta();
        const float angle = std::sin((time_ / Period + Phase) * 6.2832f) * Amplitude;
        node.SetLocalEulerAngles({0, angle, 0});
    }
    float time_ = 0;
};

void AddSearchlight(Node& part, Vec3 at, float phase)
{
    Node& tower = part.AddChild("Searchlight").At(at);
    static const MeshPtr mast = (Shape::Cylinder(1.2f, 10, 8).Painted(Color(0.25f, 0.26f, 0.3f)) +
                                 Shape::Cylinder(2, 1.4f, 10).Moved({0, 10, 0}).Painted(Color(0.35f, 0.35f, 0.38f)))
                                    .Build();
    tower.AddChild("Mast").With<MeshRenderer>(mast);
    Node& head = tower.AddChild("Head").At({0, 11, 0});
    head.Add<Sweep>().Phase = phase;
    Node& beam = head.AddChild("Beam").At({0, 0, -40}).Turned({0, 180, 0});
    static const MeshPtr cone =
        Shape::Cone(7, 1, 80, 12).Turned({90, 0, 0}).Moved({0, 0, 0}).Painted(Color(1, 0.95f, 0.7f, 0.18f)).Build();
    beam.Add<MeshRenderer>(cone);
    Node& trigger = beam.AddChild("Trigger");
    trigger.Layer = stage::layer::Touch;
    trigger.Add<BoxCollider>(Vec3(10, 40, 80), Vec3(0, 0, 0));
    trigger.Add<FlashlightTrigger>();
}

/// The beams over the level, which swing onto the plane when it is seen.
template <class Driver>
void AddTopRays(Level& level, Driver& driver)
{
    Node& rays = level.Scene.AddChild("TopRays");
    for (const float x : {-40.f, 40.f}) {
        Node& beam = rays.AddChild("Ray").At({x, 60, stage::PlaneZ + 160});
        static const MeshPtr cone =
            Shape::Cone(1, 9, 120, 12).Moved({0, -120, 0}).Painted(Color(0.9f, 0.92f, 1, 0.12f)).Build();
        beam.Add<MeshRenderer>(cone);
        driver.Beams.TopRays.emplace_back(beam);
        driver.Beams.RaysFrom.emplace_back(
            rays.AddChild("Rest").At(beam.LocalPosition()).Turned({0, 0, x < 0 ? 40.f : -40.f}));
        driver.Beams.RaysTo.emplace_back(
            rays.AddChild("Alarm").At(beam.LocalPosition()).Turned({-25, 0, x < 0 ? -30.f : 30.f}));
    }
}

// Photo targets

const Template& PhotoTarget()
{
    static const Template target("PhotoTarget", [](Node& root) {
        static const MeshPtr depot =
            (Shape::Box({10, 4, 7}).Moved({0, 2, 0}).Painted(Color(0.45f, 0.42f, 0.36f)) +
             Shape::Box({10.6f, 0.6f, 7.6f}).Moved({0, 4.3f, 0}).Painted(Color(0.6f, 0.2f, 0.16f)) +
             Shape::Cylinder(0.4f, 9, 6).Moved({4, 0, 2}).Painted(Color(0.3f)))
                .Build();
        root.AddChild("Body").With<MeshRenderer>(depot);
        root.Layer = stage::layer::Hull;
        root.Add<BoxCollider>(Vec3(12, 50, 10), Vec3(0, 20, 0));
        auto& object = root.Add<ActiveObject>();
        object.ObjectKey = "Strategic_object";
        object.Hp = 100000;
        object.DespawnAfterDistance = 40;
        // A marker lamp that goes out once the depot is on film.
        static const MeshPtr lamp = Shape::Sphere(1.2f, 8).Painted(Color(1, 0.85f, 0.3f)).Build();
        root.AddChild("Trigger").At({0, 9, 0}).With<MeshRenderer>(lamp);
    });
    return target;
}

/// Keeps the camera's field ahead of the plane.
class FollowAhead final : public Component {
public:
    Ref<Node> Target;
    Vec3 Offset;

private:
    void LateUpdate() override
    {
        if (Target)
            node.SetPosition(Target->Position() + Offset);
    }
};

} // namespace

void BuildFuelRunScene(Node& scene)
{
    GameManagerFuel* driver = nullptr;
    Level level = BuildLevel(scene, driver, Day());
    Node& slalom = level.Ground.AddChild("Slalom");
    std::vector<std::pair<std::string, PartSpec>> parts;
    const Scenery kinds[] = {Scenery::OpenSea, Scenery::Islands, Scenery::OpenSea, Scenery::Islands};
    for (int i = 0; i < 4; ++i) {
        PartSpec spec{.Kind = kinds[i], .Seed = static_cast<uint32_t>(21 + i)};
        // Canisters from side to side: the tank lasts only if the plane weaves.
        const float side = i % 2 == 0 ? 1.f : -1.f;
        spec.Items = {Row(slalom, FuelPickup(), {{side * 14, 140}, {-side * 14, 300}, {side * 14, 460}})};
        if (i == 1)
            spec.Enemies = {{"Balloon", {-10, stage::FlightLevel, 380}}};
        parts.emplace_back("FuelPart" + ToText(i), std::move(spec));
    }
    LayParts(level, parts);
    // The sockets go with their parts.
    for (size_t i = 0; i < parts.size(); ++i)
        for (ItemsSpawner& row : level.Terrain.HavingParts[i]->Get<TerrainData>()->AllItems)
            for (Ref<Node>& socket : row.Sockets)
                socket->SetParent(*level.Terrain.HavingParts[i], false);
    AddFinish(*level.Terrain.HavingParts.back(), 120);
    driver->TimeLeftText = AddTimer(level.Scene);
    Open(level);
}

void BuildScriptedMissionScene(Node& scene)
{
    GameManagerMission* driver = nullptr;
    Level level = BuildLevel(scene, driver, Dusk());
    driver->BrifDialogueKey = "MissionBrief";
    std::vector<std::pair<std::string, PartSpec>> parts = {
        {"MissionPart0", {.Kind = Scenery::OpenSea, .Seed = 31}},
        {"MissionPart1",
         {.Kind = Scenery::Islands,
          .Seed = 32,
          .Enemies = {{"Balloon", {-12, stage::FlightLevel, 260}}, {"Balloon", {12, stage::FlightLevel, 420}}}}},
        {"MissionPart2",
         {.Kind = Scenery::OpenSea,
          .Seed = 33,
          .Enemies = {{"Gunboat", {-24, stage::SeaLevel, 200}, true}, {"Fighter", {8, stage::FlightLevel, 380}}}}},
        {"MissionPart3",
         {.Kind = Scenery::OpenSea,
          .Seed = 34,
          .Enemies = {{"Fighter", {-10, stage::FlightLevel, 200}}, {"Gunboat", {24, stage::SeaLevel, 420}, true}}}},
        {"MissionPart4",
         {.Kind = Scenery::OpenSea, .Seed = 35, .Enemies = {{"AirCastle", {0, stage::FlightLevel, 300}}}}},
        {"MissionPart5", {.Kind = Scenery::OpenSea, .Seed = 36}},
    };
    LayParts(level, parts);
    driver->Dialogues.emplace_back(AddDialogueTrigger(*level.Terrain.HavingParts[2], 40, "MissionContact"));
    driver->Dialogues.emplace_back(AddDialogueTrigger(*level.Terrain.HavingParts[4], 20, "MissionFortress"));
    AddFinish(*level.Terrain.HavingParts[5], 300);
    Open(level);
}

void BuildNightMissionScene(Node& scene)
{
    GameManagerMissionNight* driver = nullptr;
    Level level = BuildLevel(scene, driver, Night());
    driver->BrifDialogueKey = "NightBrief";
    driver->SyrenClip = AudioClip::Load("sounds/alarm");
    std::vector<std::pair<std::string, PartSpec>> parts;
    for (int i = 0; i < 5; ++i)
        parts.emplace_back("NightPart" + ToText(i), PartSpec{.Kind = i % 2 ? Scenery::Islands : Scenery::OpenSea,
                                                             .Seed = static_cast<uint32_t>(41 + i)});
    parts[2].second.Enemies = {{"Gunboat", {-24, stage::SeaLevel, 300}, true}};
    LayParts(level, parts);
    for (int i = 1; i < 5; ++i) {
        Node& part = *level.Terrain.HavingParts[static_cast<size_t>(i)];
        AddSearchlight(part, {i % 2 ? -34.f : 34.f, stage::SeaLevel, 200}, 0.25f * static_cast<float>(i));
        AddSearchlight(part, {i % 2 ? 34.f : -34.f, stage::SeaLevel, 460}, 0.6f + 0.2f * static_cast<float>(i));
    }
    AddTopRays(level, *driver);
    AddFinish(*level.Terrain.HavingParts.back(), 300);
    Open(level);
}

void BuildNightQuestScene(Node& scene)
{
    GameManagerNight* driver = nullptr;
    Level level = BuildLevel(scene, driver, Night());
    driver->SyrenClip = AudioClip::Load("sounds/alarm");
    driver->PhotoButtonSprite = Picture::Load("icons/star");
    driver->UsualPhotoIcon = driver->UsedPhotoIcon = Picture::Load("icons/star");
    world::AddRow(level.Pool, PhotoTarget(), 6);
    Node& sockets = level.Ground.AddChild("Targets");
    std::vector<std::pair<std::string, PartSpec>> parts;
    const Vec2 targets[] = {{-12, 380}, {14, 200}, {-6, 420}, {10, 260}, {-14, 300}};
    for (int i = 0; i < 6; ++i) {
        PartSpec spec{.Kind = i % 2 ? Scenery::Islands : Scenery::OpenSea, .Seed = static_cast<uint32_t>(51 + i)};
        if (i >= 1)
            spec.Items = {Row(sockets, PhotoTarget(), {targets[i - 1]})};
        parts.emplace_back("PhotoPart" + ToText(i), std::move(spec));
    }
    LayParts(level, parts);
    for (size_t i = 0; i < parts.size(); ++i)
        for (ItemsSpawner& row : level.Terrain.HavingParts[i]->Get<TerrainData>()->AllItems)
            for (Ref<Node>& socket : row.Sockets)
                socket->SetParent(*level.Terrain.HavingParts[i], false);
    for (int i = 1; i < 6; ++i)
        AddSearchlight(*level.Terrain.HavingParts[static_cast<size_t>(i)], {i % 2 ? 36.f : -36.f, stage::SeaLevel, 520},
                       0.3f * static_cast<float>(i));
    AddTopRays(level, *driver);

    // What a photograph takes in: a field ahead of the plane.
    Node& field = scene.AddChild("PhotoField");
    field.Layer = stage::layer::Sensor;
    field.Add<BoxCollider>(Vec3(40, 60, 90), Vec3(0, 0, 0));
    field.Add<TriggerContainingObject>();
    auto& follow = field.Add<FollowAhead>();
    follow.Target = level.Plane.node;
    follow.Offset = {0, -stage::FlightLevel, 70};
    driver->PhotoCatcher = field.Get<TriggerContainingObject>();
    AddFinish(*level.Terrain.HavingParts.back(), 500);
    Open(level);
}

void BuildTorpedoQuestScene(Node& scene)
{
    GameManagerTorpedo* driver = nullptr;
    Level level = BuildLevel(scene, driver, Dusk());
    driver->WeaponName = "TorpedoRack";
    UpgradeData launcher;
    launcher.Name = "TorpedoRack";
    launcher.UpgradeEffect.Bombs = {"WakeTorpedo", "WakeTorpedo"};
    driver->LauncherWhenMissing = std::make_shared<const UpgradeData>(launcher);
    level.Plane.OverridedPlaneName = driver->NakajimaKey;
    std::vector<std::pair<std::string, PartSpec>> parts = {
        {"TorpedoPart0", {.Kind = Scenery::OpenSea, .Seed = 61}},
        {"TorpedoPart1",
         {.Kind = Scenery::OpenSea, .Seed = 62, .Enemies = {{"Balloon", {10, stage::FlightLevel, 300}}}}},
        {"TorpedoPart2",
         {.Kind = Scenery::OpenSea, .Seed = 63, .Enemies = {{"Gunboat", {-24, stage::SeaLevel, 260}, true}}}},
        {"TorpedoPart3",
         {.Kind = Scenery::OpenSea, .Seed = 64, .Enemies = {{"Gunboat", {24, stage::SeaLevel, 300}, true}}}},
        {"TorpedoPart4", {.Kind = Scenery::Islands, .Seed = 65}},
    };
    LayParts(level, parts);
    Node& cut = scene.AddChild("CutsceneCamera").Hidden();
    cut.Add<Camera>().Priority = 10;
    driver->CutsceneCamera = cut;
    driver->RealtimeCamera = level.View.node;
    driver->CameraSocketTo = scene.AddChild("CutViewpoint").At({38, 26, stage::PlaneZ + 40}).Turned({25, -60, 0});
    AddFinish(*level.Terrain.HavingParts.back(), 400);
    driver->TimeLeftText = AddTimer(level.Scene);
    Open(level);
}

} // namespace larkwing::content
