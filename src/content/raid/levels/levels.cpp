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
#include "foundations/log.h"
#include "foundations/pages/opening_page.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/variants/game_manager_fuel.h"
#include "raid/modes/variants/game_manager_mission_night.h"
#include "raid/modes/variants/game_manager_night.h"
#include "raid/modes/variants/game_manager_torpedo.h"
#include "raid/plane/player_controller.h"
#include "raid/world/enemy_controller.h"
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
    /// Put on the nearest dry ground west of At, at its height.
    bool OnLand = false;
};

/// A thing that is placed once in a part, at a socket.
struct Placed {
    const Template* Item = nullptr;
    Vec2 At;
    bool OnLand = false;
};

struct PartPlan {
    Scenery Kind = Scenery::OpenSea;
    Joint In = Joint::Sea;
    Joint Out = Joint::Sea;
    uint32_t Seed = 1;
    std::vector<Slot> Enemies;
    std::vector<Placed> Items;
};

/// Where dry ground begins west of x, a little inland; none where the coast is out of reach.
std::optional<Vec3> OnGround(const models::TerrainPiece& piece, Vec3 at, bool land)
{
    if (!land)
        return at;
    for (float x = at.x; x >= -70; x -= 1) {
        const float height = piece.Height({x, at.z});
        if (height > 0.8f && height < 6)
            return Vec3{x - 3, stage::SeaLevel + piece.Height({x - 3, at.z}), at.z};
    }
    return std::nullopt;
}

