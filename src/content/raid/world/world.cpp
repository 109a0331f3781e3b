#include "content/raid/world/world.h"

#include "content/models/scenery.h"
#include "content/raid/stage.h"
#include "content/raid/world/enemies.h"
#include "content/raid/world/raid_link.h"
#include "content/raid/world/terrain_parts.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/pickups.h"
#include "raid/world/enemy_generator.h"
#include "raid/world/terrain/part_mover.h"

namespace larkwing::content {
namespace {

/// Goes by with the ground, and back to the pool once it is past.
class GroundMark final : public SpawnableObject {
    void Update() override
    {
        SpawnableObject::Update();
        if (IRaidDriver::Current)
            node.Translate({0, 0, -IRaidDriver::Current->GetSpeed() * GameDelta()});
    }
};

/// A pickup floats at the water's level; over land it would lie buried, so this sets it on whatever is under it,
/// water or ground, as it scrolls across a coast.
class PickupGrounding final : public Component {
    static constexpr int Every = 8;

    void Update() override
    {
        if (++frame_ % Every != 0)
            return;
        for (Pickup& pickup : Pickup::InPlay()) {
            const Vec3 at = pickup.node.Position();
            if (at.z > stage::FarthestSeenZ + 200)
                continue;
            const auto below = Physics::Raycast({Vec3(at.x, stage::FlightLevel + 30, at.z), -Axis::Up}, 80,
                                                LayerMask::Of({stage::layer::Terrain}));
            // The crates stand a little proud of the ground, as they float half out of the water.
            pickup.WaterPosition = below ? std::max(stage::SeaLevel, below->Point.y + 0.7f) : stage::SeaLevel;
        }
    }

    int frame_ = 0;
};

/// A buoy with a red and white flag where the player's best run ended.
const Template& BestDistanceMark()
{
    static const Template mark("BestDistanceMark", [](Node& root) {
        static const MeshPtr buoy = (Shape::Cone(1.6f, 0.6f, 2.4f, 10).Painted(Color(0.85f, 0.12f, 0.1f)) +
                                     Shape::Rod({0, 1, 0}, {0, 9, 0}, 0.12f, 0.08f).Painted(Color(0.3f)))
                                        .Build();
        static const MeshPtr flag =
            (Shape::Box({3.2f, 1, 0.08f}).Moved({1.7f, 8.4f, 0}).Painted(Color(0.95f)) +
             Shape::Box({3.2f, 1, 0.09f}).Moved({1.7f, 7.4f, 0}).Painted(Color(0.85f, 0.12f, 0.1f)))
                .Build();
        root.AddChild("Buoy").With<MeshRenderer>(buoy);
        root.AddChild("Flag").With<MeshRenderer>(flag);
        GroundMark& mark = root.Add<GroundMark>();
        mark.DespawnAfterDistance = stage::NearestSeenZ - 30;
    });
    return mark;
}

} // namespace

Node& AddTerrainStream(Node& scene, PoolManager& pool)
{
    Node& world = scene.AddChild("World");
    world.Add<WorldRaidLink>();
    world.Add<PickupGrounding>();
    world.Add<EnemyGenerator>().Enemies = world::Registry();
    world::AddEnemyPools(pool);
    world::AddTerrainPools(pool);
    world::AddRow(pool, BestDistanceMark(), 1);

    Node& stream = scene.AddChild("TerrainStream");
    PartMover& mover = stream.Add<PartMover>();
    mover.Parts = world::TerrainCatalogue();
    mover.BasePart = world::StartingSea();
    mover.PartsCount = 4;
    // A part runs from its origin to PartLength ahead. It goes back to the pool once it is wholly out of sight
    // behind, and the first starts under the plane, so that the chain's distance is the raid's.
    mover.AxisZPartToRemove = stage::NearestSeenZ - world::PartLength;
    mover.FirstSocket = stream.AddChild("FirstSocket").At({0, 0, stage::PlaneZ});
    mover.TopDistanceMark = BestDistanceMark();
    mover.TerrainMask = stage::Ground;
    return stream;
}

} // namespace larkwing::content
