/*
 * Turns a controller's buildings into a JSON document and back, and answers questions about stored
 * documents without a scene. Saving makes one record for each living building. Loading restores a
 * record at once when its level already stands in its slot; otherwise it orders that level built
 * and keeps the record until the controller's Built event brings the new building. The provider
 * functions at the end keep each document parsed until its store or revision changes, and derive
 * their totals from those records.
 */
#include "base/farm_loader.h"

#include "base/upgrades.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {
namespace {

using Document = FarmSaver::FarmBuildingControllerSave;

// Shared by saving and by the provider, so both write documents in the same form.
std::string WriteDocument(const Document& document)
{
    return Json::Write(document, Json::Form::Nullable);
}

// Fills only the sections that suit the building; the others stay empty and are skipped on
// loading. A building without a slot is still recorded, but loading cannot place it, since every
// match there needs a slot name.
FarmSaver::BuildingSave RecordOf(BuildingBase& building)
{
    BuildingInfo& info = building.GetInfo();
    FarmSaver::BuildingSave record;
    record.Name = info.BuildingName;
    if (Ref<BuildingSlot> slot = building.Slot())
        record.SlotName = slot->Name;
    else
        Log::Write("Please, assign building slot on " + info.BuildingName);
    record.Type = building.Type;
    if (auto* producing = dynamic_cast<IProduceTimeBasedResource*>(&building)) {
        const TimeBasedResourceProducer& producer = producing->ResourceProducer();
        FarmSaver::ProducerSave production;
        production.Status = static_cast<int>(producer.Status);
        // The bounds and what a mine holds must survive the save.
        production.Min = producer.Min;
        production.Max = producer.Max;
        // The larger of the two is what the producer holds: a current amount of 30 with leftovers
        // of 12 is saved as 30.
        production.Leftovers = std::max(producer.CurrentAmount, producer.Leftovers);
        // Loading makes this the producer's StartProductionTime, so production is reckoned on from
        // the moment of saving.
        production.SaveTime = DateTime::Now();
        production.Amount = producer.Amount;
        production.Interval = producer.Interval;
        for (const ProductionBooster& booster : producer.Boosters)
            production.Boosters.push_back({booster.StartTime, booster.FinishTime, booster.Value, booster.Id});
        record.Production = std::move(production);
    }
    if (auto* storing = dynamic_cast<IProductStorage*>(&building))
        if (Ref<StorageProperties> properties = storing->GetStorageProperties()) {
            // The rows in _products are what gets saved, so they are synchronised just before they
            // are copied.
            properties->SyncRows();
            record.Storage = FarmSaver::StorageSave{properties->_products};
        }
    if (const ConstructionPtr& construction = info.ConstructionInfo) {
        record.Construction =
            FarmSaver::ConstructionSave{static_cast<int>(construction->Status), construction->StartTime,
                                        construction->FinishTime, construction->PausedTime()};
        Log::Write("Construction " + Json::Write(*record.Construction, Json::Form::Nullable));
    }
    return record;
}

} // namespace

void FarmLoader::Initialize()
{
    Init->Invoke(*this);
}

// Returns nothing when there is no document to write: the item is no buildings controller, or
// writing now would replace a stored base not yet read. With no readable text stored, a first save
// goes through.
std::optional<std::string> FarmLoader::Save(ILoadable& savingItem)
{
    auto* controller = dynamic_cast<BuildingsControllerBase*>(&savingItem);
    if (!controller)
        return std::nullopt;
    // Before the stored base has been read, the buildings standing are only the scene's fresh ones.
    if (auto* farm = dynamic_cast<FarmBuildingsController*>(controller);
        farm && !farm->Loaded() && !ReadableText(controller->SaveKey()).empty())
        return std::nullopt;
    return SerializeItem(*controller);
}

std::string FarmLoader::SerializeItem(BuildingsControllerBase& item)
{
    // This also removes dead references from the controller's own list. RecordOf dereferences what
    // remains, so it has to come first.
    std::erase_if(item.Buildings(), [](const Ref<BuildingBase>& building) { return !building; });
    // The list is set though empty: the push below needs a value, and a controller without
    // buildings is then written as an empty list, not as null.
    Document document{std::vector<FarmSaver::BuildingSave>()};
    for (const Ref<BuildingBase>& building : item.Buildings())
        document.Buildings->push_back(RecordOf(*building));
    std::string text = WriteDocument(document);
    Log::Write(text);
    return text;
}

