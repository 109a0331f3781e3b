/*
 * Declares the records that make up a saved buildings document, the loader that fills and applies
 * them, and functions that read stored documents directly. JSON_FIELDS lists what each record
 * carries into the text, and an optional member marks a section that a building may lack.
 */
#pragma once

#include "base/controllers.h"

namespace larkwing {
inline namespace Farm {

/// The buildings document, for the base and for the map.
struct FarmSaver {
    struct ConstructionSave {
        // Holds the number of a Construction::Statuses value and is cast back on loading, so
        // renumbering that enumeration would change the meaning of existing saves.
        int Status = 0;
        DateTime StartTime;
        DateTime FinishTime;
        DateTime PausedTime;
        JSON_FIELDS(Status, StartTime, FinishTime, PausedTime)
    };

    struct ProductionBoosterSave {
        DateTime StartTime;
        DateTime FinishTime;
        float Value = 0;
        std::optional<std::string> Id;
        JSON_FIELDS(StartTime, FinishTime, Value, Id)
    };

    struct ProducerSave {
        // Compared on loading with the number of the Stopped status, so that number is part of the
        // format as well.
        int Status = 0;
        float Min = 0;
        float Max = 0;
        float Leftovers = 0;
        DateTime SaveTime;
        std::vector<ProductionBoosterSave> Boosters;
        float Amount = 0;
        float Interval = 0;
        JSON_FIELDS(Status, Min, Max, Leftovers, SaveTime, Boosters, Amount, Interval)
    };

    struct StorageSave {
        std::vector<ProductSet> Products;
        JSON_FIELDS(Products)
    };

    struct BuildingSave {
        std::string Name;
        BuildingTypes Type = BuildingTypes::None;
        // Loading finds a building's place by this name alone; a record without it is skipped.
        std::optional<std::string> SlotName;
        std::optional<ConstructionSave> Construction;
        std::optional<ProducerSave> Production;
        std::optional<StorageSave> Storage;
        std::map<std::string, std::string> Objects;
        JSON_FIELDS(Name, Type, SlotName, Construction, Production, Storage, Objects)
    };

    struct FarmBuildingControllerSave {
        // A document without this list leaves the buildings as they are.
        std::optional<std::vector<BuildingSave>> Buildings;
        JSON_FIELDS(Buildings)
    };
};

class FarmLoader final : public LoaderBase {
public:
    static inline EngineLocal<Event<ILoader&>> Init;

    using LoaderBase::Load;
    using LoaderBase::Save;

    std::string SerializeItem(BuildingsControllerBase& item);
    void SetLoadingObjects(BuildingBase& item, const FarmSaver::BuildingSave& save);

protected:
    void Initialize() override;
    std::optional<std::string> Save(ILoadable& savingItem) override;
    void Load(const std::string& savedstr, ILoadable& item) override;
    void CheckDocument(const std::string& text) const override;

private:
    void OnBuilt(BuildingBase& building);

    // Records whose level is still to be built; OnBuilt removes each one as it applies it.
    std::vector<FarmSaver::BuildingSave> _pending;
    // The controller that last received the Built listener.
    Ref<Object> _pendingController;
};

/// Reads the stored documents without a scene.
/// Each document is parsed once for every change of its stored text, however often it is asked for.
namespace SavedDataProvider {
// The reference goes to the kept copy, whose contents are replaced when a later call finds the
// stored text changed. Copy what must outlast that.
const std::vector<FarmSaver::BuildingSave>& GetMapControllerSave();
const std::vector<FarmSaver::BuildingSave>& GetFarmControllerSave();
/// How many times a stored document has been parsed here.
int DocumentReads();
int GetRebelsCapacity();
float GetMineGenerationSpeed(BuildingTypes type);
int GetIronCapacity();
int GetGoldCapacity();
} // namespace SavedDataProvider

} // namespace Farm
} // namespace larkwing
