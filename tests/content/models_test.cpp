/*
 * Builds the game's models, terrain, sounds and effects from code and checks what can be measured:
 * triangle counts, closed surfaces, named fittings, matching joints, clip lengths and the lifetime
 * of particles. Triangles and OpenEdges do the measuring on meshes, and the EnemyKinds table says
 * what each enemy must have. The last test checks no values; it arranges the same models in scenes
 * and saves pictures, and it is skipped unless GalleryFolder finds a folder. Its scenes are
 * destroyed after each shot, because the next one is made under the same name.
 */
#include "support/fixtures.h"

#include "content/effects/effects.h"
#include "content/effects/sounds.h"
#include "content/kit/palette.h"
#include "content/models/enemies.h"
#include "content/models/ordnance.h"
#include "content/models/pickups.h"
#include "content/models/planes.h"
#include "content/models/scenery.h"
#include "content/models/terrain.h"
#include "content/raid/camera.h"
#include "content/raid/stage.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/scene/scenes.h"
#include "foundations/pool/spawnable_object.h"

namespace larkwing {
namespace {

using ModelsTest = EngineTest;
using AddEnemy = models::EnemyLook (*)(Node&);

// One row of expectations for an enemy. The defaults describe a kind that is no ship and has
// neither propellers nor separate parts, so a row spells out only what differs.
struct EnemyKind {
    const char* Name;
    AddEnemy Add;
    bool Ship = false;
    size_t Propellers = 0;
    size_t Parts = 0;
};

// The order is part of the contract, because the gallery picks kinds by index: 0 to 4 in the air,
// 5 to 8 at sea, 9 to 14 on land and 15 alone. A row put in the middle would move the later ones
// into the wrong picture.
constexpr EnemyKind EnemyKinds[] = {
    {"Balloon", models::AddBalloon},
    {"Zeppelin", models::AddZeppelin, false, 2},
    {"Fighter", models::AddFighter, false, 1},
    {"Bomber", models::AddBomber, false, 2},
    {"StormPlane", models::AddStormPlane, false, 1},
    {"Boat", models::AddBoat, true},
    {"Minelayer", models::AddMinelayer, true},
    {"Gunboat", models::AddGunboat, true},
    {"Dreadnought", models::AddDreadnought, true},
    {"FirePoint", models::AddFirePoint},
    {"Artillery", models::AddArtillery},
    {"Carrier", models::AddCarrier},
    {"Tank", models::AddTank},
    {"ArmouredTrain", models::AddArmouredTrain},
    {"FuelCharger", models::AddFuelCharger},
    {"AirCastle", models::AddAirCastle, false, 4, 8},
};

/// The triangles of the meshes at or under the node, counting a mesh that repeats once: a model's budget is
/// what it costs to hold, and instancing draws the repeats.
int Triangles(Node& node, std::set<const Mesh*>& seen)
{
    int count = 0;
    // Inserting the mesh and testing for novelty are one step. Two nodes that share a mesh of 40
    // triangles add 40, not 80, while equal meshes built separately count twice, since they are
    // told apart by address.
    if (auto renderer = node.Get<MeshRenderer>(); renderer && seen.insert(renderer->Model.get()).second)
        count += static_cast<int>(renderer->Model->Indices().size() / 3);
    // The same set goes down the whole tree, so a mesh repeated in another branch is recognised as
    // well.
    for (Node& child : node.Children())
        count += Triangles(child, seen);
    return count;
}

// Starts with an empty set, so one model's count does not depend on the models measured before it.
int Triangles(Node& node)
{
    std::set<const Mesh*> seen;
    return Triangles(node, seen);
}

/// Edges of triangles that no other triangle runs back along: where a solid is open and shows its inside.
int OpenEdges(const Mesh& mesh)
{
    // Corners are matched by position, rounded to thousandths, and not by index. A mesh may hold
    // several vertices at one point, for instance to give each face its own normal, and by index
    // such a seam would look open. A coordinate of 0.2504 becomes 250.
    const auto key = [&](uint32_t index) {
        const Vec3 p = mesh.Vertices()[index].Position;
        return std::tuple(std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000));
    };
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
    const auto& indices = mesh.Indices();
    for (size_t i = 0; i < indices.size(); i += 3)
        for (int corner = 0; corner < 3; ++corner) {
            const auto from = key(indices[i + corner]);
            const auto to = key(indices[i + (corner + 1) % 3]);
            // An edge counts up in its own direction and down in the reverse. Two neighbours wound
            // alike run along their shared edge in opposite directions, so both entries return to
            // zero; a lone triangle keeps three entries at one.
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    int open = 0;
    // An unmatched edge leaves one in its own direction and minus one in the reverse, so only the
    // positive side is added up, or the two would cancel.
    for (const auto& [edge, balance] : edges)
        open += balance > 0 ? balance : 0;
    return open;
}

/// Screenshots for looking at, written only when LARKWING_GALLERY names a folder.
std::optional<std::filesystem::path> GalleryFolder()
{
    const char* folder = std::getenv("LARKWING_GALLERY");
    if (!folder)
        return std::nullopt;
    // Missing parent folders are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder);
}

TEST_F(ModelsTest, EveryEnemyBuildsWithinItsBudgetAndShowsWhatItsRulesTurn)
{
    // A disc is open along its rim. If the count were zero here, the zeros expected below would
    // prove nothing.
    ASSERT_GT(OpenEdges(*Shape::Disc(1).Build()), 0) << "the check must see an open surface";
    for (const EnemyKind& kind : EnemyKinds) {
        SCOPED_TRACE(kind.Name);
        Node& holder = Scenes::CreateNode("Holder");
        const models::EnemyLook look = kind.Add(holder);
        ASSERT_TRUE(look.Body);
        // Turrets are within the body, so their triangles count towards the same budget.
        const int triangles = Triangles(*look.Body);
        EXPECT_GE(triangles, 150);
        EXPECT_LE(triangles, 1500);
        // The product is zero as soon as one side is, so a flat extent fails.
        EXPECT_GT(look.Extent.x * look.Extent.y * look.Extent.z, 0);
        for (const Ref<Node>& turret : look.Turrets)
            EXPECT_TRUE(turret && turret->IsWithin(*look.Body));
        EXPECT_GE(look.Muzzles.size(), look.Turrets.size());
        // Seen from any side, a solid must not open onto its inside.
        EXPECT_EQ(OpenEdges(*look.Body->Get<MeshRenderer>()->Model), 0);
        // A turret has a mesh of its own, which the check of the body's mesh does not cover.
        for (const Ref<Node>& turret : look.Turrets)
            EXPECT_EQ(OpenEdges(*turret->Get<MeshRenderer>()->Model), 0);
        // Works both ways: a ship must have a wake, and any other kind must have none.
        EXPECT_EQ(bool(look.Wake), kind.Ship);
        EXPECT_EQ(look.Propellers.size(), kind.Propellers);
        EXPECT_EQ(look.Parts.size(), kind.Parts);
        for (const Ref<Node>& part : look.Parts)
            EXPECT_TRUE(part && part->Get<MeshRenderer>()) << "a part that breaks off needs a mesh of its own";
    }
}

TEST_F(ModelsTest, EveryPlaneBuildsWithinItsBudgetWithATurningPropellerAndItsFittings)
{
    std::set<std::string> names;
    for (const Template* plane : models::PlayerPlanes()) {
        SCOPED_TRACE(plane->Name());
        names.insert(plane->Name());
        Node& shown = plane->Instantiate();
        EXPECT_EQ(OpenEdges(*shown.Get<MeshRenderer>()->Model), 0);
        const int triangles = Triangles(shown);
        EXPECT_GE(triangles, 150);
        EXPECT_LE(triangles, 1500);
        for (const char* fitting : {"GunLeft", "GunRight", "PylonLeft", "PylonRight", "Belly"})
            EXPECT_TRUE(shown.Find(fitting)) << fitting;
        const Ref<Node> blades = shown.Find("Propeller/Blades");
        ASSERT_TRUE(blades);
        // Taken as a copy before stepping, so that it still holds the old rotation when the two
        // are compared.
        const Quat before = blades->LocalRotation();
        game->Step(2);
        EXPECT_NE(blades->LocalRotation(), before);
        // Removed at once, so the next plane is stepped without this one beside it.
        shown.DestroyNow();
    }
    // The set drops duplicates, so five entries mean five different names and not just five
    // templates.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_TRUE(names.contains("Nakajima"));
}

TEST_F(ModelsTest, EachEmblemHasItsOwnShapeAndItsHaloItsColour)
{
    // Shapes are told apart by the address of their mesh. The emblems stay in the scene while the
    // loop runs, so their meshes live on and no address can be used twice.
    std::set<const Mesh*> shapes;
    for (int i = 0; i < 6; ++i) {
        const auto emblem = static_cast<models::Emblem>(i);
        Node& shown = models::AddEmblem(Scenes::CreateNode("Pickup"), emblem);
        const auto shape = shown.Find("Tilt/Spin")->Get<MeshRenderer>();
        ASSERT_TRUE(shape);
        shapes.insert(shape->Model.get());
        EXPECT_GE(Triangles(shown), 20);
        // Both colours pass through the same conversion, so they are compared in the same form
        // instead of as raw floats.
        EXPECT_EQ(Color32::From(shown.Find("Tilt/Halo")->Get<MeshRenderer>()->SharedMaterial()->Tint),
                  Color32::From(models::EmblemColor(emblem)));
    }
    EXPECT_EQ(shapes.size(), 6u);
}

TEST_F(ModelsTest, TerrainPiecesMeetTheirJointsAndKeepTheCorridorClear)
{
    using models::Joint;
    using models::Scenery;
    // Each row is built and checked alone, so the joint one row ends with need not be the one the
    // next begins with.
    const models::TerrainPlan plans[] = {
        {Scenery::OpenSea, Joint::Sea, Joint::Sea, 1},
        {Scenery::Islands, Joint::Sea, Joint::Sea, 2},
        {Scenery::Shore, Joint::Sea, Joint::WestCoast, 3},
        {Scenery::Shore, Joint::EastCoast, Joint::Land, 4},
        {Scenery::Harbour, Joint::WestCoast, Joint::WestCoast, 5},
        {Scenery::Farmland, Joint::Land, Joint::Land, 6},
        {Scenery::Railway, Joint::Land, Joint::Railway, 7},
        {Scenery::Village, Joint::Railway, Joint::Land, 8},
    };
    for (const models::TerrainPlan& plan : plans) {
        // Packs kind and seed into one number for the failure message: kind 2 with seed 3 reads
        // 203. This stays clear as long as the seeds are below 100.
        SCOPED_TRACE(static_cast<int>(plan.Kind) * 100 + static_cast<int>(plan.Seed));
        const models::TerrainPiece piece = models::MakeTerrain(plan);
        // Both ends are held to the height their joint prescribes, so two pieces that share a
        // joint meet without a step. The stride of 7.5 is exact in binary, so the last sample
        // falls on 150 itself.
        for (float x = -150; x <= 150; x += 7.5f) {
            EXPECT_NEAR(piece.Height({x, 0}), models::JointHeight(plan.In, x), 0.001f) << x;
            EXPECT_NEAR(piece.Height({x, plan.Length}), models::JointHeight(plan.Out, x), 0.001f) << x;
        }
        // Samples the corridor every 10 along and every 4 across. Heights are relative to the sea,
        // so its level is added before they are compared with the ceiling. The assertion stops at
        // the first high spot instead of reporting a whole hillside.
        for (float z = 0; z <= plan.Length; z += 10)
            for (float x = -stage::CorridorHalfWidth; x <= stage::CorridorHalfWidth; x += 4)
                ASSERT_LT(piece.Height({x, z}) + stage::SeaLevel, stage::HighestGround) << x << ", " << z;
        // Open sea must have no land at all, and any other kind must have some.
        EXPECT_EQ(piece.Land == nullptr, plan.Kind == Scenery::OpenSea);
        EXPECT_TRUE(piece.Props);
    }
}

TEST_F(ModelsTest, RailsRunOnTheirEmbankmentAndEndWhereTheJointHasNone)
{
    using models::Joint;
    const models::TerrainPiece through =
        models::MakeTerrain({models::Scenery::Railway, Joint::Railway, Joint::Railway});
    // The two points are the ends of the track; the lines below read them as front and back.
    ASSERT_EQ(through.Rail.size(), 2u);
    EXPECT_EQ(through.Rail.front().z, 0);
    EXPECT_EQ(through.Rail.back().z, through.Plan.Length);
    // The ground may lie between 0.5 and 1.1 below the top of the rail, so the track neither sinks
    // in nor floats.
    for (float z = 0; z <= through.Plan.Length; z += 25)
        EXPECT_NEAR(through.Height({models::RailX, z}), models::RailTop - 0.8f, 0.3f) << z;

    const models::TerrainPiece ending = models::MakeTerrain({models::Scenery::Railway, Joint::Land, Joint::Railway});
    ASSERT_EQ(ending.Rail.size(), 2u);
    // The joint at the near end has no railway, so the track has to begin inside the piece, while
    // the far end still reaches the edge.
    EXPECT_GT(ending.Rail.front().z, 0);
    EXPECT_EQ(ending.Rail.back().z, ending.Plan.Length);
    EXPECT_TRUE(models::MakeTerrain({models::Scenery::Farmland, Joint::Land, Joint::Land}).Rail.empty());
}

TEST_F(ModelsTest, EverySoundIsThereWithItsVariants)
{
    const std::pair<std::string_view, size_t> sounds[] = {
        {sounds::Engine, 1}, {sounds::EngineEnemy, 1}, {sounds::Gun, 3},        {sounds::EnemyGun, 3},
        {sounds::Cannon, 2}, {sounds::Rocket, 2},      {sounds::BombDrop, 2},   {sounds::Torpedo, 1},
        {sounds::Hit, 3},    {sounds::PlayerHit, 2},   {sounds::Explosion, 3},  {sounds::BigExplosion, 2},
        {sounds::Splash, 2}, {sounds::Pickup, 2},      {sounds::PickupLife, 1}, {sounds::Coin, 2},
        {sounds::Alarm, 1},  {sounds::LowFuel, 1},     {sounds::Button, 2},     {sounds::Booster, 1},
    };
    // The count must match exactly, so a missing variant and a stray extra one both fail.
    for (const auto& [name, variants] : sounds) {
        SCOPED_TRACE(name);
        const auto clips = AudioClip::LoadVariants(std::string(name));
        EXPECT_EQ(clips.size(), variants);
        for (const AudioClipPtr& clip : clips) {
            EXPECT_GT(clip->Length(), 0.05f);
            EXPECT_LT(clip->Length(), 4);
        }
    }
    // The engines loop, so they must be whole cycles long.
    EXPECT_FLOAT_EQ(AudioClip::Load(std::string(sounds::Engine))->Length(), 1);
    EXPECT_FLOAT_EQ(AudioClip::Load(std::string(sounds::EngineEnemy))->Length(), 1);
}

// The first check compares addresses: asking twice for one colour must give back the same template
// and not build a second.
TEST_F(ModelsTest, EachPickupColourHasAFlashOfItsOwnUnderItsOwnName)
{
    // A pool finds its templates by name, so two colours under one name would show each other's flash.
    EXPECT_EQ(&effects::PickupFlash(palette::Fuel), &effects::PickupFlash(palette::Fuel));
    EXPECT_NE(effects::PickupFlash(palette::Fuel).Name(), effects::PickupFlash(palette::Life).Name());
}

TEST_F(ModelsTest, EachPlayedOnceEffectOutlivesItsParticlesAndThenStops)
{
    const Template* const played[] = {&effects::MuzzleFlash(),
                                      &effects::EnemyMuzzleFlash(),
                                      &effects::HitSpark(),
                                      &effects::Explosion(),
                                      &effects::BigExplosion(),
                                      &effects::Splash(),
                                      &effects::PickupFlash(palette::Fuel)};
    for (const Template* effect : played) {
        SCOPED_TRACE(effect->Name());
        Node& shown = effect->Instantiate();
        const auto spawnable = shown.Get<SpawnableObject>();
        ASSERT_TRUE(spawnable);
        ASSERT_FALSE(spawnable->ps.empty());
        float longest = 0;
        for (const Ref<ParticleSystem>& system : spawnable->ps) {
            const ParticleStyle& style = system->Style;
            // A system without end would make the sum below infinite, so it is ruled out first.
            ASSERT_LT(style.Duration, Infinity) << system->node.Name << " would never stop";
            // The latest moment a particle can still be alive is when the last one is born at the
            // end of emission and gets the longest life. With a delay of 0.1, a duration of 0.5
            // and a life of up to 1.2 that is 1.8, so DespawnAfter must lie between 1.8 and 2.8.
            longest = std::max(longest, style.Delay + style.Duration + style.Lifetime.Max);
        }
        // Cut short, the smoke of a kill would vanish in mid-air; kept long, the pool would run dry.
        EXPECT_GE(spawnable->DespawnAfter, longest);
        EXPECT_LE(spawnable->DespawnAfter, longest + 1);

        // The extra tenth of a second carries the clock past the computed end, so a particle that
        // is left means the sum was too short.
        game->StepSeconds(longest + 0.1f);
        for (const Ref<ParticleSystem>& system : spawnable->ps)
            EXPECT_TRUE(system->Particles().empty()) << system->node.Name;
        shown.DestroyNow();
    }
}

/// A world under the raid's own camera, with the player's plane where it flies.
Node& RaidView()
{
    // Callers get the world back, not this node, and find it again by its name to destroy it, so
    // the name must match theirs.
    Node& scene = Scenes::CreateNode("Gallery");
    scene.AddChild("Light").Add<Lighting>();
    content::AddRaidCamera(scene);
    // The world sits at sea level, so heights inside it count from the water. Things placed in it
    // at flight level must subtract the sea level, while the plane below hangs on the scene and
    // uses the flight level as it is.
    Node& world = scene.AddChild("World").At({0, stage::SeaLevel, 0});
    models::AddSea(world);
    models::Nakajima().Instantiate(scene).SetLocalPosition({0, stage::FlightLevel, stage::PlaneZ});
    return world;
}

void Shoot(Rig& game, const std::filesystem::path& folder, const std::string& name)
{
    game.Draw(3);
    // The name becomes the file's name, so two views with the same name would leave only the later
    // picture.
    game.Shoot().SavePng(folder / (name + ".png"));
}

TEST_F(ModelsTest, GalleryFromTheRaidCameraAndUpClose)
{
    const auto folder = GalleryFolder();
    // Without a folder the test ends here, so an ordinary run builds none of the scenes below.
    if (!folder)
        GTEST_SKIP() << "LARKWING_GALLERY names no folder";
    game->Step();

    // Each kind in its element, in rows as a raid would bring them.
    const std::pair<const char*, std::vector<int>> views[] = {{"raid_air", {0, 1, 2, 3, 4}},
                                                              {"raid_sea", {5, 6, 7, 8}},
                                                              {"raid_land", {9, 10, 11, 12, 13, 14}},
                                                              {"raid_boss", {15}}};
    for (const auto& [name, kinds] : views) {
        Node& world = RaidView();
        // The first index decides the setting for the whole view, so a view must not mix kinds of
        // different elements. Neither flag set means the sea, at height zero.
        const bool air = kinds.front() < 5 || kinds.front() == 15;
        const bool land = kinds.front() >= 9 && kinds.front() < 15;
        const models::TerrainPiece farmland =
            models::MakeTerrain({models::Scenery::Farmland, models::Joint::Land, models::Joint::Land, 3});
        // The ground is made for each view but added only for those on land.
        if (land)
            models::AddTerrain(world, farmland).SetLocalPosition({0, 0, -200});
        for (size_t i = 0; i < kinds.size(); ++i) {
            // Three to a row, 34 apart, with rows 70 apart starting at 10: the fifth kind, i = 4,
            // stands at x 0 and z 80.
            const Vec2 at{(static_cast<float>(i % 3) - 1) * 34, static_cast<float>(i / 3) * 70 + 10};
            // The farmland was moved back by 200, so a spot at z 10 stands over the piece's own z
            // 210, and the height has to be asked there.
            const float height = air    ? stage::FlightLevel - stage::SeaLevel
                                 : land ? farmland.Height(at + Vec2(0, 200))
                                        : 0;
            Node& spot = world.AddChild("Spot").At({at.x, height, at.y});
            spot.Turned({0, 180, 0});
            EnemyKinds[kinds[i]].Add(spot);
        }
        Shoot(*game, *folder, name);
        // Has to go before the next view: both scenes would otherwise be in the picture, and the
        // lookup by name could find the old one.
        Scenes::FindByName("Gallery")->DestroyNow();
    }

    {
        Node& world = RaidView();
        const float air = stage::FlightLevel - stage::SeaLevel;
        // The clouds are added to the scene and not to the world, so they are not shifted by the
        // sea level.
        effects::AddCloudLayer(*world.Parent());
        effects::Explosion().Instantiate(world).SetLocalPosition({-22, air, 40});
        effects::BigExplosion().Instantiate(world).SetLocalPosition({22, 0, 90});
        effects::Splash().Instantiate(world).SetLocalPosition({-10, 0, -20});
        Node& wreck = world.AddChild("Wreck").At({-25, 0, 130});
        models::AddGunboat(wreck);
        effects::AddBurningWreck(wreck, 2);
        effects::AddSmokeTrail(world.AddChild("Trail").At({14, air, 10}));
        for (int i = 0; i < 4; ++i) {
            // The rounds alternate between x -1 and 1, at z -40, -31, -22 and -13.
            effects::AddPlayerTracer(world.AddChild("Round").At(
                {static_cast<float>(i % 2) * 2 - 1, air, -40.f + static_cast<float>(i) * 9}));
            effects::AddEnemyTracer(
                world.AddChild("Enemy round").At({6 + static_cast<float>(i) * 3, air, static_cast<float>(i) * 12}))
                .Turned({0, 180, 0});
        }
        // Time has to pass before the shot, so that the bursts and trails have particles to show.
        game->StepSeconds(0.3f);
        Shoot(*game, *folder, "raid_effects");
        Scenes::FindByName("Gallery")->DestroyNow();
    }

    {
        Node& world = RaidView();
        // Starts at the second plane, as RaidView has already placed one. The others fly in pairs:
        // 1 and 2 at x 16 and -16, 22 ahead, then 3 and 4 at 44, because (i + 1) / 2 is a
        // whole-number division.
        for (size_t i = 1; i < models::PlayerPlanes().size(); ++i)
            models::PlayerPlanes()[i]
                ->Instantiate(*world.Parent())
                .SetLocalPosition({(static_cast<float>(i % 2) * 2 - 1) * 16, stage::FlightLevel,
                                   stage::PlaneZ + static_cast<float>((i + 1) / 2) * 22});
        Shoot(*game, *folder, "raid_planes");
        Scenes::FindByName("Gallery")->DestroyNow();
    }

    {
        Node& world = RaidView();
        const float air = stage::FlightLevel - stage::SeaLevel;
        // Two rows of three: x is -14, 0 and 14, and z is 10 for the first row and 28 for the
        // second.
        for (int i = 0; i < 6; ++i)
            models::AddEmblem(world.AddChild("Pickup").At(
                                  {static_cast<float>(i % 3 - 1) * 14, air, 10.f + static_cast<float>(i / 3) * 18}),
                              static_cast<models::Emblem>(i));
        for (int i = 0; i < 3; ++i)
            models::AddSeaMine(world.AddChild("Mine").At({-20 + static_cast<float>(i) * 20, 0, 60}));
        effects::AddEnemyTracer(world.AddChild("Enemy round").At({20, air, -10})).Turned({0, 180, 0});
        effects::AddPlayerTracer(world.AddChild("Round").At({0, air, -30}));
        game->StepSeconds(0.2f);
        Shoot(*game, *folder, "raid_pickups");
        Scenes::FindByName("Gallery")->DestroyNow();
    }

    {
        // This scene is built by hand without the raid camera, so it needs a light and an eye of
        // its own.
        Node& scene = Scenes::CreateNode("Gallery");
        scene.AddChild("Light").Add<Lighting>();
        for (int i = 0; i < 6; ++i)
            models::AddEmblem(
                scene.AddChild("Pickup").At({static_cast<float>(i % 2) * 8 - 4, 0, static_cast<float>(i / 2) * 8 - 8}),
                static_cast<models::Emblem>(i));
        models::AddSeaMine(scene.AddChild("Mine").At({0, 0, 14}));
        Node& eye = scene.AddChild("Eye").At({0, 30, -30});
        eye.LookAt({0, 0, 2});
        eye.Add<Camera>().Far = 800;
        game->StepSeconds(0.3f);
        Shoot(*game, *folder, "near_pickups");
        scene.DestroyNow();
    }

    using models::Joint;
    using models::Scenery;
    // Each stretch is a list, so several pieces can be laid end to end. The joint at the end of
    // one must then be the one the next begins with, or a step shows between them.
    const std::pair<const char*, std::vector<models::TerrainPlan>> stretches[] = {
        {"terrain_shore", {{Scenery::Shore, Joint::Sea, Joint::WestCoast, 2}}},
        {"terrain_harbour", {{Scenery::Harbour, Joint::WestCoast, Joint::WestCoast, 3}}},
        {"terrain_landfall", {{Scenery::Shore, Joint::WestCoast, Joint::Land, 4}}},
        {"terrain_village", {{Scenery::Village, Joint::Land, Joint::Land, 5}}},
        {"terrain_railway", {{Scenery::Railway, Joint::Land, Joint::Railway, 6}}},
        {"terrain_farmland", {{Scenery::Farmland, Joint::Railway, Joint::Land, 7}}},
        {"terrain_islands", {{Scenery::Islands, Joint::Sea, Joint::Sea, 8}}},
        {"terrain_east", {{Scenery::Shore, Joint::Land, Joint::EastCoast, 9}}},
    };
    for (const auto& [name, plans] : stretches) {
        Node& world = RaidView();
        float z = -200;
        for (const models::TerrainPlan& plan : plans) {
            models::AddTerrain(world, models::MakeTerrain(plan)).SetLocalPosition({0, 0, z});
            // The next piece starts where this one ends.
            z += plan.Length;
        }
        // The name is turned into a string because comparing two character pointers would compare
        // addresses and not text. The train stands on the rail by the same constants the rail test
        // uses.
        if (std::string(name) == "terrain_railway")
            models::AddArmouredTrain(
                world.AddChild("Train").At({models::RailX, models::RailTop, 120}).Turned({0, 180, 0}));
        Shoot(*game, *folder, name);
        Scenes::FindByName("Gallery")->DestroyNow();
    }

    {
        Node& world = RaidView();
        // Replaces the whole atmosphere, so fields not named here take their defaults and not the
        // values the light had before. Designated initialisers must keep the order in which the
        // fields are declared.
        Scenes::FindByName("Gallery")->Find("Light")->Get<Lighting>()->Air = Atmosphere{
            .SunDirection = {0.2f, -0.9f, 0.3f},
            .Sun{0.12f, 0.14f, 0.24f},
            .SkyLight{0.16f, 0.2f, 0.34f},
            .GroundLight{0.08f, 0.09f, 0.14f},
            .Haze = Color::Hex(0x13233A),
            .Zenith = Color::Hex(0x07101E),
        };
        for (const float x : {-30.f, 28.f}) {
            Node& post = world.AddChild("Post").At({x, 0, 60});
            models::AddBoat(post).Body->Turned({0, 180, 0});
            Node& lamp = post.AddChild("Lamp").At({0, 4, 0});
            // The sideways part has the opposite sign to the post's place, so both beams lean
            // inwards: 0.6 for the post at -30 and -0.56 for the one at 28.
            lamp.LookAt(lamp.Position() + Vec3(-x * 0.02f, 0.55f, -1));
            effects::AddSearchlightBeam(lamp, 40, 7);
        }
        const float air = stage::FlightLevel - stage::SeaLevel;
        models::AddRocket(world.AddChild("Rocket").At({-6, air, -20}));
        models::AddBomb(world.AddChild("Bomb").At({0, air - 4, -30}));
        models::AddTorpedo(world.AddChild("Torpedo").At({6, -0.2f, -15}));
        Shoot(*game, *folder, "raid_night");
        Scenes::FindByName("Gallery")->DestroyNow();
    }

    // Each plane gets a scene to itself, seen from a fixed point close by, and a picture named
    // after its template.
    for (const Template* plane : models::PlayerPlanes()) {
        Node& scene = Scenes::CreateNode("Gallery");
        scene.AddChild("Light").Add<Lighting>();
        plane->Instantiate(scene);
        Node& eye = scene.AddChild("Eye").At({11, 8, 10});
        eye.LookAt({});
        eye.Add<Camera>().Far = 800;
        Shoot(*game, *folder, "near_" + plane->Name());
        scene.DestroyNow();
    }

    for (const EnemyKind& kind : EnemyKinds) {
        Node& scene = Scenes::CreateNode("Gallery");
        scene.AddChild("Light").Add<Lighting>();
        const models::EnemyLook look = kind.Add(scene);
        // The eye backs off in proportion to the model, so a small boat and a large airship fill
        // the picture alike. An extent of length 5 gives a reach of 12 and puts the eye at 9.6,
        // 6.6, 8.4.
        const float reach = Length(look.Extent) * 2.4f;
        Node& eye = scene.AddChild("Eye").At(Vec3(reach * 0.8f, reach * 0.55f, reach * 0.7f));
        eye.LookAt({});
        eye.Add<Camera>().Far = 800;
        Shoot(*game, *folder, std::string("near_") + kind.Name);
        scene.DestroyNow();
    }
}

} // namespace
} // namespace larkwing
