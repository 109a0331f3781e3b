/*
 * Crafts products from stored inputs in three farm buildings and delivers them when their time has
 * come. Each Step asks the building's processor for one more craft; the processor takes the inputs
 * at once or queues the craft, and its two workers start queued crafts and move finished products
 * into the building's store. The pool lock guards the pool, queue and counters, while one shared
 * store lock guards the stocks. Inputs must be filled in before a processor is built, because it
 * works on its own copy of the recipe.
 */
#include "base/crafting.h"

#include "base/controllers.h"
#include "engine/core/worker.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

ProductPtr RecipeData::Craft() const
{
    const std::scoped_lock lock(StoreLock());
    // All inputs are checked before any is taken, in one hold of the store lock, so a shortage in
    // the last row cannot leave the earlier ones spent. An input without a store counts as a
    // shortage.
    for (const RecipeProductParameters& input : ProductAmounts)
        if (!input.Storage || input.Storage->GetResourceAmount(input.ProductType) < input.Amount)
            return nullptr;
    // The product is made before the inputs are picked, so a failure here costs nothing.
    ProductPtr product = ProductionProperties::GetProduct(ResultingProductType, CraftingTime);
    if (!product)
        return nullptr;
    product->SetAmount(CraftedAmount);
    for (const RecipeProductParameters& input : ProductAmounts)
        input.Storage->PickAmountOfLocked(input.Amount, input.ProductType);
    return product;
}

CraftingProcessor::CraftingProcessor(RecipeData recipe, int parallelCount, StoragePtr storage)
    : ParallelCraftsCount(parallelCount), _recipe(std::move(recipe)), _storage(std::move(storage))
{
    using std::chrono::milliseconds;
    // The workers start in the body, when every member their lambdas reach through this has been
    // built.
    _loop = std::make_unique<engine::Worker>(milliseconds(100), [this] { return Loop(); });
    _checkLoop = std::make_unique<engine::Worker>(milliseconds(110), [this] { return CheckLoop(); });
}

CraftingProcessor::~CraftingProcessor()
{
    // Cleared first, so that a pass beginning from now on returns false at once. The workers then
    // go while the lock, pool and recipe still exist.
    RunCheckingLoop = false;
    _loop.reset();
    _checkLoop.reset();
}

// Expects the pool lock to be held, as it reads the recipe and the counter that SetInputs and the
// workers change.
bool CraftingProcessor::_hasEnoughFreeProducts() const
{
    // Without this an unfilled recipe would pass the loop below and craft out of nothing.
    if (_recipe.ProductAmounts.empty())
        return false;
    const auto reserved = static_cast<float>(_reservedCount);
    for (const RecipeProductParameters& input : _recipe.ProductAmounts)
        if (!input.Storage ||
            input.Storage->GetResourceAmount(input.ProductType) < reserved * input.Amount + input.Amount)
            return false;
    const float stored = _storage->GetResourceAmount(_recipe.ResultingProductType);
    // Reserved crafts already claim their room. With capacity 10, 7 stored and two reserved crafts
    // of 1 each, 7 + 2 + 1 = 10 still fits; with a third reserved the answer is no.
    return _storage->GetCapacity(_recipe.ResultingProductType) >= stored + reserved * _recipe.CraftedAmount + 1;
}

void CraftingProcessor::Add()
{
    const std::scoped_lock lock(_poolLock);
    if (!_storage || _retired || !_hasEnoughFreeProducts())
        return;
    // Whenever the pool lock is free, _reservedCount equals the pool size plus the queue. It is
    // raised here before the craft starts, and Craft lowers it again if the inputs turn out to be
    // missing.
    ++_reservedCount;
    if (static_cast<int>(ProductPool.size()) < ParallelCraftsCount)
        Craft();
    else
        ++_awaitingQueue;
}

// Call with the pool lock held and the craft already counted in _reservedCount. A craft that fails
// gives up its reservation and is not queued again.
void CraftingProcessor::Craft()
{
    if (ProductPtr product = _recipe.Craft())
        ProductPool.push_back(std::move(product));
    else
        --_reservedCount;
}

void CraftingProcessor::Adopt(CraftingProcessor& other)
{
    // Both locks are taken in one step, so two processors adopting from each other cannot
    // deadlock. The other must be a different object, since the same mutex cannot be locked twice.
    const std::scoped_lock lock(_poolLock, other._poolLock);
    for (ProductPtr& product : other.ProductPool)
        ProductPool.push_back(std::move(product));
    other.ProductPool.clear();
    // The pool may now exceed ParallelCraftsCount. With a limit of 1 and two pooled products, Loop
    // starts nothing until both have been delivered.
    _awaitingQueue += other._awaitingQueue;
    _reservedCount += other._reservedCount;
    other._awaitingQueue = 0;
    other._reservedCount = 0;
}

