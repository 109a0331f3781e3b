#pragma once

#include "base/constructions.h"
#include "base/crafting.h"
#include "base/storages.h"

namespace larkwing {
inline namespace Farm {

/// Owns the buildings of one scene tag: initialises them, drives the constructions and swaps upgraded buildings.
class BuildingsControllerBase : public Component, public IBuildingsController, public ILoadable {
public:
    Event<> InitedEvent;
    Event<BuildingBase&> Built;
    std::string ControlledTag = "BuildingBase";
    std::vector<ConstructionPtr> ReadyConstructions;

    void Initialize() override;
    Event<>& Inited() override { return InitedEvent; }
    std::vector<Ref<BuildingBase>>& Buildings() override { return _buildings; }

    virtual void OnConstructionFinished(ConstructionPtr construction);
    /// The player's completion: the swap, then every loader of the scene saves.
    void FinishConstruction(const ConstructionPtr& construction);
    virtual void SwitchOldBuildingToNewOne(BuildingBase& sourceBuilding, const Template& destinationBuilding);
    virtual void MigrateParametresFromOldBuildingToNewOne(BuildingBase& /*sourceBuilding*/, BuildingBase& /*dest*/) {}
    virtual BuildingBase& InstantiateBuilding(const Template& building);
    void OnLoaderInit(ILoader& loader) override;
    virtual std::string SaveKey() const { return "FarmBuildings"; }
    /// The owned buildings are drawn or not; they go on working either way.
    void HideMeshes() { SetMeshesShown(false); }
    void ShowMeshes() { SetMeshesShown(true); }

    /// The node under which copies of upgraded buildings are placed.
    Ref<Node> BuildingsRoot;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnDestroed() {}
    /// After the new building has joined, before it is announced.
    virtual void OnSwapped(BuildingBase& /*source*/, BuildingBase& /*created*/) {}

    ConstructionController* _constructionController = nullptr;
    UpgradeController* _upgradeController = nullptr;

private:
    void SetMeshesShown(bool shown);

    std::vector<Ref<BuildingBase>> _buildings;
};

/// The base's controller. One instance lasts across scenes and keeps the base's buildings alive under it.
class FarmBuildingsController final : public BuildingsControllerBase {
public:
    Ref<HangarBase> Hangar;
    Ref<larkwing::BombWorkshop> BombWorkshop;
    Ref<AcademyBase> Academy;
    Ref<BarracksBase> Barracks;
    Ref<FactoryBase> Factory;
    Ref<LaboratoryBase> Laboratory;
    Ref<larkwing::BombersHangar> BombersHangar;
    Ref<larkwing::GoldStorage> GoldStorage;
    Ref<larkwing::IronStorage> IronStorage;

    static Ref<FarmBuildingsController> Instance() { return *_instance; }

    void Initialize() override;
    void OnLoaderInit(ILoader& loader) override;
    void MigrateParametresFromOldBuildingToNewOne(BuildingBase& source, BuildingBase& dest) override;
    /// Whether the document has been read since this controller started; saves wait for it.
    bool Loaded() const { return _loaded; }
    /// While another scene is open the buildings are neither drawn nor touched, and game-time deliveries rest.
    bool IsShown() const { return _shown; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroed() override;
    void OnSwapped(BuildingBase& source, BuildingBase& created) override;
    /// A phone may end a game in the background without a word, so the base is written as it goes there.
    void OnFocusChanged(bool focused) override;

private:
    Routine DelayedLoad();
    void OnSceneLoaded(const std::string& scene);
    void Show(bool shown);

    static inline EngineLocal<Ref<FarmBuildingsController>> _instance;
    Ref<Object> _loaderObject;
    ILoader* _loader = nullptr;
    bool _loaded = false;
    bool _shown = true;
};

/// The base's scene.
inline constexpr const char* FarmSceneName = "Farm v2";

/// Every key-value loader of the open scene saves all its items.
void SaveAllLoaders();

} // namespace Farm
} // namespace larkwing