Node& AddPart(Node& level, const std::string& name, const PartPlan& plan, Vec3 at)
{
    Node& root = level.AddChild(name).At(at).Hidden();
    auto& data = root.Add<TerrainData>();
    data.PartLength = Length;
    data.NextTerrainSocket = root.AddChild("Next").At({0, 0, Length});
    static std::map<std::string, std::shared_ptr<models::TerrainPiece>> pieces;
    auto& piece = pieces[name + ToText(static_cast<int>(plan.Kind)) + ToText(static_cast<int>(plan.Seed))];
    if (!piece)
        piece = std::make_shared<models::TerrainPiece>(
            models::MakeTerrain({plan.Kind, plan.In, plan.Out, plan.Seed, Length}));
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

    for (size_t i = 0; i < plan.Enemies.size(); ++i) {
        const Slot& slot = plan.Enemies[i];
        ClassEnemyData enemy;
        enemy.Name = "Enemy" + ToText(static_cast<int>(i));
        const Vec3 facing = slot.Crossing ? Vec3(0, slot.At.x < 0 ? 90 : 270, 0) : Vec3(0, 180, 0);
        const std::optional<Vec3> at = OnGround(*piece, slot.At, slot.OnLand);
        if (!at)
            continue;
        enemy.SpawnSocket = root.AddChild(enemy.Name).At(*at).Turned(facing);
        if (slot.Crossing) {
            Node& route = root.AddChild(enemy.Name + "Route");
            for (const float x : {slot.At.x, 0.f, -slot.At.x})
                enemy.MoveSockets.emplace_back(route.AddChild("Point").At({x, slot.At.y, slot.At.z}).Turned(facing));
            enemy.MoveSpeed = 4;
        } else {
            enemy.MoveSpeed = -1;
        }
        // Ships set off well ahead, so that they are mid-corridor when the plane can reach them.
        enemy.DistanceToStart = slot.Crossing ? 420 : 320;
        enemy.Types = {{.MinDifficultyCoef = -100, .MaxDifficultyCoef = 1000, .AvailableTypes = {slot.Type}}};
        data.EnemyDatas.push_back(std::move(enemy));
    }
    // Every slot is filled, every time: the level is the same on each try.
    data.EnemySpawnCount = static_cast<int>(data.EnemyDatas.size());
    data.EnemyCountByDifficulty = Curve::Constant(static_cast<float>(data.EnemyDatas.size()));
    data.FuelStanceChance = data.ArmorStanceChance = data.AmmoStanceChance = 0;
    for (const Placed& placed : plan.Items) {
        const std::optional<Vec3> at = OnGround(*piece, {placed.At.x, stage::SeaLevel, placed.At.y}, placed.OnLand);
        if (at)
            data.AllItems.push_back({.Item = *placed.Item, .Sockets = {root.AddChild(placed.Item->Name()).At(*at)}});
    }
    return root;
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
    Node& plain = models::AddSea(scene).At({0, stage::SeaLevel, 0});
    plain.Name = "WaterBad";
    Node& fine = models::AddSea(scene).At({0, stage::SeaLevel, 0});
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
void LayParts(Level& level, const std::vector<std::pair<std::string, PartPlan>>& parts)
{
    Vec3 at{0, 0, stage::PlaneZ};
    for (const auto& [name, plan] : parts) {
        Node& part = AddPart(level.Ground, name, plan, at);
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

// The beams over the night levels

/// Light that adds to what is under it, so that it reads in the dark.
MaterialPtr Glow(Color tint)
{
    auto made = std::make_shared<Material>();
    made->Blending = Blend::Additive;
    made->Tint = tint;
    made->Order = 5;
    return made;
}

const MaterialPtr& BeamLight()
{
    return PerEngine([] { return Glow(Color(0.46f, 0.44f, 0.34f, 1)); });
}

const MaterialPtr& YardLight()
{
    return PerEngine([] { return Glow(Color(0.5f, 0.36f, 0.14f, 1)); });
}

/// Two beams from far off the corridor's sides that lean away at rest and fall across the plane's path when it is seen.
template <class Driver>
void AddTopRays(Level& level, Driver& driver)
{
    Node& rays = level.Scene.AddChild("TopRays");
    static const MeshPtr cone =
        Shape::Cone(12, 0.6f, 90, 16).Moved({0, -90, 0}).Painted(Color(1, 0.97f, 0.85f)).Build();
    for (const float side : {-1.f, 1.f}) {
        const Vec3 at{side * 40, 40, stage::PlaneZ + 120};
        Node& beam = rays.AddChild("Ray").At(at);
        beam.Add<MeshRenderer>(cone, BeamLight()).CastsShadow = false;
        driver.Beams.TopRays.emplace_back(beam);
        driver.Beams.RaysFrom.emplace_back(rays.AddChild("Rest").At(at).Turned({20, 0, side * 30}));
        driver.Beams.RaysTo.emplace_back(rays.AddChild("Alarm").At(at).Turned({-18, 0, -side * 28}));
    }
}

// Photo targets

/// A depot on the coast: it goes by with the ground, and is passed once it is behind the plane.
class Depot final : public ActiveObject {
    void Update() override
    {
        ActiveObject::Update();
        if (IRaidDriver::Current)
            node.Translate({0, 0, -IRaidDriver::Current->GetSpeed() * GameDelta()});
    }
};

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
        auto& object = root.Add<Depot>();
        object.ObjectKey = "Strategic_object";
        object.Hp = 100000;
        object.DespawnAfterDistance = 40;
        // A lamp over a lit yard, plain to see at night; both go out once the depot is on film.
        static const MeshPtr lamp = Shape::Sphere(1.4f, 8).Painted(Color(1, 0.85f, 0.4f)).Build();
        static const MeshPtr yard = Shape::Disc(11, 16).Painted(Color(1, 0.8f, 0.45f)).Build();
        Node& lit = root.AddChild("Trigger");
        lit.AddChild("Lamp").At({0, 9, 0}).Add<MeshRenderer>(lamp, YardLight()).CastsShadow = false;
        lit.AddChild("Yard").At({0, 0.2f, 0}).Add<MeshRenderer>(yard, YardLight()).CastsShadow = false;
        static const MeshPtr mast = Shape::Rod({0, 0, 0}, {0, 8, 0}, 0.2f, 0.15f).Painted(Color(0.3f)).Build();
        root.AddChild("Mast").With<MeshRenderer>(mast);
    });
    return target;
}

/// Makes the level's boss, once it is up, end the level a while after it falls.
class RaidBoss final : public Component {
public:
    std::string Kind;
    /// Played as it falls; empty for none.
    std::string DeathDialogue;

private:
    void Update() override
    {
        for (const Ref<EnemyController>& enemy : Scenes::FindAll<EnemyController>()) {
            if (!enemy || !enemy->node.Name.starts_with(Kind) || std::ranges::count(bound_, enemy) > 0)
                continue;
            // The pool brings the same boss back on a new try; it is bound once.
            bound_.push_back(enemy);
            enemy->HasDialogueAfterDeath = !DeathDialogue.empty();
            enemy->DialogueAfterDeathKey = DeathDialogue;
            enemy->EventOnDeath.Bind(*this, [this] { StartRoutine(EndOfLevel()); });
        }
    }