void CraftingProcessor::SetInputs(std::vector<RecipeProductParameters> inputs)
{
    // Queued crafts have taken nothing yet, so they will draw on the new stores; products in the
    // pool are unaffected.
    const std::scoped_lock lock(_poolLock);
    _recipe.ProductAmounts = std::move(inputs);
}

int CraftingProcessor::PoolCount() const
{
    const std::scoped_lock lock(_poolLock);
    return static_cast<int>(ProductPool.size());
}

int CraftingProcessor::QueueCount() const
{
    const std::scoped_lock lock(_poolLock);
    return _awaitingQueue;
}

int CraftingProcessor::ReservedCount() const
{
    const std::scoped_lock lock(_poolLock);
    return _reservedCount;
}

// Starts at most one queued craft in each pass, and ends a retired processor once nothing is left
// to start or deliver.
bool CraftingProcessor::Loop()
{
    if (!RunCheckingLoop)
        return false;
    const std::scoped_lock lock(_poolLock);
    if (static_cast<int>(ProductPool.size()) < ParallelCraftsCount && _awaitingQueue > 0) {
        --_awaitingQueue;
        Craft();
    }
    if (_retired && _awaitingQueue == 0 && ProductPool.empty())
        RunCheckingLoop = false;
    return RunCheckingLoop;
}

bool CraftingProcessor::CheckLoop()
{
    if (!RunCheckingLoop)
        return false;
    if (!_storage)
        return true;
    // Delivery needs both locks. Craft takes the store lock while holding the pool lock, and
    // locking the two together here avoids a deadlock with it.
    const std::scoped_lock lock(_poolLock, StoreLock());
    const DateTime now = DateTime::Now();
    // The predicate delivers as well as selects, which works because erase_if calls it exactly
    // once for each product.
    std::erase_if(ProductPool, [&](const ProductPtr& product) {
        // The comparison is strict: a product due at this very instant waits for the next pass.
        if (!(now > product->CreationTime()))
            return false;
        const ProductPtr stored = _storage->Products()[product->ProductType()];
        GeneralExtensions::Add(*stored, *product, _storage->GetCapacity(*stored));
        --_reservedCount;
        return true;
    });
    if (_retired && _awaitingQueue == 0 && ProductPool.empty())
        RunCheckingLoop = false;
    return RunCheckingLoop;
}

template <class T>
StoragePtr Crafter::Supplier()
{
    // Crafter is not itself a building, so the cast goes across to the other base of the final
    // class. The first match decides. With no match the store stays null, and a recipe holding a
    // null store never crafts.
    auto* building = dynamic_cast<BuildingBase*>(this);
    if (IBuildingsController* controller = building ? building->Controller() : nullptr)
        for (const Ref<BuildingBase>& owned : controller->Buildings())
            if (auto* match = dynamic_cast<T*>(owned.Get()))
                return match->ProductsStorage();
    if (Ref<T> found = Scenes::Find<T>())
        return found->ProductsStorage();
    return nullptr;
}

void Crafter::ConstructProduct()
{
    if (_pool)
        _pool->Add();
}

void Crafter::Step()
{
    // A retired processor is kept until it reports its end, since destroying it sooner would drop
    // the crafts it still holds.
    std::erase_if(_retired, [](const std::unique_ptr<CraftingProcessor>& old) { return old->Ended(); });
    ConstructProduct();
}

void Crafter::UpgradeRecipeSetup()
{
    // Filling comes before the processor is built below, because that one copies _recipe->Data.
    FillRecipeList();
    _recipe = CrafterNode().Get<larkwing::Recipe>();
    if (!_recipe)
        return;
    // Calling this again does not lose running crafts: the old processor finishes them beside the
    // new one, which starts empty.
    if (_pool) {
        _pool->Retire();
        _retired.push_back(std::move(_pool));
    }
    _pool = std::make_unique<CraftingProcessor>(_recipe->Data, 1, OwnStore());
}

void Crafter::TakeOverCrafting(IConstructProduct& old)
{
    // Call after UpgradeRecipeSetup has built the new pool; without one the crafts stay with the
    // old building.
    if (_pool && old.CraftingPool())
        _pool->Adopt(*old.CraftingPool());
}

