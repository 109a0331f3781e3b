/*
 * Sets up a lit scene with the raid camera for each registry group, places the group's enemies in
 * a grid, checks that they fall within the picture and saves it as a PNG. It skips itself unless
 * the environment names a folder. The pool serves all groups, while each scene is torn down before
 * the next is built.
 */
#include "raid/world/world_fixture.h"

#include "content/models/planes.h"
#include "content/models/scenery.h"
#include "content/models/terrain.h"
#include "content/raid/camera.h"
#include "content/raid/stage.h"
#include "content/raid/world/enemies.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"

#include <cstdlib>
#include <filesystem>

namespace larkwing {
namespace {

using WorldGalleryTest = WorldTest;

/// Each group of the registry as the raid's camera sees it, the ground under it as the raid would lay it, armed and
/// under way for a second. Pictures only: asked for by LARKWING_GALLERY.
TEST_F(WorldGalleryTest, EveryKindFromTheRaidCamera)
{
    const char* folder = std::getenv("LARKWING_GALLERY");
    if (!folder)
        GTEST_SKIP() << "LARKWING_GALLERY names no folder";
    // Creates missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    DataManager& data = Make<DataManager>();
    game->StepUntil([&] { return data.ParsedSaves; });
    PoolManager& pool = Make<PoolManager>();
    content::world::AddEnemyPools(pool);
    game->Step();

    for (const auto& group : content::world::Registry()) {
        // Light, camera, sea and ground all hang from this node, so destroying it at the end
        // clears the stage for the next group.
        Node& scene = Scenes::CreateNode("Gallery");
        scene.AddChild("Light").Add<Lighting>();
        content::AddRaidCamera(scene);
        Node& world = scene.AddChild("World").At({0, stage::SeaLevel, 0});
        models::AddSea(world);
        models::Nakajima().Instantiate(scene).SetLocalPosition({0, stage::FlightLevel, stage::PlaneZ});
        const bool land = group.GroupName == "Land";
        const models::TerrainPiece ground =
            models::MakeTerrain({models::Scenery::Railway, models::Joint::Railway, models::Joint::Railway, 3});
        if (land)
            models::AddTerrain(world, ground).SetLocalPosition({0, 0, -200});
        std::vector<Ref<EnemyController>> shown;
        int i = 0;
        for (const auto& entry : group.EnemyDatas) {
            // Skipped before the counter moves on, so it leaves no gap in the grid.
            if (entry.EnemyType == "AIR_CASTLE_BOSS")
                continue;
            // Three columns at x -30, 0 and 30, with rows 80 apart from z 20. The fifth enemy has
            // i = 4: 4 % 3 = 1 gives x 0, and 4 / 3 = 1 gives z 100.
            Vec2 at{(static_cast<float>(i % 3) - 1) * 30, static_cast<float>(i / 3) * 80 + 20};
            if (entry.EnemyType == "ArmouredTrain")
                at = {models::RailX, 150};
            ++i;
            // The ground piece is laid 200 units back, so its own coordinates run 200 ahead: an
            // enemy at z 20 asks for the height at 220.
            const float height = group.GroupName == "Air" ? stage::FlightLevel
                                 : land                   ? stage::SeaLevel + ground.Height(at + Vec2(0, 200))
                                                          : stage::SeaLevel;
            const Ref<Node> spawned = pool.Spawn(entry.Template, {at.x, height, at.y}, Euler(0, 180, 0));
            ASSERT_TRUE(spawned) << entry.EnemyType;
            EnemyController& enemy = *spawned->Get<EnemyController>();
            enemy.KeepsToGround = false;
            // Set before Init, so that the enemies hold their places for the picture.
            enemy.AILogicMoveNames = {"idle"};
            enemy.Init();
            shown.emplace_back(enemy);
        }
        game->StepSeconds(1);
        // Each stands where a raid would meet it, in the picture and not behind the camera.
        for (const Ref<EnemyController>& enemy : shown) {
            const Vec3 screen = Camera::Main()->WorldToScreenPoint(enemy->node.Position());
            // Depth is checked on its own, because a point behind the camera can still project to
            // coordinates inside the screen.
            EXPECT_GT(screen.z, 0) << enemy->EnemyName;
            EXPECT_TRUE(screen.x > 0 && screen.x < Screen::Width() && screen.y > 0 && screen.y < Screen::Height())
                << enemy->EnemyName << " is out of the picture";
        }
        game->Draw(3);
        game->Shoot().SavePng(std::filesystem::path(folder) / ("world_" + group.GroupName + ".png"));
        // The enemies were spawned from the pool and not under the scene, so they are handed back
        // one by one; a reference that has gone empty is passed over.
        for (const Ref<EnemyController>& enemy : shown)
            if (enemy)
                enemy->Despawn();
        scene.DestroyNow();
    }
}

} // namespace
} // namespace larkwing
