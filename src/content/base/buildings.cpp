/*
 * Holds the design table of the base's buildings and turns it into templates, one for each kind
 * and level. BuildLevel reads a table row and adds only the components that its numbers call for.
 * RequireBuilt supplies matching templates for the conditions that some levels set on other
 * buildings. Both template lists are built on first use and then kept, so pointers and references
 * to their entries stay valid. LoadFarmAssets links the levels into upgrade chains and hands the
 * controllers to the facade. Kinds and levels are counted from 1 in calls and from 0 in the
 * arrays.
 */
#include "content/models/buildings.h"
#include "base/crafting.h"
#include "base/storages.h"
#include "base/upgrades.h"
#include "base/windows.h"
#include "content/base/base.h"
#include "content/base/life.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/collider.h"

namespace larkwing::content {
namespace {

using RowList = std::vector<ProductSet>;

// The table fills this by position, so the order of the fields matters and a new one in the middle
// would shift every row. Fields left off the end keep their defaults. Laboratory III has to write
// a crafting time of 0 just to reach Requires.
struct Level {
    std::string Name;
    float ConstructionTime = 0;
    int Gold = 0, Iron = 0, Rebels = 0;
    RowList Rows;
    float Interval = 0, Amount = 0;
    float CraftingTime = 0;
    /// Kind and level of the buildings that must stand first.
    std::vector<std::pair<int, int>> Requires;
};

struct Kind {
    BuildingTypes Type;
    models::Building Look;
    std::string Description;
    std::array<Level, 3> Levels;
};

// Must equal the number of rows in the table, and it also bounds the loops that build the
// templates and the upgrade chains.
constexpr int Kinds = 9;

/// The numbers of the base. A new player crafts fighters within half a minute and a bomber within two, and can pay
/// for an upgrade or two at once; later levels take longer and ask for other buildings.
const std::array<Kind, Kinds>& Design()
{
    using T = ProductTypes;
    using B = BuildingTypes;
    // The order of the rows gives each kind its number, starting at 1 for the Hangar. The pairs at
    // the end of a level use those numbers: {5, 2} on Hangar II means the fifth row at level 2,
    // which is Factory II. Moving a row changes the meaning of such pairs.
    static const std::array<Kind, Kinds> kinds = {{
        {B::Hangar,
         models::Building::Hangar,
         "Fighters are assembled here from soldiers and machines.",
         {{{"Hangar I", 0, 0, 0, 0, {{T::Machines, 8, 3}, {T::Fighters, 4, 0}}, 0, 0, 20},
           {"Hangar II", 30, 180, 40, 0, {{T::Machines, 14, 0}, {T::Fighters, 8, 0}}, 0, 0, 16, {{5, 2}}},
           {"Hangar III", 150, 700, 180, 20, {{T::Machines, 24, 0}, {T::Fighters, 14, 0}}, 0, 0, 12, {{5, 3}}}}}},
        {B::Laboratory,
         models::Building::Laboratory,
         "Chemists brew the filling of the bombs.",
         {{{"Laboratory I", 0, 0, 0, 0, {{T::Chemicals, 6, 1}}, 12, 1},
           {"Laboratory II", 25, 140, 50, 0, {{T::Chemicals, 12, 0}}, 8, 1},
           {"Laboratory III", 120, 600, 160, 15, {{T::Chemicals, 20, 0}}, 5, 1, 0, {{7, 2}}}}}},
        {B::Academy,
         models::Building::Academy,
         "Recruits train here and march to the barracks.",
         {{{"Academy I", 0, 0, 0, 0, {}, 8, 1},
           {"Academy II", 15, 120, 30, 0, {}, 6, 1},
           {"Academy III", 90, 500, 120, 10, {}, 4, 1, 0, {{4, 2}}}}}},
        {B::Barracks,
         models::Building::Barracks,
         "Soldiers wait here until a hangar needs a crew.",
         {{{"Barracks I", 0, 0, 0, 0, {{T::Soldiers, 10, 4}}},
           {"Barracks II", 20, 100, 40, 0, {{T::Soldiers, 20, 0}}},
           {"Barracks III", 100, 450, 150, 10, {{T::Soldiers, 40, 0}}, 0, 0, 0, {{3, 2}}}}}},
        {B::Factory,
         models::Building::Factory,
         "Engines and airframes roll out to the hangar.",
         {{{"Factory I", 0, 0, 0, 0, {}, 10, 1},
           {"Factory II", 20, 150, 60, 0, {}, 7, 1},
           {"Factory III", 110, 650, 200, 10, {}, 5, 1}}}},
        {B::BombersHangar,
         models::Building::BombersHangar,
         "Bombers are fitted out with a crew, an airframe and a bomb.",
         {{{"Bombers Hangar I", 0, 0, 0, 0, {{T::Bombers, 2, 0}}, 0, 0, 40},
           {"Bombers Hangar II", 45, 250, 80, 5, {{T::Bombers, 4, 0}}, 0, 0, 32, {{1, 2}}},
           {"Bombers Hangar III", 240, 900, 250, 30, {{T::Bombers, 8, 0}}, 0, 0, 24, {{7, 3}}}}}},
        {B::BombWorkshop,
         models::Building::BombWorkshop,
         "Casings are cast here and filled with chemicals.",
         {{{"Bomb Workshop I", 0, 0, 0, 0, {{T::BombCasing, 6, 2}, {T::Bombs, 4, 0}}, 12, 1, 15},
           {"Bomb Workshop II", 30, 160, 60, 0, {{T::BombCasing, 10, 0}, {T::Bombs, 8, 0}}, 9, 1, 12},
           {"Bomb Workshop III", 150, 700, 220, 20, {{T::BombCasing, 16, 0}, {T::Bombs, 12, 0}}, 6, 1, 9, {{2, 3}}}}}},
        {B::IronStorage,
         models::Building::IronStorage,
         "Iron from the mines is stacked here.",
         {{{"Iron Storage I", 0, 0, 0, 0, {{T::Iron, 300, 0}}},
           {"Iron Storage II", 20, 120, 0, 0, {{T::Iron, 800, 0}}},
           {"Iron Storage III", 100, 500, 150, 0, {{T::Iron, 2000, 0}}}}}},
        {B::GoldStorage,
         models::Building::GoldStorage,
         "The base's treasury.",
         {{{"Gold Storage I", 0, 0, 0, 0, {{T::Gold, 1000, 0}}},
           {"Gold Storage II", 20, 100, 30, 0, {{T::Gold, 2500, 0}}},
           {"Gold Storage III", 100, 400, 120, 0, {{T::Gold, 6000, 0}}}}}},
    }};
    return kinds;
}

/// That a building of the kind stands at the level or above.
const Template& RequireBuilt(int type, int level)
{
    // This list and the one in BuildingLevel refer to each other through their builder functions.
    // A builder must not run while either list is still being filled, since entering a local
    // static's initialisation again from within itself is undefined.
    static const auto requirements = [] {
        std::vector<std::unique_ptr<Template>> made;
        for (int k = 1; k <= Kinds; ++k)
            for (int wanted = 1; wanted <= 3; ++wanted)
                made.push_back(std::make_unique<Template>(
                    Concat("Needs ", Design()[static_cast<size_t>(k - 1)].Levels[static_cast<size_t>(wanted - 1)].Name),
                    [k, wanted](Node& root) { root.Add<RequireBuildings>().Buildings = {&BuildingLevel(k, wanted)}; }));
        return made;
    }();
    // Type 5 at level 2 gives (5 - 1) * 3 + 2 - 1 = 13, the entry "Needs Factory II". Nothing is
    // clamped here, unlike in BuildingLevel, so the pairs in the table must stay within 1 to 9 and
    // 1 to 3.
    return *requirements[static_cast<size_t>((type - 1) * 3 + level - 1)];
}

void AddBuildingClass(Node& root, BuildingTypes type)
{
    switch (type) {
    case BuildingTypes::Hangar:
        root.Add<HangarBase>();
        break;
    case BuildingTypes::Laboratory:
        root.Add<LaboratoryBase>().Product = ProductTypes::Chemicals;
        break;
    case BuildingTypes::Academy:
        root.Add<AcademyBase>().Product = ProductTypes::Soldiers;
        break;
    case BuildingTypes::Barracks:
        root.Add<BarracksBase>();
        break;
    case BuildingTypes::Factory:
        root.Add<FactoryBase>().Product = ProductTypes::Machines;
        break;
    case BuildingTypes::BombersHangar:
        root.Add<BombersHangar>();
        break;
    // The one kind that does both jobs: it produces casings at an interval, and its recipe,
    // through ResultOf, crafts bombs.
    case BuildingTypes::BombWorkshop:
        root.Add<BombWorkshop>().Product = ProductTypes::BombCasing;
        break;
    case BuildingTypes::IronStorage:
        root.Add<IronStorage>();
        break;
    case BuildingTypes::GoldStorage:
        root.Add<GoldStorage>();
        break;
    default:
        break;
    }
    // The lookup goes by the shared base class, so one line serves every kind. It relies on a case
    // above having added the building component.
    root.Get<BuildingBase>()->Type = type;
}

// Names what a kind crafts, as opposed to the Product set above, which it makes at an interval.
// The None case is not reached from the present table, because only these three kinds have a
// crafting time.
ProductTypes ResultOf(BuildingTypes type)
{
    switch (type) {
    case BuildingTypes::Hangar:
        return ProductTypes::Fighters;
    case BuildingTypes::BombersHangar:
        return ProductTypes::Bombers;
    case BuildingTypes::BombWorkshop:
        return ProductTypes::Bombs;
    default:
        return ProductTypes::None;
    }
}

void BuildLevel(Node& root, const Kind& kind, int level)
{
    const Level& design = kind.Levels[static_cast<size_t>(level - 1)];
    root.Tag = "FarmBuilding";
    root.SetLocalScale(Vec3(1.25f));
    AddBuildingClass(root, kind.Type);
    auto& info = root.Add<BuildingInfo>();
    info.BuildingName = design.Name;
    info.Description = kind.Description;
    info.ConstructionTime = design.ConstructionTime;
    root.Add<Cost>()._costList = std::vector<Cost::CostPair>{
        {Resources::Gold, design.Gold}, {Resources::Iron, design.Iron}, {Resources::Rebels, design.Rebels}};
    // The Academy and the Factory have no rows and so get no storage properties of their own.
    if (!design.Rows.empty())
        root.Add<StorageProperties>()._products = design.Rows;
    // An interval of 0 marks a kind that produces nothing by itself, such as the hangars and the
    // storages.
    if (design.Interval > 0) {
        auto& rate = root.Add<ProductionProperties>();
        rate.Interval = design.Interval;
        rate.Amount = design.Amount;
    }
    if (design.CraftingTime > 0)
        root.Add<Recipe>().Data = {{}, ResultOf(kind.Type), 1, design.CraftingTime};
    if (!design.Requires.empty()) {
        auto& requirements = root.Add<Requirements>();
        // Keeping plain pointers is fine because the templates live in a static list that owns
        // each one separately and is never changed after it is built.
        for (const auto& [type, wanted] : design.Requires)
            requirements._requirements.push_back(&RequireBuilt(type, wanted));
        // Follows the loop so that it works on the complete list.
        requirements.InstantiateRequirements();
    }
    root.Add<MeshRenderer>(models::BuildingModel(kind.Look, level));
    // Apart from the building, so that the name plates may lie on the yard but never on the building.
    root.AddChild("Yard").Add<MeshRenderer>(models::BuildingYard(kind.Look, level));
    auto& life = root.Add<BuildingLife>();
    life.Look = kind.Look;
    life.Level = level;
    root.Add<BoxCollider>(Vec3(9, 6, 9), Vec3(0, 3, 0));
    root.Add<ShortInfoOffset>().Offset = {0, 10};
}

} // namespace

const Template& BuildingLevel(int type, int level)
{
    static const auto levels = [] {
        std::vector<std::unique_ptr<Template>> made;
        for (int k = 0; k < Kinds; ++k)
            for (int level = 1; level <= 3; ++level) {
                const Kind& kind = Design()[static_cast<size_t>(k)];
                // The builder keeps a reference to the kind, which lives in a static table and
                // outlasts it, but a copy of the level, because the loop variable is gone by the
                // time of a later call.
                made.push_back(
                    std::make_unique<Template>(kind.Levels[static_cast<size_t>(level - 1)].Name,
                                               [&kind, level](Node& root) { BuildLevel(root, kind, level); }));
            }
        return made;
    }();
    // Out-of-range arguments give the nearest entry instead of reading past the list: type 0
    // becomes the Hangar and level 5 becomes level 3. For type 7 at level 2, kind is 6 and the
    // index is 6 * 3 + 2 - 1 = 19, Bomb Workshop II.
    const int kind = std::clamp(type, 1, Kinds) - 1;
    return *levels[static_cast<size_t>(kind * 3 + std::clamp(level, 1, 3) - 1)];
}

void LoadFarmAssets()
{
    // Makes repeated calls harmless once the facade exists; the base's page calls this too.
    if (FarmFacade::Instance())
        return;
    auto& resources = DataAsset::Load<ResourcesController>(StartGold, StartIron, StartRebels);
    auto& constructions = DataAsset::Load<ConstructionController>();
    auto& upgrades = DataAsset::Load<UpgradeController>();
    // Chains are added in kind order, so the chain of kind n sits at index n - 1, with its levels
    // in rising order.
    for (int type = 1; type <= Kinds; ++type)
        upgrades._chains.push_back({{&BuildingLevel(type, 1), &BuildingLevel(type, 2), &BuildingLevel(type, 3)}});
    // Loaded last, since it takes the addresses of the other three and its existence is what the
    // check at the top tests.
    DataAsset::Load<FarmFacade>(&constructions, &upgrades, &resources);
}

} // namespace larkwing::content
