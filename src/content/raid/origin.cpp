#include "content/raid/origin.h"

#include "content/foundations/core.h"
#include "content/models/scenery.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/plane/player_rig.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "content/raid/world/world.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderers.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/resources_load_manager.h"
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
    // At the sea's own height, or ships, shores and floating pickups would sit under it.
    Node& plain = models::AddSea(scene).At({0, stage::SeaLevel, 0});
    plain.Name = "WaterBad";
    Node& fine = models::AddSea(scene).At({0, stage::SeaLevel, 0});
    fine.Name = "WaterGood";
    driver.WaterBad = plain;
    driver.WaterGood = fine;
    driver.WaterBadMaterial = plain.Get<MeshRenderer>()->SharedMaterial();
    driver.WaterGoodMaterial = fine.Get<MeshRenderer>()->SharedMaterial();
}

/// Reached from the menu the HUD is up already, and showing it again would hold back the pages that the raid shows
/// as it starts. Started straight into the raid, it comes up here.
class HudOpening final : public Component {
    void Start() override { StartRoutine(Open()); }

    Routine Open()
    {
        const Ref<UIManager> pages = UIManager::Instance();
        while (pages && pages->ProcessingTransition)
            co_await NextFrame();
        if (pages && !pages->GetIsPageActive("IngameUI"))
            pages->ShowPage("IngameUI");
    }
};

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

void BuildOrigin(Node& scene, bool lessons)
{
    Core().Instantiate(scene);
    AddLight(scene);
    auto& pool = scene.AddChild("Pool").Add<PoolManager>();

    Node& raid = scene.AddChild("Raid").Hidden();
    auto& driver = raid.Add<GameManager>();
    SetUpDriver(driver);
    AddWater(scene, driver);

    if (const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance())
        weapons::RegisterAll(*registry);
    weapons::AddPoolRows(pool);

    PlayerController& plane = AddPlayerPlane(scene, lessons);
    driver.Player = plane;
    Camera& camera = *plane.CameraParent->GetInChildren<Camera>(Inactive::Include);
    camera.node.Add<AudioListener>();
    AddTerrainStream(scene, pool);
    driver.CameraEffects = AddBoostersAndItems(raid, camera, pool).CameraEffects;
    raid.SetActive(true);
    scene.AddChild("Opening").Add<HudOpening>();
}

} // namespace

void BuildOriginScene(Node& scene)
{
    BuildOrigin(scene, false);
}

void BuildLessonsOriginScene(Node& scene)
{
    BuildOrigin(scene, true);
}

} // namespace larkwing::content
