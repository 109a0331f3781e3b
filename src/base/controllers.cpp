/*
 * Carries finished constructions through to new buildings in the scene and keeps the farm's
 * buildings alive and saved across scenes. The base controller gathers buildings by tag, polls the
 * shared construction controller and, on a finish, swaps at once or queues the construction until
 * FinishConstruction is called. The farm controller adds a single lasting instance, a delayed
 * load, saving, hiding outside its scene and the handover of stock and crafting. Saving depends on
 * the load having run first, and the swap depends on its order of steps.
 */
#include "base/controllers.h"

#include "base/farm_loader.h"
#include "base/upgrades.h"
#include "data/data_manager.h"
#include "engine/graphics/renderers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

void SaveAllLoaders()
{
    for (const Ref<LoaderBase>& loader : Scenes::FindAll<LoaderBase>()) {
        Log::Write("Save " + loader->node.Name);
        loader->Save();
    }
}

void BuildingsControllerBase::Awake()
{
    _constructionController = FarmFacade::ConstructionController();
    _upgradeController = FarmFacade::UpgradeController();
    OnAwake();
}

void BuildingsControllerBase::Start()
{
    // Listens before Initialize, so a construction that finishes from then on is not missed.
    if (_constructionController)
        _constructionController->ConstructionFinished.AddListener(
            this, [this](ConstructionPtr construction) { OnConstructionFinished(std::move(construction)); });
    Log::Write(Concat("Building controllers count = ", Scenes::FindAll<BuildingsControllerBase>().size()));
    Initialize();
    OnStart();
}

void BuildingsControllerBase::Update()
{
    // Several controllers may poll the same list in one frame; a finished construction is taken
    // off it before it is announced, so it is announced once.
    if (_constructionController)
        _constructionController->UpdateConstructionsStatus();
    if (Input::DevPressed(Key::C))
        if (ResourcesController* resources = FarmFacade::ResourcesController())
            resources->Increase(Resources::Gold, 20000)
                .Increase(Resources::Iron, 20000)
                .Increase(Resources::Rebels, 20000);
}

void BuildingsControllerBase::OnDestroy()
{
    if (_constructionController)
        _constructionController->ConstructionFinished.RemoveListener(this);
    OnDestroed();
}

void BuildingsControllerBase::Initialize()
{
    // Initialize can run again, and entries from an earlier pass must not remain.
    _buildings.clear();
    for (const Ref<BuildingBase>& building : Scenes::FindAll<BuildingBase>())
        if (building->node.Tag == ControlledTag)
            building->Initialize(*this);
    InitedEvent.Invoke();
    Log::Write(Concat("Buildings count: ", _buildings.size()));
}

void BuildingsControllerBase::OnConstructionFinished(ConstructionPtr construction)
{
    // Immediate constructions are swapped here without a save; the others wait in
    // ReadyConstructions with the old building still in place.
    if (construction->Immidiate) {
        if (construction->SourceBuilding)
            SwitchOldBuildingToNewOne(*construction->SourceBuilding, *construction->DestinationBuilding);
        return;
    }
    ReadyConstructions.push_back(std::move(construction));
}

// If the source building is gone there is nothing to swap, but the loaders still save.
void BuildingsControllerBase::FinishConstruction(const ConstructionPtr& construction)
{
    if (construction->SourceBuilding)
        SwitchOldBuildingToNewOne(*construction->SourceBuilding, *construction->DestinationBuilding);
    SaveAllLoaders();
}

void BuildingsControllerBase::SwitchOldBuildingToNewOne(BuildingBase& source, const Template& destination)
{
    // All controllers listen to the same event, so the tag on the template decides which of them
    // makes the swap.
    if (destination.Prototype().Tag != ControlledTag)
        return;
    Ref<BuildingBase> old = source;
    // Slot and stock are taken over while the old building still stands. The new one is
    // initialised only after the old one has left the lists, so the two are not owned side by
    // side.
    Ref<BuildingSlot> slot = source.Slot();
    BuildingBase& created = InstantiateBuilding(destination);
    created.AttachToBuildingSlot(slot);
    MigrateParametresFromOldBuildingToNewOne(source, created);
    Log::Write("Remove source building " + source.node.Name);
    for (const Ref<BuildingsControllerBase>& controller : Scenes::FindAll<BuildingsControllerBase>())
        std::erase(controller->Buildings(), old);
    std::erase(_buildings, old);
    std::erase_if(_buildings, [](const Ref<BuildingBase>& building) { return !building; });
    // One that no controller initialised would stay; this one is replaced either way.
    if (source.Controller())
        source.Destroy();
    else
        source.node.Destroy();
    created.Initialize(*this);
    OnSwapped(source, created);
    Built.Invoke(created);
    InitedEvent.Invoke();
}

BuildingBase& BuildingsControllerBase::InstantiateBuilding(const Template& building)
{
    // Without a BuildingsRoot the copy goes under the controller's own node.
    Node& copy = building.Instantiate(BuildingsRoot ? BuildingsRoot : Ref<Node>(node));
    Ref<BuildingBase> created = copy.Get<BuildingBase>();
    if (!created)
        throw std::runtime_error("the template " + building.Name() + " holds no building");
    return *created;
}

