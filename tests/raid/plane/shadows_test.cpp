#include "support/fixtures.h"

#include "content/models/scenery.h"
#include "content/raid/camera.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/stage.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/quality.h"
#include "engine/input/screen.h"

namespace larkwing {
namespace {

/// How much darker the most darkened pixel of `after` is than in `before`.
float DeepestDarkening(const Bitmap& before, const Bitmap& after)
{
    float deepest = 0;
    for (int y = 0; y < before.Size.y; ++y)
        for (int x = 0; x < before.Size.x; ++x) {
            const Vec3 a = before.At(x, y).ToColor().Rgb();
            const Vec3 b = after.At(x, y).ToColor().Rgb();
            deepest = std::max(deepest, (a.x + a.y + a.z - b.x - b.y - b.z) / 3);
        }
    return deepest;
}

using ShadowsTest = EngineTest;

TEST_F(ShadowsTest, AtLowQualityABlobShadowReadsOnPlainWater)
{
    Screen::SetSize({180, 320});
    Quality::SetLevel(QualityLevel::Low);
    Node& scene = Scenes::CreateNode("Raid");
    scene.AddChild("Light").Add<Lighting>(Atmosphere{.SunDirection = {-0.3f, -0.75f, 0.55f}});
    content::AddRaidCamera(scene);
    models::AddSea(scene).SetLocalPosition({0, stage::SeaLevel, 0});
    game->Draw(2);
    const Bitmap plain = game->Shoot();

    content::PickupShadow().Instantiate(scene).SetLocalPosition({0, stage::FlightLevel, stage::PlaneZ + 30});
    game->Draw(2);
    // A blob faint enough to pass for a wave is as good as none.
    EXPECT_GT(DeepestDarkening(plain, game->Shoot()), 0.07f);
}

} // namespace
} // namespace larkwing
