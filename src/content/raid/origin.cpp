#include "content/raid/origin.h"

#include "content/foundations/core.h"
#include "content/models/scenery.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/camera.h"
#include "content/raid/plane/player_rig.h"
#include "content/raid/stage.h"
#include "content/raid/stand_ins.h"
#include "content/raid/world/world.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderers.h"
#include "foundations/pages/opening_page.h"
#include "foundations/pool/pool_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"

namespace larkwing::content {
namespace {

void AddLight(Node& scene)
{
    scene.AddChild("Light").Add<Lighting>(Atmosphere{
        .SunDirection = {-0.3f, -0.75f, 0.55f},
        .Sun{0.76f, 0.66f, 0.5f},
        .HazeStart = 180,
        .HazeEnd = 620,
    });
}

/// Both seas are there; the driver keeps the one that the player's options ask for.
void AddWater(Node& scene, GameManager& driver)
{
    Node& plain = models::AddSea(scene);
    plain.Name = "WaterBad";
    Node& fine = models::AddSea(scene);
    fine.Name = "WaterGood";
    driver.WaterBad = plain;
    driver.WaterGood = fine;
    driver.WaterBadMaterial = plain.Get<MeshRenderer>()->SharedMaterial();
    driver.WaterGoodMaterial = fine.Get<MeshRenderer>()->SharedMaterial();
}

void SetUpDriver(GameManager& driver)
{
    driver.Speed = stage::ScrollSpeed;
    driver.CurrentLevel = 0;
    driver.CurrentMissionType = MissionType::Raid;
    // Twice the reward after five minutes, three times after fifteen.
    driver.MultiplierBasedOnTime = Curve::Linear({{0, 1}, {5, 2}, {15, 3}, {30, 4}});
    driver.HasMultiplierBasedOnTime = true;
    driver.MultiplierEnemyDistance = Curve::Linear({{0, 1}, {10, 2.5f}});
    driver.CurrentHealth = 0;
}

} // namespace

void BuildOriginScene(Node& scene)
{
    Core().Instantiate(scene);
    AddLight(scene);
    auto& pool = scene.AddChild("Pool").Add<PoolManager>();

    Node& raid = scene.AddChild("Raid").Hidden();
    auto& driver = raid.Add<GameManager>();
    SetUpDriver(driver);
    AddWater(scene, driver);

    // The plane's own rig waits for its sounds; until then a stand-in flies, under a camera of its own.
    Camera& camera = AddRaidCamera(scene);
    camera.node.Add<AudioListener>();
    standin::AddPlane(scene);
    AddTerrainStream(scene, pool);
    driver.CameraEffects = AddBoostersAndItems(raid, camera, pool).CameraEffects;
    standin::AddMines(scene);
    raid.SetActive(true);
    // Reached from the menu the HUD is up already; started straight into the raid, it comes up here.
    scene.AddChild("Opening").Add<OpeningPage>("IngameUI");
}

} // namespace larkwing::content