void BuildingsControllerBase::SetMeshesShown(bool shown)
{
    // Inactive children are included, so parts that are switched off now do not turn up with the
    // wrong visibility later.
    for (const Ref<BuildingBase>& building : _buildings)
        if (building)
            for (const Ref<Renderer>& renderer : building->node.GetAllInChildren<Renderer>(Inactive::Include))
                renderer->SetEnabled(shown);
}

void BuildingsControllerBase::OnLoaderInit(ILoader& loader)
{
    loader.AddLoadedItem(this, SaveKey());
}

void FarmBuildingsController::OnAwake()
{
    // The first instance stays. A later one, such as the copy in a reopened scene, removes its
    // node and returns before it registers any listener.
    if (*_instance) {
        node.Destroy();
        return;
    }
    *_instance = this;
    FarmLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
    // What the base makes between visits of its own loader is lost to a kill unless it goes with the game's saves.
    DataManager::Saving->AddListener(this, [this] {
        // Before the load the buildings hold only their starting state, and writing that would
        // replace the saved document.
        if (_loaded)
            Services::KeyValues().SetString(SaveKey(), FarmLoader::SerializeItem(*this));
    });
}

void FarmBuildingsController::OnStart()
{
    Scenes::Loaded().AddListener(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void FarmBuildingsController::Initialize()
{
    if (*_instance != *this)
        return;
    // Must be set before the base Initialize, which picks the buildings by this tag.
    ControlledTag = "FarmBuilding";
    BuildingsControllerBase::Initialize();
    StartRoutine(DelayedLoad());
    node.KeepAcrossLoads();
}

Routine FarmBuildingsController::DelayedLoad()
{
    // The wait leaves time for a loader to announce itself through OnLoaderInit. If none has,
    // nothing is read, yet _loaded is still set and saving may begin.
    co_await Seconds(0.2f);
    if (_loaderObject && _loader)
        _loader->Load();
    _loaded = true;
}

void FarmBuildingsController::OnLoaderInit(ILoader& loader)
{
    BuildingsControllerBase::OnLoaderInit(loader);
    // The raw pointer cannot tell whether the loader still exists, so the Ref to the same object
    // is kept beside it and tested before each use.
    _loader = &loader;
    _loaderObject = dynamic_cast<Object*>(&loader);
}

void FarmBuildingsController::OnDestroed()
{
    FarmLoader::Init->RemoveListener(this);
    DataManager::Saving->RemoveListener(this);
    Scenes::Loaded().RemoveListener(this);
}

void FarmBuildingsController::OnFocusChanged(bool focused)
{
    if (!focused && _loaded && _loaderObject && _loader)
        _loader->Save();
}

void FarmBuildingsController::OnSceneLoaded(const std::string& scene)
{
    // This controller outlives scene changes, so it has to hide its buildings itself when another
    // scene opens.
    Show(scene == FarmSceneName);
}

void FarmBuildingsController::Show(bool shown)
{
    _shown = shown;
    if (shown)
        ShowMeshes();
    else
        HideMeshes();
    // Meshes are switched through the list of owned buildings, colliders through the whole
    // subtree, which also covers colliders that belong to no listed building.
    Node& root = BuildingsRoot ? *BuildingsRoot : node;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(shown);
}

void FarmBuildingsController::MigrateParametresFromOldBuildingToNewOne(BuildingBase& source, BuildingBase& dest)
{
    // The new level starts with the old one's stock, as far as its rows have room.
    auto* from = dynamic_cast<IProductStorage*>(&source);
    auto* to = dynamic_cast<IProductStorage*>(&dest);
    // Stock moves only between two buildings that both store products; any other pair is left
    // alone.
    if (!from || !to)
        return;
    const StoragePtr old = from->ProductsStorage();
    Ref<StorageProperties> properties = to->GetStorageProperties();
    const StoragePtr fresh = properties ? properties->InitStorage() : nullptr;
    if (!old || !fresh)
        return;
    const std::scoped_lock lock(StoreLock());
    for (const ProductPtr& product : old->Products()) {
        // The amount is cut to the new capacity: 500 in the old store and room for 300 leaves 300,
        // while 200 moves over whole.
        const ProductPtr target = (*fresh)[product->ProductType()];
        target->SetAmount(std::min(product->Amount(), fresh->GetCapacity(*target)));
    }
}

void FarmBuildingsController::OnSwapped(BuildingBase& source, BuildingBase& created)
{
    // Crafting is handed over only when both the old and the new building craft.
    auto* oldCrafter = dynamic_cast<IConstructProduct*>(&source);
    if (auto* newCrafter = dynamic_cast<IConstructProduct*>(&created); newCrafter && oldCrafter)
        newCrafter->TakeOverCrafting(*oldCrafter);
    // Recipes of the other buildings still point at the replaced one's store.
    for (const Ref<BuildingBase>& building : Buildings())
        if (auto* crafter = dynamic_cast<IConstructProduct*>(building.Get()))
            crafter->RelinkInputs();
    if (Ref<StorageProperties> properties = created.node.Get<StorageProperties>())
        properties->SyncRows();
    // A fresh copy comes with its own renderers and colliders switched as in the template, so a
    // swap made while another scene is open has to hide it again. The new building is already
    // initialised at this point.
    if (!_shown)
        Show(false);
}

} // namespace Farm
} // namespace larkwing