    /// Here rather than on the boss, whose wreck may leave the scene before the wait is out.
    Routine EndOfLevel()
    {
        if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
            clock->SetScale(1);
        for (float remaining = 5; remaining > 0;) {
            remaining -= GameDelta();
            co_await EndOfFrame();
        }
        const Ref<GameManager> driver = GameManager::Instance();
        if (driver && driver->Player && driver->Player->IsAlive() && driver->Player->model.HpCurrent > 0) {
            Log::Write("We have end the level by killing RaidBoss!", LogColors::Green, 18);
            driver->MissionEndTrigger();
        }
    }

    std::vector<Ref<EnemyController>> bound_;
};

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

/// The HUD's row of photo slots, which only this level fills.
class PhotoSlots final : public Component {
    void Awake() override
    {
        const Ref<GameUI> hud = GameUI::Instance();
        if (!hud || !hud->PhotoIcons || hud->PhotoIcons->ChildCount() > 0)
            return;
        // Under the guns' gauge, clear of the hull and fuel on the left.
        if (const Ref<RectTransform> row = hud->PhotoIcons->Get<RectTransform>())
            row->SetPlace(Place::At(Anchor::TopRight, {-kit::Margin, -196}, {312, 56}));
        for (int i = 0; i < 5; ++i)
            AddWidget(*hud->PhotoIcons, "Slot" + ToText(i),
                      Place::At(Anchor::Left, {64.f * static_cast<float>(i), 0}, {56, 56}))
                .Add<Image>(Picture::Load("icons/camera"));
    }
};

} // namespace

void BuildFuelRunScene(Node& scene)
{
    GameManagerFuel* driver = nullptr;
    Level level = BuildLevel(scene, driver, Day());
    std::vector<std::pair<std::string, PartPlan>> parts;
    const Scenery kinds[] = {Scenery::OpenSea, Scenery::Islands, Scenery::OpenSea, Scenery::Islands};
    for (int i = 0; i < 4; ++i) {
        PartPlan plan{.Kind = kinds[i], .Seed = static_cast<uint32_t>(21 + i)};
        // Canisters from side to side: the tank lasts only if the plane weaves between them.
        const float side = i % 2 == 0 ? 1.f : -1.f;
        for (int k = 0; k < 4; ++k)
            plan.Items.push_back({&FuelPickup(), {(k % 2 == 0 ? side : -side) * 15, 90.f + 140.f * k}});
        // Balloons along the edges, where a wide swing for a canister ends against them.
        if (i >= 1)
            plan.Enemies = {{"Balloon", {side * 25, stage::FlightLevel, 160}},
                            {"Balloon", {-side * 25, stage::FlightLevel, 440}}};
        parts.emplace_back("FuelPart" + ToText(i), std::move(plan));
    }
    LayParts(level, parts);
    // Far enough that a tank run dry down the middle, canisters missed, comes down in the sea short of the buoys.
    AddFinish(*level.Terrain.HavingParts.back(), 220);
    driver->TimeLeftText = AddTimer(level.Scene);
    Open(level);
}

