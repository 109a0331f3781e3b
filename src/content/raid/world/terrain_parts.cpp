#include "content/raid/world/terrain_parts.h"

#include "content/models/terrain.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/stage.h"
#include "content/raid/world/enemies.h"
#include "engine/physics/collider.h"

namespace larkwing::content::world {
namespace {

using models::Joint;
using models::Scenery;

constexpr float Length = PartLength;

std::string JointName(Joint joint)
{
    switch (joint) {
    case Joint::Sea:
        return "Sea";
    case Joint::WestCoast:
        return "WestCoast";
    case Joint::EastCoast:
        return "EastCoast";
    case Joint::Railway:
        return "Railway";
    default:
        return "Land";
    }
}

struct PartPlan {
    models::TerrainPlan Terrain;
    float MinDifficulty = 0;
    bool Enemies = true;
};

EnemyType Window(float from, std::vector<std::string> types)
{
    return {.MinDifficultyCoef = from, .MaxDifficultyCoef = 55, .AvailableTypes = std::move(types)};
}

// Which kinds a slot brings as the raid goes on: each window adds harder ones, and a name listed twice comes twice as
// often. The difficulty rises by one about every half minute.
std::vector<EnemyType> ShipKinds()
{
    return {Window(0, {"Boat"}), Window(0.6f, {"Boat", "Gunboat"}),
            Window(1.5f, {"Boat", "Gunboat", "Gunboat", "Minelayer"}),
            Window(3, {"Boat", "Gunboat", "Minelayer", "Minelayer", "Dreadnought"})};
}

std::vector<EnemyType> AirKinds(float fighters)
{
    return {Window(0, {"Balloon"}), Window(fighters, {"Balloon", "Fighter"}),
            Window(2.2f, {"Balloon", "Fighter", "Fighter", "StormPlane", "Zeppelin"}),
            Window(4, {"Balloon", "Fighter", "StormPlane", "StormPlane", "Fighter", "Zeppelin", "AirCastle"})};
}

std::vector<EnemyType> ShoreKinds()
{
    return {Window(0, {"FirePoint"}), Window(0.5f, {"FirePoint", "Tank"}),
            Window(0.8f, {"FirePoint", "Tank", "Searchlight"}),
            Window(1.8f, {"FirePoint", "Tank", "Searchlight", "Artillery", "Artillery"})};
}

/// A ship that crosses the corridor at z, from one side to the other.
void AddShipSlot(TerrainData& data, const models::TerrainPiece& piece, float z, bool fromWest)
{
    const auto deep = [](float height) { return height < -3; };
    const float side = fromWest ? -1 : 1;
    const float start = side * 24, end = -side * 24;
    if (!deep(piece.Height({start, z})) || !deep(piece.Height({end, z})))
        return;
    Node& root = data.node;
    const Vec3 facing(0, fromWest ? 90 : 270, 0);
    ClassEnemyData slot;
    slot.Name = "Ship" + ToText(ToInt(z));
    slot.SpawnSocket = root.AddChild(slot.Name).At({start, stage::SeaLevel, z}).Turned(facing);
    Node& route = root.AddChild(slot.Name + "Route");
    for (const float x : {start, 0.f, end})
        slot.MoveSockets.emplace_back(route.AddChild("Point").At({x, stage::SeaLevel, z}).Turned(facing));
    slot.Types = ShipKinds();
    slot.MoveSpeed = 9;
    slot.DistanceToStart = 330;
    data.EnemyDatas.push_back(std::move(slot));
}

void AddAirSlot(TerrainData& data, float x, float z, float fighters)
{
    ClassEnemyData slot;
    slot.Name = "Air" + ToText(ToInt(z));
    slot.SpawnSocket = data.node.AddChild(slot.Name).At({x, stage::FlightLevel, z}).Turned({0, 180, 0});
    slot.Types = AirKinds(fighters);
    slot.MoveSpeed = -1;
    slot.DistanceToStart = 320;
    data.EnemyDatas.push_back(std::move(slot));
}

/// Bombers that cross the corridor at the plane's height, at their own speed.
void AddCrossingSlot(TerrainData& data, float z, bool fromWest)
{
    const float side = fromWest ? -1 : 1;
    const Vec3 facing(0, fromWest ? 90 : 270, 0);
    // The route lies a little under the flight level: the behaviour lifts it back.
    const float height = stage::FlightLevel - 0.5f;
    ClassEnemyData slot;
    slot.Name = "Crossing" + ToText(ToInt(z));
    slot.SpawnSocket = data.node.AddChild(slot.Name).At({side * 40, stage::FlightLevel, z}).Turned(facing);
    Node& route = data.node.AddChild(slot.Name + "Route");
    for (const float x : {side * 40, -side * 60})
        slot.MoveSockets.emplace_back(route.AddChild("Point").At({x, height, z}).Turned(facing));
    slot.Types = {Window(1, {"Bomber"})};
    slot.MoveSpeed = -1;
    slot.DistanceToStart = 340;
    data.EnemyDatas.push_back(std::move(slot));
}

/// Level land all round a spot, clear of a quay's lip or a cliff's edge: the ground's mesh runs straight between
/// points a cell apart, so near an edge it lies lower or higher than the ground's shape at the spot.
bool Standing(const models::TerrainPiece& piece, float x, float z)
{
    float low = Infinity, high = -Infinity;
    for (const float dx : {-10.f, -5.f, 0.f, 5.f, 10.f})
        for (const float dz : {-10.f, 0.f, 10.f}) {
            const float height = piece.Height({x + dx, z + dz});
            low = std::min(low, height);
            high = std::max(high, height);
        }
    return low > 0.5f && high < 8 && high - low < 1.5f;
}

/// The standing spot nearest the corridor at z.
std::optional<float> NearestStanding(const models::TerrainPiece& piece, float z)
{
    for (float x = 0; x <= 44; x += 2)
        for (const float side : {1.f, -1.f})
            if (Standing(piece, side * x, z))
                return side * x;
    return std::nullopt;
}

void AddLandSlot(TerrainData& data, const models::TerrainPiece& piece, float z)
{
    const std::optional<float> x = NearestStanding(piece, z);
    if (!x || std::abs(*x) > 36)
        return;
    ClassEnemyData slot;
    slot.Name = "Land" + ToText(ToInt(z));
    const float ground = stage::SeaLevel + piece.Height({*x, z});
    slot.SpawnSocket = data.node.AddChild(slot.Name).At({*x, ground, z}).Turned({0, 180, 0});
    slot.Types = ShoreKinds();
    slot.MoveSpeed = -1;
    slot.DistanceToStart = 300;
    data.EnemyDatas.push_back(std::move(slot));
}

/// A lorry or an armoured car that drives toward the plane along the land nearest the corridor.
void AddRoadSlot(TerrainData& data, const models::TerrainPiece& piece, float z)
{
    std::optional<float> x = NearestStanding(piece, z);
    if (!x)
        return;
    // Off the corridor's middle, so that it drives beside the guns' line rather than along it, and a little inland.
    x = *x == 0 ? 14.f : *x + (*x > 0 ? 3.f : -3.f);
    if (std::abs(*x) > 40 || !Standing(piece, *x, z))
        return;
    ClassEnemyData slot;
    slot.Name = "Road" + ToText(ToInt(z));
    const Vec3 facing(0, 180, 0);
    Node& route = data.node.AddChild(slot.Name + "Route");
    for (float along = z; along >= z - 120; along -= 20) {
        const float height = piece.Height({*x, along});
        if (along < 10 || !Standing(piece, *x, along))
            break;
        slot.MoveSockets.emplace_back(route.AddChild("Point").At({*x, stage::SeaLevel + height - 0.5f, along}));
    }
    if (slot.MoveSockets.size() < 3)
        return;
    slot.SpawnSocket =
        data.node.AddChild(slot.Name).At({*x, stage::SeaLevel + piece.Height({*x, z}), z}).Turned(facing);
    slot.Types = {Window(0, {"FuelCharger"}), Window(1.2f, {"FuelCharger", "Carrier", "Carrier"})};
    slot.MoveSpeed = -1;
    slot.DistanceToStart = 310;
    data.EnemyDatas.push_back(std::move(slot));
}

/// An armoured train that runs toward the plane along the rails.
void AddRailSlot(TerrainData& data, const models::TerrainPiece& piece)
{
    if (piece.Rail.size() < 2)
        return;
    const Vec3 near = piece.Rail.front(), far = piece.Rail.back();
    // The wagons trail some way behind the engine, and all of it keeps inside the rails.
    const float from = near.z + 30, to = far.z - 45;
    if (to - from < 100)
        return;
    ClassEnemyData slot;
    slot.Name = "Rail";
    const Vec3 facing(0, 180, 0);
    slot.SpawnSocket = data.node.AddChild(slot.Name).At({far.x, stage::SeaLevel + far.y, to}).Turned(facing);
    Node& route = data.node.AddChild("RailRoute");
    for (const float z : {to, (from + to) / 2, from})
        slot.MoveSockets.emplace_back(route.AddChild("Point").At({far.x, stage::SeaLevel + far.y - 0.5f, z}));
    // Railways come late in a raid, and so do their trains.
    slot.Types = {Window(2.5f, {"ArmouredTrain"})};
    slot.MoveSpeed = -1;
    slot.DistanceToStart = 330;
    data.EnemyDatas.push_back(std::move(slot));
}

std::vector<Ref<Node>> Sockets(Node& root, std::string_view name, std::initializer_list<Vec2> points)
{
    std::vector<Ref<Node>> sockets;
    for (const Vec2& at : points)
        sockets.emplace_back(root.AddChild(std::string(name)).At({at.x, stage::SeaLevel, at.y}));
    return sockets;
}

void AddPickups(TerrainData& data, uint32_t seed)
{
    Node& root = data.node;
    // A tank lasts about three parts, and two cans lie on every part, off the middle of the corridor on either side:
    // a plane that goes for them never runs dry, and one that keeps to the middle seldom meets one. A third may lie
    // anywhere. Where they lie changes from part to part.
    const float shift = static_cast<float>(seed * 7 % 11) - 5;
    const float side = shift < 0 ? -1.f : 1.f;
    data.AllItems = {
        {.Item = FuelPickup(),
         .Sockets = Sockets(root, "Fuel",
                            {{side * (9 + std::abs(shift)), 100}, {-side * (8 + std::abs(shift) * 0.6f), 330}})}};
    data.FuelStanceTemplates = {FuelPickup()};
    data.FuelStanceSocket = Sockets(root, "MoreFuel", {{16, 200}, {-12, 500}, {shift * 0.5f, 180}});
    data.FuelStanceChance = 0.7f;
    data.ArmorStanceTemplates = {RepairPickup()};
    data.ArmorStanceSockets = Sockets(root, "Repair", {{14, 220}, {-14, 440}});
    data.ArmorStanceChance = 0.2f;
    data.AmmoStanceTemplates = {AmmoPickup()};
    data.AmmoStanceSockets = Sockets(root, "Ammo", {{-8, 350}, {8, 160}});
    data.AmmoStanceChance = 0.25f;
    data.LifeTemplate = LifePickup();
    data.LifeStanceSockets = Sockets(root, "Life", {{0, 260}});
    data.LifeChance = Curve::Linear({{0, 0.03f}, {5, 0.12f}, {15, 0.2f}});
    for (const TemplateRef& booster : BoosterPickups())
        if (booster)
            data.Boosters.push_back({booster, 1});
    data.BoosterItemSockets = Sockets(root, "Booster", {{-6, 340}, {6, 460}});
    // A booster every few pieces from the start: they are what makes a raid differ from the last.
    data.BoosterChance = Curve::Linear({{0, 0.2f}, {3, 0.3f}, {10, 0.4f}});
}

/// The ground with what the rules need of it: colliders for wrecks and the plane, and the water's.
void AddGround(Node& root, const models::TerrainPiece& piece)
{
    Node& ground = root.AddChild("Ground").At({0, stage::SeaLevel, 0});
    Node& look = models::AddTerrain(ground, piece);
    if (piece.Land) {
        look.Layer = stage::layer::Terrain;
        look.Tag = "Terrain";
        look.Add<MeshCollider>(piece.Land);
    }
    Node& water = root.AddChild("Water").At({0, stage::SeaLevel, 0});
    water.Layer = stage::layer::Water;
    water.Tag = "Terrain";
    water.Add<BoxCollider>(Vec3(2 * stage::WidestSeenX, 1, Length), Vec3(0, -0.5f, Length / 2));
}

void BuildPart(Node& root, const PartPlan& plan, const models::TerrainPiece& piece)
{
    TerrainData& data = root.Add<TerrainData>();
    data.PartLength = Length;
    data.MinDifficulty = plan.MinDifficulty;
    data.InType = JointName(plan.Terrain.In);
    data.OutType = JointName(plan.Terrain.Out);
    data.NextTerrainSocket = root.AddChild("Next").At({0, 0, Length});
    AddGround(root, piece);
    AddPickups(data, plan.Terrain.Seed);
    if (!plan.Enemies) {
        // A quiet start, with fuel on the way for a plane that sets out with its tanks part full.
        data.EnemySpawnCount = 0;
        return;
    }
    // Three at the start of a raid, six by the time the difficulty reaches 1: a part takes longer to fly over than
    // the eye sees ahead, so that one or two are in sight at any time.
    data.EnemyCountByDifficulty = Curve::Linear({{0, 3.2f}, {0.5f, 4.4f}, {1, 6.2f}});
    bool fromWest = plan.Terrain.Seed % 2 == 0;
    for (const float z : {170.f, 330.f, 490.f})
        AddShipSlot(data, piece, z, fromWest = !fromWest);
    // Well clear of where the cans lie, so that a plane that goes for one is not rammed on the way.
    AddAirSlot(data, -14, 250, 0.4f);
    AddAirSlot(data, 13, 420, 0.2f);
    AddCrossingSlot(data, 540, fromWest);
    // Wherever there is shore near enough to the corridor.
    for (const float z : {140.f, 300.f, 460.f})
        AddLandSlot(data, piece, z);
    AddRoadSlot(data, piece, 380);
    AddRailSlot(data, piece);
}

/// Each part template keeps its ground, which never changes, for every instance.
const Template& Part(std::string name, PartPlan plan)
{
    static std::vector<std::unique_ptr<Template>> made;
    const auto piece = std::make_shared<models::TerrainPiece>(models::MakeTerrain(plan.Terrain));
    return *made.emplace_back(
        std::make_unique<Template>(std::move(name), [plan, piece](Node& root) { BuildPart(root, plan, *piece); }));
}

struct Catalogue {
    const Template& Start = Part("StartingSea", {{Scenery::OpenSea, Joint::Sea, Joint::Sea, 11}, 0, false});
    // Out at sea
    const Template& OpenSea = Part("OpenSea", {{Scenery::OpenSea, Joint::Sea, Joint::Sea, 3}});
    const Template& Islands = Part("Islands", {{Scenery::Islands, Joint::Sea, Joint::Sea, 5}});
    const Template& Straits = Part("Straits", {{Scenery::Islands, Joint::Sea, Joint::Sea, 23}, 1.5f});
    // Along a coast to the west
    const Template& ShoreIn = Part("ShoreIn", {{Scenery::Shore, Joint::Sea, Joint::WestCoast, 7}, 0.3f});
    const Template& Harbour = Part("Harbour", {{Scenery::Harbour, Joint::WestCoast, Joint::WestCoast, 9}});
    const Template& Farmland = Part("Farmland", {{Scenery::Farmland, Joint::WestCoast, Joint::WestCoast, 13}});
    const Template& ShoreOut = Part("ShoreOut", {{Scenery::Shore, Joint::WestCoast, Joint::Sea, 17}});
    // And to the east
    const Template& EastShoreIn = Part("EastShoreIn", {{Scenery::Shore, Joint::Sea, Joint::EastCoast, 19}, 0.8f});
    const Template& EastHarbour = Part("EastHarbour", {{Scenery::Harbour, Joint::EastCoast, Joint::EastCoast, 29}});
    const Template& EastVillage = Part("EastVillage", {{Scenery::Village, Joint::EastCoast, Joint::EastCoast, 31}});
    const Template& EastShoreOut = Part("EastShoreOut", {{Scenery::Shore, Joint::EastCoast, Joint::Sea, 37}});
    // Inland, over fields and the railway, and back to a coast
    const Template& Landfall = Part("Landfall", {{Scenery::Farmland, Joint::WestCoast, Joint::Land, 41}, 1.5f});
    const Template& Fields = Part("Fields", {{Scenery::Farmland, Joint::Land, Joint::Land, 43}});
    const Template& Village = Part("Village", {{Scenery::Village, Joint::Land, Joint::Land, 47}});
    const Template& RailwayIn = Part("RailwayIn", {{Scenery::Railway, Joint::Land, Joint::Railway, 53}, 2.5f});
    const Template& Railway = Part("Railway", {{Scenery::Railway, Joint::Railway, Joint::Railway, 59}});
    const Template& RailwayOut = Part("RailwayOut", {{Scenery::Railway, Joint::Railway, Joint::Land, 61}});
    const Template& WestCoastAgain = Part("WestCoastAgain", {{Scenery::Farmland, Joint::Land, Joint::WestCoast, 67}});
    const Template& EastCoastAgain = Part("EastCoastAgain", {{Scenery::Village, Joint::Land, Joint::EastCoast, 71}});

