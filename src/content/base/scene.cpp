#include "base/base_camera.h"
#include "base/farm_loader.h"
#include "base/manufacture.h"
#include "base/windows.h"
#include "content/base/base.h"
#include "content/base/life.h"
#include "content/base/plates.h"
#include "content/base/windows.h"
#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/models/buildings.h"
#include "content/models/scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundations/pages/opening_page.h"
#include "foundations/startup/loading_screen_controller.h"

namespace larkwing::content {
namespace {

/// Where each kind stands, around the runway.
constexpr std::array<std::pair<const char*, Vec3>, 9> Slots = {{
    {"HangarSlot", {-17, 0, 0}},
    {"LaboratorySlot", {17, 0, -40}},
    {"AcademySlot", {-17, 0, -40}},
    {"BarracksSlot", {-17, 0, -20}},
    {"FactorySlot", {17, 0, -20}},
    {"BombersHangarSlot", {17, 0, 0}},
    {"BombWorkshopSlot", {17, 0, 20}},
    {"IronStorageSlot", {-17, 0, 20}},
    {"GoldStorageSlot", {-17, 0, 40}},
}};

void AddBuildings(Node& scene)
{
    Node& site = scene.AddChild("Base");
    auto& controller = site.Add<FarmBuildingsController>();
    site.Add<FarmManufacture>();
    controller.BuildingsRoot = site;
    for (size_t k = 0; k < Slots.size(); ++k) {
        const auto& [name, position] = Slots[k];
        Node& place = site.AddChild(name).At(position).Turned({0, position.x < 0 ? 90.f : -90.f, 0});
        auto& slot = place.Add<BuildingSlot>();
        slot.Name = name;
        Node& building = BuildingLevel(static_cast<int>(k) + 1, 1).Instantiate(place);
        building.Get<BuildingBase>()->_buildingSlot = slot;
    }
}

Node& AddStage(Node& scene)
{
    scene.AddChild("Light").Add<Lighting>(Atmosphere{
        .SunDirection = {-0.35f, -0.75f, -0.55f},
        .Sun{0.78f, 0.68f, 0.52f},
        .HazeStart = 140,
        .HazeEnd = 600,
    });
    // Ground that takes the buildings' shadows.
    scene.AddChild("Airfield").Add<MeshRenderer>(models::Airfield(), models::LandMaterial());
    Node& eye = scene.AddChild("Camera").With<AudioListener>();
    eye.Add<Camera>().FieldOfView = 50;
    auto& view = eye.Add<BaseCamera>();
    view.Focus = {0, 0, 8};
    view.FitWidth = 58;
    // Far enough at 3:4 for the five rows and their name plates to stand between the top and the bottom buttons.
    view.Distance = 118;
    // Low enough to show the buildings' fronts, high enough to see down every row.
    view.Pitch = 50;
    Node& marker = scene.AddChild("Selection").Hidden();
    marker.Add<MeshRenderer>(models::SlotMarker());
    return marker;
}

void AddScreen(Node& scene, Node& marker)
{
    // Under the pages, so that the production summary covers the name bars.
    Node& screen = scene.AddChild("FarmScreen").With<Canvas>(90);
    Node& plates = AddWidget(screen, "Bars");
    auto& bars = plates.Add<BuildingShortInfoBarBuilder>();
    // Clear of the resources and the way back above, and of the map and production buttons below.
    auto& layout = plates.Add<NamePlates>();
    layout.TopBand = 136;
    layout.BottomBand = 144;
    bars.BarTemplate = &NameBar();
    bars.MineBarTemplate = &MineBar();
    AddWidget(screen, "ReadyButtons").Add<UpgradeButtonsController>().ButtonTemplate = &ReadyButton();
    // The mask under the pages, and the windows over them: an open window covers whichever of the base's buttons it
    // meets, and the others stay at hand.
    Node& mask = AddWidget(screen, "BlockMask").Hidden();
    Node& windows = scene.AddChild("FarmWindows").With<Canvas>(110);
    auto& builder = windows.Add<BuildingInfoWindowsBuilder>();
    mask.Add<Image>(palette::Ink.WithAlpha(0.55f)).RaycastTarget = true;
    builder._blockMask = mask;
    for (int type = 0; type < static_cast<int>(builder.Windows.size()); ++type)
        builder.Windows[static_cast<size_t>(type)] = &WindowFor(static_cast<BuildingTypes>(type));
    // After the builders, which it needs as it wakes.
    Node& controls = AddWidget(screen, "Controls");
    controls.Add<FarmInfoUIController>();
    controls.Add<BuiltShow>();
    auto& selector = controls.Add<BuildingScreenSelector>();
    selector.selectiveTag = "FarmBuilding";
    selector._selection = marker;
}

} // namespace

void BuildFarmScene(Node& scene)
{
    Core().Instantiate(scene);
    LoadFarmAssets();
    scene.AddChild("Farm").Add<larkwing::Farm::FarmModule>().Facade = FarmFacade::Instance();
    Node& marker = AddStage(scene);
    // The loaders come first, so that the buildings find them when they start.
    Node& loaders = scene.AddChild("Loaders");
    loaders.AddChild("FarmLoader").Add<FarmLoader>();
    loaders.AddChild("ResourcesLoader").Add<FarmResourcesLoader>();
    loaders.AddChild("BoostersLoader").With<BoostersLoader>().Add<BoostersController>();
    scene.AddChild("Transporter").Add<ProductsTransporter>();
    // The base's buildings outlive the scene; coming back finds them standing.
    if (!FarmBuildingsController::Instance())
        AddBuildings(scene);
    AddScreen(scene, marker);
    scene.AddChild("Opening").Add<OpeningPage>("FarmUI");
}

} // namespace larkwing::content