void FarmLoader::CheckDocument(const std::string& text) const
{
    // The result is dropped; a text that cannot be read makes itself known by the Json::Error
    // thrown here.
    Json::Read<Document>(text);
}

void FarmLoader::Load(const std::string& savedstr, ILoadable& item)
{
    auto* controller = dynamic_cast<BuildingsControllerBase*>(&item);
    if (!controller || savedstr.empty())
        return;
    // The base's buildings outlive their scene, so once read they are newer than anything stored; the map's loader
    // would otherwise bring back what a battle has spent.
    if (auto* farm = dynamic_cast<FarmBuildingsController*>(controller); farm && farm->Loaded())
        return;
    // Parsing comes before any change, so an unreadable text throws with every building still as
    // it was.
    const Document document = Json::Read<Document>(savedstr);
    if (document.Buildings) {
        for (const FarmSaver::BuildingSave& record : *document.Buildings) {
            // First choice: the same building name in the same slot, which needs no construction.
            const auto sameLevel = std::ranges::find_if(controller->Buildings(), [&](const Ref<BuildingBase>& b) {
                return b && b->GetInfo().BuildingName == record.Name && b->Slot() && record.SlotName &&
                       b->Slot()->Name == *record.SlotName;
            });
            if (sameLevel != controller->Buildings().end()) {
                SetLoadingObjects(**sameLevel, record);
                continue;
            }
            // Second choice: another level in that slot. If level 1 stands where the record names
            // level 3, level 3 is constructed over it. A record whose slot holds no building is
            // skipped.
            const auto inSlot = std::ranges::find_if(controller->Buildings(), [&](const Ref<BuildingBase>& b) {
                return b && b->Slot() && record.SlotName && b->Slot()->Name == *record.SlotName;
            });
            if (inSlot == controller->Buildings().end())
                continue;
            BuildingBase& present = **inSlot;
            const Template* level = present.GetInfo().GetUpgradeInfo().UpgradeInfo
                                        ? present.GetInfo().UpgradeInfo->GetUpgradeByName(record.Name)
                                        : nullptr;
            ConstructionController* constructions = FarmFacade::ConstructionController();
            // A name that is not among the present building's upgrades cannot be built, and the
            // record is passed over.
            if (!level || !constructions)
                continue;
            Log::Write("Dest Building " + level->Name());
            constructions->Construct(*level, present, true);
            // The building that must receive this state does not exist yet, so the record waits
            // here for OnBuilt.
            _pending.push_back(record);
            // One listener serves all the waiting records of a controller; the check keeps the
            // second record from adding another.
            if (_pendingController != dynamic_cast<Object*>(controller)) {
                _pendingController = dynamic_cast<Object*>(controller);
                controller->Built.AddListener(this, [this](BuildingBase& built) { OnBuilt(built); });
            }
        }
    }
    // Crafters resolve their suppliers when set up, so each is set up again to find the buildings
    // that stand now. Their earlier processors are retired, not cut off.
    for (const Ref<Component>& component : Scenes::FindAll<Component>())
        if (auto* crafter = dynamic_cast<IConstructProduct*>(component.Get())) {
            crafter->UpgradeRecipeSetup();
            Log::Write("Unique name to see it in console" + component->node.Name);
        }
}

void FarmLoader::OnBuilt(BuildingBase& building)
{
    // Built may also report buildings that no record waits for. Only one matching in both slot and
    // name takes a record.
    const auto record = std::ranges::find_if(_pending, [&](const FarmSaver::BuildingSave& save) {
        return building.Slot() && save.SlotName && building.Slot()->Name == *save.SlotName &&
               building.GetInfo().BuildingName == save.Name;
    });
    if (record == _pending.end())
        return;
    // Copied because the erase invalidates the iterator. The record leaves the list before it is
    // applied, so it can be used only once.
    const FarmSaver::BuildingSave save = *record;
    _pending.erase(record);
    SetLoadingObjects(building, save);
}

