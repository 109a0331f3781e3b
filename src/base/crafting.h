#pragma once

#include "base/production.h"

#include <deque>

namespace engine {
class Worker;
}

namespace larkwing {
inline namespace Farm {

/// One input of a recipe, and the store that supplies it.
struct RecipeProductParameters {
    StoragePtr Storage;
    ProductTypes ProductType = ProductTypes::None;
    float Amount = 0;
};

/// What a craft takes and gives. A plain copy, so that the crafting threads touch no node.
struct RecipeData {
    std::vector<RecipeProductParameters> ProductAmounts;
    ProductTypes ResultingProductType = ProductTypes::None;
    float CraftedAmount = 1;
    float CraftingTime = 0;

    /// Under the store lock: takes every input and makes the product, or takes nothing.
    ProductPtr Craft() const;
};

/// The designed recipe of a crafting building; the inputs are filled in at set-up.
class Recipe final : public Component {
public:
    RecipeData Data;
};

/// Starts crafts as inputs and room allow, and delivers them once their wall-clock time has come, on two threads.
/// It owns everything the threads use; destroying it stops them at once.
class CraftingProcessor {
public:
    CraftingProcessor(RecipeData recipe, int parallelCount, StoragePtr storage);
    ~CraftingProcessor();
    CraftingProcessor(const CraftingProcessor&) = delete;
    CraftingProcessor& operator=(const CraftingProcessor&) = delete;

    const int ParallelCraftsCount;
    std::atomic<bool> RunCheckingLoop = true;

    /// Main thread: reserves and starts or queues one craft when inputs and room allow.
    void Add();
    /// Takes over another's pool and queue, as when its building was upgraded.
    void Adopt(CraftingProcessor& other);
    /// New supplying stores for the inputs, when a supplier has been replaced.
    void SetInputs(std::vector<RecipeProductParameters> inputs);
    /// Keeps running until its queue and pool are empty.
    void Retire() { _retired = true; }
    bool Ended() const { return !RunCheckingLoop; }

    int PoolCount() const;
    int QueueCount() const;
    int ReservedCount() const;

private:
    bool _hasEnoughFreeProducts() const;
    void Craft();
    bool Loop();
    bool CheckLoop();

    mutable std::mutex _poolLock;
    std::vector<ProductPtr> ProductPool;
    int _awaitingQueue = 0;
    int _reservedCount = 0;
    RecipeData _recipe;
    StoragePtr _storage;
    std::atomic<bool> _retired = false;
    std::unique_ptr<engine::Worker> _loop;
    std::unique_ptr<engine::Worker> _checkLoop;
};

class IConstructProduct {
public:
    virtual ~IConstructProduct() = default;
    virtual Ref<larkwing::Recipe> GetRecipe() = 0;
    virtual CraftingProcessor* CraftingPool() = 0;
    virtual void ConstructProduct() = 0;
    virtual void FillRecipeList() = 0;
    virtual void UpgradeRecipeSetup() = 0;
    /// Hands the crafts in progress to this building, whose store now takes them.
    virtual void TakeOverCrafting(IConstructProduct& old) = 0;
    /// Points the inputs at the present suppliers.
    virtual void RelinkInputs() = 0;
};

/// What the three crafting buildings share.
class Crafter : public IConstructProduct {
public:
    Ref<larkwing::Recipe> GetRecipe() override { return _recipe; }
    CraftingProcessor* CraftingPool() override { return _pool.get(); }
    void ConstructProduct() override;
    void UpgradeRecipeSetup() override;
    void TakeOverCrafting(IConstructProduct& old) override;
    void RelinkInputs() override;

protected:
    virtual Node& CrafterNode() = 0;
    virtual StoragePtr OwnStore() = 0;
    /// The first live supplier of a kind: the owning controller's buildings first, then the scene.
    template <class T>
    StoragePtr Supplier();
    void Step();

    Ref<larkwing::Recipe> _recipe;
    std::unique_ptr<CraftingProcessor> _pool;
    std::vector<std::unique_ptr<CraftingProcessor>> _retired;
};

class HangarBase final : public BuildingBase, public IProductStorage, public Crafter {
public:
    HangarBase() { Type = BuildingTypes::Hangar; }

    int FightersAmount = 0;
    float FighterLoadingTime = 0;

    void OnInit() override;
    Ref<larkwing::StorageProperties> GetStorageProperties() override;
    void FillRecipeList() override;

protected:
    void Awake() override;
    void Update() override { Step(); }
    Node& CrafterNode() override { return node; }
    StoragePtr OwnStore() override { return ProductsStorage(); }

private:
    Ref<larkwing::StorageProperties> _storage;
};

class BombersHangar final : public BuildingBase, public IProductStorage, public Crafter {
public:
    BombersHangar() { Type = BuildingTypes::BombersHangar; }

    void OnInit() override;
    Ref<larkwing::StorageProperties> GetStorageProperties() override;
    void FillRecipeList() override;

protected:
    void Awake() override;
    void Update() override { Step(); }
    Node& CrafterNode() override { return node; }
    StoragePtr OwnStore() override { return ProductsStorage(); }

private:
    Ref<larkwing::StorageProperties> _storage;
};

class BombWorkshop final : public ProductingBuilding, public IProductStorage, public Crafter {
public:
    BombWorkshop() { Type = BuildingTypes::BombWorkshop; }

    float BombConstructionTime = 0;

    void OnInit() override;
    Ref<larkwing::StorageProperties> GetStorageProperties() override;
    void FillRecipeList() override;

protected:
    void Update() override;
    void UnloadResources() override;
    Node& CrafterNode() override { return node; }
    StoragePtr OwnStore() override { return ProductsStorage(); }

private:
    Ref<larkwing::StorageProperties> _storage;
};

namespace GeneralExtensions {
IProduct& Add(IProduct& product, const IProduct& add, float storageCapacity);
/// 01h : 02m : 05s, 02m : 05s or 05s; whole days are not shown.
std::string GetDateStringFromSeconds(double seconds);
} // namespace GeneralExtensions

} // namespace Farm
} // namespace larkwing