    std::vector<const Template*> All() const
    {
        return {&OpenSea,     &Islands,     &Straits,     &ShoreIn,        &Harbour,       &Farmland, &ShoreOut,
                &EastShoreIn, &EastHarbour, &EastVillage, &EastShoreOut,   &Landfall,      &Fields,   &Village,
                &RailwayIn,   &Railway,     &RailwayOut,  &WestCoastAgain, &EastCoastAgain};
    }
};

const Catalogue& Parts()
{
    static const Catalogue catalogue;
    return catalogue;
}

} // namespace

const Template& StartingSea()
{
    return Parts().Start;
}

std::vector<PartData> TerrainCatalogue()
{
    const Catalogue& parts = Parts();
    return {
        {"Sea",
         {{parts.OpenSea, 4}, {parts.Islands, 3}, {parts.Straits, 2}, {parts.ShoreIn, 3}, {parts.EastShoreIn, 2}}},
        {"WestCoast", {{parts.Harbour, 3}, {parts.Farmland, 2}, {parts.ShoreOut, 2}, {parts.Landfall, 2}}},
        {"EastCoast", {{parts.EastHarbour, 3}, {parts.EastVillage, 2}, {parts.EastShoreOut, 2}}},
        {"Land",
         {{parts.Fields, 2},
          {parts.Village, 2},
          {parts.RailwayIn, 3},
          {parts.WestCoastAgain, 2},
          {parts.EastCoastAgain, 2}}},
        {"Railway", {{parts.Railway, 1}, {parts.RailwayOut, 2}}},
    };
}

void AddTerrainPools(PoolManager& pool)
{
    const Catalogue& parts = Parts();
    AddRow(pool, parts.Start, 2);
    for (const Template* part : parts.All())
        AddRow(pool, *part, 5);
}

} // namespace larkwing::content::world