void BuildScriptedMissionScene(Node& scene)
{
    GameManagerMission* driver = nullptr;
    Level level = BuildLevel(scene, driver, Dusk());
    driver->BrifDialogueKey = "MissionBrief";
    const float air = stage::FlightLevel;
    std::vector<std::pair<std::string, PartPlan>> parts = {
        {"MissionPart0", {.Kind = Scenery::OpenSea, .Seed = 31, .Items = {{&FuelPickup(), {0, 420}}}}},
        {"MissionPart1",
         {.Kind = Scenery::Islands,
          .Seed = 32,
          .Enemies = {{"Balloon", {-12, air, 220}}, {"Balloon", {12, air, 360}}, {"Fighter", {0, air, 520}}},
          .Items = {{&RepairPickup(), {14, 450}}, {&FuelPickup(), {-6, 560}}}}},
        {"MissionPart2",
         {.Kind = Scenery::OpenSea,
          .Seed = 33,
          .Enemies = {{"Gunboat", {-24, stage::SeaLevel, 200}, true}, {"Fighter", {8, air, 380}}},
          .Items = {{&FuelPickup(), {-10, 300}}}}},
        {"MissionPart3",
         {.Kind = Scenery::OpenSea,
          .Seed = 34,
          .Enemies = {{"Fighter", {-10, air, 200}}, {"Gunboat", {24, stage::SeaLevel, 420}, true}},
          .Items = {{&RepairPickup(), {-12, 520}}, {&FuelPickup(), {12, 560}}}}},
        {"MissionPart4",
         {.Kind = Scenery::OpenSea,
          .Seed = 35,
          .Enemies = {{"AirCastle", {0, air, 260}}},
          .Items = {{&RepairPickup(), {-14, 80}}, {&FuelPickup(), {8, 200}}, {&RepairPickup(), {14, 420}}}}},
        {"MissionPart5", {.Kind = Scenery::OpenSea, .Seed = 36, .Items = {{&FuelPickup(), {0, 60}}}}},
    };
    LayParts(level, parts);
    driver->Dialogues.emplace_back(AddDialogueTrigger(*level.Terrain.HavingParts[2], 40, "MissionContact"));
    driver->Dialogues.emplace_back(AddDialogueTrigger(*level.Terrain.HavingParts[4], 20, "MissionFortress"));
    auto& boss = level.Raid.Add<RaidBoss>();
    boss.Kind = "AirCastle";
    boss.DeathDialogue = "MissionFortressDown";
    // The gauges stay down while the intro flies in and come up with each start of play.
    auto& actions = level.Raid.Add<ActionsOnStart>();
    auto& gauges = level.Raid.Add<LevelActions>();
    actions.EventsOnStart.Bind(gauges, [&gauges] { gauges.HideHpFuel(); });
    actions.EventsOnInit.Bind(gauges, [&gauges] { gauges.ShowHpFuel(); });
    // Past the fortress: its fall ends the level as well. One spare life for the fight.
    AddFinish(*level.Terrain.HavingParts[5], 200);
    driver->CurrentHealth = 1;
    Open(level);
}

/// A coast at night: out over the sea, along the harbour's searchlights, and out again.
std::vector<std::pair<std::string, PartPlan>> NightCoast(const std::string& name, uint32_t seed)
{
    const Scenery kinds[] = {Scenery::OpenSea, Scenery::Shore,    Scenery::Harbour,
                             Scenery::Harbour, Scenery::Farmland, Scenery::Shore};
    const Joint ins[] = {Joint::Sea,       Joint::Sea,       Joint::WestCoast,
                         Joint::WestCoast, Joint::WestCoast, Joint::WestCoast};
    const Joint outs[] = {Joint::Sea,       Joint::WestCoast, Joint::WestCoast,
                          Joint::WestCoast, Joint::WestCoast, Joint::Sea};
    std::vector<std::pair<std::string, PartPlan>> parts;
    for (int i = 0; i < 6; ++i) {
        PartPlan plan{.Kind = kinds[i], .In = ins[i], .Out = outs[i], .Seed = seed + static_cast<uint32_t>(i)};
        // Fuel out on the water, away from the lights.
        plan.Items.push_back({&FuelPickup(), {i % 2 ? 14.f : 6.f, 300}});
        // Two posts on each stretch of coast, their sweeps overlapping little, so there is a way between.
        static const std::vector<float> posts[] = {{}, {460}, {140, 420}, {180, 460}, {120, 400}, {100}};
        for (const float z : posts[i])
            plan.Enemies.push_back({"Searchlight", {-20, stage::SeaLevel, z}, false, true});
        parts.emplace_back(name + ToText(i), std::move(plan));
    }
    return parts;
}

void BuildNightMissionScene(Node& scene)
{
    GameManagerMissionNight* driver = nullptr;
    Level level = BuildLevel(scene, driver, Night());
    driver->BrifDialogueKey = "NightBrief";
    driver->SyrenClip = AudioClip::Load("sounds/alarm");
    auto parts = NightCoast("NightPart", 41);
    parts[3].second.Enemies.push_back({"Gunboat", {24, stage::SeaLevel, 300}, true});
    // One spare life: once the harbour is awake its guns fire.
    driver->CurrentHealth = 1;

    LayParts(level, parts);
    AddTopRays(level, *driver);
    AddFinish(*level.Terrain.HavingParts.back(), 300);
    Open(level);
}

