/*
 * Lays out the plane's pickups and the booster pickups over the sea in front of the raid camera,
 * then saves one picture of them at each quality level. The pool is filled first, since the
 * objects are spawned through it, and a few frames are stepped before the first shot. No picture
 * is compared with another; only a failed spawn fails the test.
 */
#include "raid_fixture.h"

#include "content/models/scenery.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/camera.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/stage.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/quality.h"
#include "foundations/pool/pool_manager.h"

#include <filesystem>

namespace larkwing {
namespace {

using PickupsGalleryTest = RaidRigTest;

/// Pictures of what the plane meets, from the raid camera, written only when LARKWING_GALLERY names a folder.
TEST_F(PickupsGalleryTest, PickupsAndBoostersFromTheRaidCamera)
{
    const char* folder = std::getenv("LARKWING_GALLERY");
    if (!folder)
        GTEST_SKIP() << "LARKWING_GALLERY names no folder";
    std::filesystem::create_directories(folder);
    PoolManager& pool = MakeWith<PoolManager>([](PoolManager& made) { content::AddPickupPools(made); });

    Node& scene = Scenes::CreateNode("Gallery");
    scene.AddChild("Light").Add<Lighting>();
    content::AddRaidCamera(scene);
    models::AddSea(scene.AddChild("World").At({0, stage::SeaLevel, 0}));
    // Columns 0 to 3 stand at x of -21, -7, 7 and 21, centred on the plane's path. The assertion
    // leaves only this lambda, so a failed spawn is reported and the rest are still placed.
    const auto place = [&](const Template& source, int i, float z) {
        const Ref<Node> made = pool.Spawn(source, {(static_cast<float>(i) - 1.5f) * 14, stage::FlightLevel, z}, {});
        ASSERT_TRUE(made) << source.Name();
    };
    const Template* pickups[] = {&content::FuelPickup(), &content::RepairPickup(), &content::AmmoPickup(),
                                 &content::LifePickup()};
    for (int i = 0; i < 4; ++i)
        place(*pickups[i], i, stage::PlaneZ + 110);
    const std::span<const TemplateRef> boosters = content::BoosterPickups();
    for (size_t i = 0; i < boosters.size(); ++i) {
        // Adds only templates the pool does not list yet, with one copy, as each is placed once.
        if (!pool.Lists(*boosters[i]))
            pool.AddToPool(*boosters[i], 1);
        // Rows of four start 40 ahead of the plane and lie 35 apart, so the fifth booster opens
        // the row at 75. A ninth would land at 110, on top of the pickups placed above.
        place(*boosters[i], static_cast<int>(i % 4), stage::PlaneZ + 40 + static_cast<float>(i / 4) * 35);
    }
    game->Step(5);
    // Nothing is stepped between the two levels, so both pictures show the same layout.
    for (const QualityLevel level : {QualityLevel::High, QualityLevel::Low}) {
        Quality::SetLevel(level);
        game->Draw(3);
        game->Shoot().SavePng(std::filesystem::path(folder) /
                              (level == QualityLevel::High ? "pickups_high.png" : "pickups_low.png"));
    }
}

} // namespace
} // namespace larkwing