// Applies each section that the record has and the building supports, independently of the others.
// Used for buildings already standing and for those just built.
void FarmLoader::SetLoadingObjects(BuildingBase& item, const FarmSaver::BuildingSave& save)
{
    BuildingInfo& info = item.GetInfo();
    Log::Write("SetLoadingObjects " + info.BuildingName);
    if (save.Construction) {
        Log::Write("Have construction");
        // A construction already under way is kept, and the saved one is ignored.
        if (!info.ConstructionInfo) {
            // The saved construction leads to the level after this one. At the last level there is
            // none, and the section is dropped.
            const Template* next = info.GetUpgradeInfo().UpgradeInfo ? info.UpgradeInfo->NextUpgrade() : nullptr;
            ConstructionController* constructions = FarmFacade::ConstructionController();
            if (next && constructions) {
                info.ConstructionInfo = constructions->Construct(*next, item, false);
                Log::Write("Start new construction");
                Construction* construction = info.ConstructionInfo.get();
                SetLoadedObject(construction, "StartTime", save.Construction->StartTime);
                SetLoadedObject(construction, "FinishTime", save.Construction->FinishTime);
                SetLoadedObject(construction, "PausedTime", save.Construction->PausedTime);
                SetLoadedObject(construction, "Status", static_cast<Construction::Statuses>(save.Construction->Status));
                // Times from past the clock hold no upgrade back: none began after now, nor has more left than its
                // level takes.
                const DateTime now = DateTime::Now();
                construction->StartTime = std::min(construction->StartTime, now);
                const DateTime latest = now.AddSeconds(next->Prototype().Get<BuildingInfo>()->ConstructionTime);
                // With a construction time of 60 seconds and a clock at 12:00:00, a saved finish
                // of 12:05:00 becomes 12:01:00, while one already past stays as it is unless it
                // precedes the start. The inner max keeps the upper bound from falling below the
                // lower, which std::clamp requires.
                construction->FinishTime = std::clamp(construction->FinishTime, construction->StartTime,
                                                      std::max(construction->StartTime, latest));
            }
        }
    }
    if (save.Production)
        if (auto* producing = dynamic_cast<IProduceTimeBasedResource*>(&item)) {
            TimeBasedResourceProducer& producer = producing->ResourceProducer();
            if (info.BuildingName.find("Gold") != std::string::npos)
                Log::Write(Concat("save.Production.Value.Leftovers; ", save.Production->Leftovers, "; "));
            producer.StartProductionTime = save.Production->SaveTime;
            producer.Boosters.clear();
            // What a mine held carries over; the rates stay the level's own.
            producer.Leftovers = std::clamp(save.Production->Leftovers, 0.f, std::max(0.f, producer.Max));
            // Both must agree, as RecordOf saves the larger; a higher value left here would come
            // back with the next save.
            producer.CurrentAmount = producer.Leftovers;
            // One saved while stopped (its place held by the enemy, or full) has made nothing since.
            if (save.Production->Status == static_cast<int>(TimeBasedResourceProducer::Statuses::Stopped))
                producer.Stop();
        }
    if (save.Storage)
        if (auto* storing = dynamic_cast<IProductStorage*>(&item))
            if (const StoragePtr store = storing->ProductsStorage()) {
                Log::Write("Load storage " + item.node.Name);
                // Crafting threads take from and deliver to these stores under the same lock.
                const std::scoped_lock lock(StoreLock());
                for (const ProductSet& row : save.Storage->Products) {
                    const ProductPtr product = (*store)[row.Type];
                    // Saved capacities are not applied, so a saved stock is held to the level's room.
                    product->SetAmount(std::clamp(row.Amount, 0.f, std::max(0.f, store->GetCapacity(*product))));
                }
            }
}