void BuildNightQuestScene(Node& scene)
{
    GameManagerNight* driver = nullptr;
    Level level = BuildLevel(scene, driver, Night());
    driver->SyrenClip = AudioClip::Load("sounds/alarm");
    driver->PhotoClip = AudioClip::Load("sounds/click");
    driver->PhotoButtonSprite = Picture::Load("icons/camera");
    driver->UsualPhotoIcon = Picture::Load("icons/camera");
    driver->UsedPhotoIcon = Picture::Load("icons/star");
    world::AddRow(level.Pool, PhotoTarget(), 6);
    auto parts = NightCoast("PhotoPart", 51);
    // Five depots on the quays and fields, each near a searchlight's sweep.
    const float along[] = {540, 300, 320, 260, 200};
    for (int i = 1; i <= 5; ++i)
        parts[static_cast<size_t>(i)].second.Items.push_back({&PhotoTarget(), {-6, along[i - 1]}, true});

    // A barrage balloon off the harbour mouth.
    parts[0].second.Enemies.push_back({"Balloon", {14, stage::FlightLevel, 520}});
    LayParts(level, parts);
    AddTopRays(level, *driver);

    // What a photograph takes in: a field ahead of the plane.
    Node& field = scene.AddChild("PhotoField");
    field.Layer = stage::layer::Sensor;
    field.Add<BoxCollider>(Vec3(60, 60, 110), Vec3(0, 0, 0));
    field.Add<TriggerContainingObject>();
    auto& follow = field.Add<FollowAhead>();
    follow.Target = level.Plane.node;
    follow.Offset = {-10, -stage::FlightLevel, 90};
    driver->PhotoCatcher = field.Get<TriggerContainingObject>();
    scene.AddChild("PhotoSlots").Add<PhotoSlots>();
    AddFinish(*level.Terrain.HavingParts.back(), 500);
    Open(level);
}

void BuildTorpedoQuestScene(Node& scene)
{
    GameManagerTorpedo* driver = nullptr;
    Level level = BuildLevel(scene, driver, Dusk());
    level.Plane.OverridedPlaneName = driver->NakajimaKey;
    const float sea = stage::SeaLevel;
    std::vector<std::pair<std::string, PartPlan>> parts = {
        {"TorpedoPart0", {.Kind = Scenery::OpenSea, .Seed = 61}},
        {"TorpedoPart1",
         {.Kind = Scenery::OpenSea,
          .Seed = 62,
          .Enemies = {{"Balloon", {10, stage::FlightLevel, 300}}},
          .Items = {{&FuelPickup(), {-10, 420}}}}},
        {"TorpedoPart2",
         {.Kind = Scenery::OpenSea,
          .Seed = 63,
          .Enemies = {{"Gunboat", {-24, sea, 260}, true}},
          .Items = {{&FuelPickup(), {12, 520}}}}},
        {"TorpedoPart3",
         {.Kind = Scenery::OpenSea,
          .Seed = 64,
          .Enemies = {{"Gunboat", {24, sea, 200}, true}, {"Minelayer", {-24, sea, 420}, true}}}},
    };
    LayParts(level, parts);
    Node& cut = scene.AddChild("CutsceneCamera").Hidden();
    cut.Add<Camera>().Priority = 10;
    driver->CutsceneCamera = cut;
    driver->RealtimeCamera = level.View.node;
    // The cut pulls out ahead of the plane and looks back at it, gliding to its resting place over the sea.
    driver->CameraSocketTo = scene.AddChild("CutViewpoint").At({44, 20, stage::PlaneZ + 40}).Turned({17, -152, 0});
    // Past the last gunboat: the buoys without a sinking lose the run.
    AddFinish(*level.Terrain.HavingParts.back(), 540);
    driver->TimeLeftText = AddTimer(level.Scene);
    level.Raid.Add<RaidBoss>().Kind = "Gunboat";
    Open(level);
}

} // namespace larkwing::content
