#include "content/raid/world/world.h"

#include "raid/world/ai_firing.h"
#include "raid/world/ai_movement.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/enemy_generator.h"
#include "raid/world/enemy_part.h"
#include "raid/world/enemy_view.h"
#include "raid/world/searchlight.h"
#include "raid/world/terrain/part_mover.h"

namespace larkwing::content {

Node& AddTerrainStream(Node& scene, PoolManager& /*pool*/)
{
    scene.AddChild("Enemies").Add<EnemyGenerator>();
    Node& stream = scene.AddChild("Terrain").Hidden();
    stream.Add<PartMover>();
    return stream;
}

} // namespace larkwing::content