namespace SavedDataProvider {
namespace {

std::vector<FarmSaver::BuildingSave> Parse(std::string_view text)
{
    // An unreadable text counts as a document without buildings, so callers here see an empty list
    // where Load would let the error through.
    try {
        return Json::Read<Document>(text).Buildings.value_or(std::vector<FarmSaver::BuildingSave>());
    } catch (const Json::Error&) {
        return {};
    }
}

/// A document's buildings as last parsed, and the store and the revision of the text they came from.
struct ReadDocument {
    // Kept only to compare addresses; the store is not reached through it.
    const KeyValueStore* Store = nullptr;
    std::optional<std::uint64_t> Revision;
    std::vector<FarmSaver::BuildingSave> Buildings;
};

// The transparent comparison lets a string_view be looked up without building a string. Map
// entries do not move when others are added, so the list returned for one key survives the first
// request for another.
EngineLocal<std::map<std::string, ReadDocument, std::less<>>> readDocuments;
EngineLocal<int> documentReads;

const std::string* StoredText(const KeyValueStore& store, std::string_view key)
{
    // Null when the key is absent or holds something other than a string.
    return std::get_if<std::string>(store.Find(key));
}

const std::vector<FarmSaver::BuildingSave>& Buildings(std::string_view key)
{
    const KeyValueStore& store = Services::KeyValues();
    auto found = readDocuments->find(key);
    if (found == readDocuments->end())
        found = readDocuments->emplace(std::string(key), ReadDocument()).first;
    ReadDocument& document = found->second;
    const std::uint64_t revision = store.Revision(key);
    // The store is compared too, since a different one could have the same revision number for
    // this key. A text that failed to parse is remembered as an empty list and not tried again
    // until it changes.
    if (document.Store != &store || document.Revision != revision) {
        const std::string* text = StoredText(store, key);
        document.Buildings = text ? Parse(*text) : std::vector<FarmSaver::BuildingSave>();
        document.Store = &store;
        document.Revision = revision;
        // Counts every refresh, including one that found no text.
        ++*documentReads;
    }
    return document.Buildings;
}

float SumMax(BuildingTypes type)
{
    float sum = 0;
    for (const FarmSaver::BuildingSave& record : GetMapControllerSave())
        if (record.Type == type && record.Production)
            sum += std::max(0.f, std::trunc(record.Production->Max));
    return sum;
}

} // namespace

const std::vector<FarmSaver::BuildingSave>& GetMapControllerSave()
{
    KeyValueStore& store = Services::KeyValues();
    // Asking can write: a missing or empty map document is first stored as one with no buildings.
    // The farm's counterpart below leaves the store alone.
    if (const std::string* text = StoredText(store, "MissionBuildings"); !text || text->empty())
        store.SetString("MissionBuildings", WriteDocument(Document{std::vector<FarmSaver::BuildingSave>()}));
    return Buildings("MissionBuildings");
}

const std::vector<FarmSaver::BuildingSave>& GetFarmControllerSave()
{
    return Buildings("FarmBuildings");
}

int DocumentReads()
{
    return *documentReads;
}

int GetRebelsCapacity()
{
    return ToInt(SumMax(BuildingTypes::Village));
}

float GetMineGenerationSpeed(BuildingTypes type)
{
    float sum = 0;
    for (const FarmSaver::BuildingSave& record : GetMapControllerSave())
        if (record.Type == type && record.Production && record.Production->Interval > 0)
            sum += std::max(0.f, record.Production->Amount) / record.Production->Interval;
    return sum;
}

namespace {
// The first record of this type that has a storage section decides; further ones are not added. A
// missing building or row gives 0.
int StorageCapacity(BuildingTypes storage, ProductTypes row)
{
    for (const FarmSaver::BuildingSave& record : GetFarmControllerSave())
        if (record.Type == storage && record.Storage) {
            for (const ProductSet& set : record.Storage->Products)
                if (set.Type == row)
                    return ToInt(std::max(0.f, set.Capacity));
            return 0;
        }
    return 0;
}
} // namespace

int GetIronCapacity()
{
    // The mines are read from the map's document, the storage from the farm's.
    return SaturatingAdd(ToInt(SumMax(BuildingTypes::IronMine)),
                         StorageCapacity(BuildingTypes::IronStorage, ProductTypes::Iron));
}

int GetGoldCapacity()
{
    return SaturatingAdd(ToInt(SumMax(BuildingTypes::GoldMine)),
                         StorageCapacity(BuildingTypes::GoldStorage, ProductTypes::Gold));
}

} // namespace SavedDataProvider

} // namespace Farm
} // namespace larkwing