void Crafter::RelinkInputs()
{
    // Keeps the running processor, unlike UpgradeRecipeSetup. The component is refilled first,
    // then its inputs are copied across under the pool lock.
    FillRecipeList();
    if (_pool && _recipe)
        _pool->SetInputs(_recipe->Data.ProductAmounts);
}

namespace {

void SetInputs(Ref<Recipe> recipe, std::vector<RecipeProductParameters> inputs)
{
    if (recipe)
        recipe->Data.ProductAmounts = std::move(inputs);
}

} // namespace

void HangarBase::Awake()
{
    GetStorageProperties();
}

void HangarBase::OnInit()
{
    UpgradeRecipeSetup();
    if (auto* controller = dynamic_cast<FarmBuildingsController*>(Controller()))
        controller->Hangar = this;
}

Ref<StorageProperties> HangarBase::GetStorageProperties()
{
    // Looked up once and kept; while the component is missing, each call tries again.
    if (!_storage) {
        _storage = node.Get<larkwing::StorageProperties>();
        if (_storage)
            _storage->InitStorage();
    }
    return _storage;
}

void HangarBase::FillRecipeList()
{
    SetInputs(node.Get<larkwing::Recipe>(),
              {{Supplier<BarracksBase>(), ProductTypes::Soldiers, 1}, {ProductsStorage(), ProductTypes::Machines, 1}});
}

void BombersHangar::Awake()
{
    // Built at once, so that a load finds the store to restore into.
    GetStorageProperties();
}

void BombersHangar::OnInit()
{
    UpgradeRecipeSetup();
    if (auto* controller = dynamic_cast<FarmBuildingsController*>(Controller()))
        controller->BombersHangar = this;
}

Ref<StorageProperties> BombersHangar::GetStorageProperties()
{
    if (!_storage) {
        _storage = node.Get<larkwing::StorageProperties>();
        if (_storage)
            _storage->InitStorage();
    }
    return _storage;
}

void BombersHangar::FillRecipeList()
{
    SetInputs(node.Get<larkwing::Recipe>(), {{Supplier<BarracksBase>(), ProductTypes::Soldiers, 1},
                                             {Supplier<HangarBase>(), ProductTypes::Machines, 1},
                                             {Supplier<larkwing::BombWorkshop>(), ProductTypes::Bombs, 1}});
}

void BombWorkshop::OnInit()
{
    ProductingBuilding::OnInit();
    // The store comes before the recipe set-up, which passes it both as an input and as the place
    // of delivery.
    GetStorageProperties();
    UpgradeRecipeSetup();
    if (_controller)
        _controller->BombWorkshop = this;
}

Ref<StorageProperties> BombWorkshop::GetStorageProperties()
{
    if (!_storage) {
        _storage = node.Get<larkwing::StorageProperties>();
        if (_storage)
            _storage->InitStorage();
    }
    return _storage;
}

void BombWorkshop::FillRecipeList()
{
    SetInputs(node.Get<larkwing::Recipe>(), {{ProductsStorage(), ProductTypes::BombCasing, 1},
                                             {Supplier<LaboratoryBase>(), ProductTypes::Chemicals, 1}});
}

void BombWorkshop::Update()
{
    // Unloading runs first, so that casings brought in now can count for the craft that Step
    // tries.
    UnloadResources();
    Step();
}

void BombWorkshop::UnloadResources()
{
    Deliver(ProductTypes::BombCasing, this);
}

namespace GeneralExtensions {

IProduct& Add(IProduct& product, const IProduct& add, float storageCapacity)
{
    // Whatever exceeds the capacity is lost: 9.5 plus 1 with room for 10 gives 10.
    product.SetAmount(std::min(product.Amount() + add.Amount(), storageCapacity));
    return product;
}

std::string GetDateStringFromSeconds(double seconds)
{
    // Far past any wait that a save can mean, and well within what a 64-bit count of milliseconds holds.
    const auto milliseconds = static_cast<int64_t>(std::llround(std::clamp(seconds, -1e12, 1e12) * 1000));
    // Rounding to milliseconds came first, so 59.9996 becomes 60 seconds and shows as 01m : 00s,
    // while 59.9 is cut to 59s.
    const int64_t total = milliseconds / 1000;
    // Days drop out here: 90061 seconds are 25 hours, 1 minute and 1 second, shown as 01h : 01m :
    // 01s.
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    if (hours > 0)
        return fmt::format("{:02}h : {:02}m : {:02}s", hours, minutes, secs);
    if (minutes > 0)
        return fmt::format("{:02}m : {:02}s", minutes, secs);
    return fmt::format("{:02}s", secs);
}

} // namespace GeneralExtensions

} // namespace Farm
} // namespace larkwing
