#pragma once

#include "base/buildings.h"

namespace larkwing {
inline namespace Farm {

/// A timed bonus per second that adds to a producer while it runs.
class ProductionBooster {
public:
    ProductionBooster(DateTime startTime, DateTime finishTime, float value, float speed, std::string id);

    DateTime StartTime;
    DateTime FinishTime;
    float Value;
    std::string Id;

    float Calculate() const;
    /// Restarts the bonus from now.
    int Unload(int amount);

private:
    float _speed = 1;
};

/// Accrues an amount by the wall clock, so its state is a start moment and a few numbers.
class TimeBasedResourceProducer {
public:
    enum class Statuses { None = 0, Mining = 1, Stopped = 2 };

    float Interval = 0;
    float Amount = 0;
    float Min = 0;
    float Max = 0;
    DateTime StartProductionTime = DateTime::Now();
    float Leftovers = 0;
    float CurrentAmount = 0;
    Statuses Status = Statuses::Stopped;
    std::vector<ProductionBooster> Boosters;

    void Start();
    void Stop() { Status = Statuses::Stopped; }
    void Produce();
    float Unload(int amount);
    float CalculateBoosters();
    int UnloadBoosters(int amount);
    void Boost(DateTime startTime, DateTime finishTime, float speedUpValue, std::string id);
};

class IProduceTimeBasedResource {
public:
    virtual ~IProduceTimeBasedResource() = default;
    virtual TimeBasedResourceProducer& ResourceProducer() = 0;
    virtual void SetResourceProducer(TimeBasedResourceProducer producer) = 0;
};

/// A building that fills with a resource over real time; the player collects it.
class MineBase : public BuildingBase, public IProduceTimeBasedResource {
public:
    Resources ResourceType = Resources::Gold;

    TimeBasedResourceProducer& ResourceProducer() override;
    void SetResourceProducer(TimeBasedResourceProducer producer) override { _producer = std::move(producer); }
    virtual void Unload(ResourcesController& controller, int amount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::optional<TimeBasedResourceProducer> _producer;
};

class BoostersLoader final : public LoaderBase {
public:
    struct GenerationBoosterSave {
        DateTime StartTime;
        DateTime FinishTime;
        BuildingTypes BuildingType = BuildingTypes::None;
        float SpeedUpValue = 0;
        std::optional<std::string> Id;
        JSON_FIELDS(StartTime, FinishTime, BuildingType, SpeedUpValue, Id)
    };

    static constexpr const char* SaveKey = "Boosters";
    static inline EngineLocal<Event<ILoader&>> Init;

    using LoaderBase::Load;
    using LoaderBase::Save;

    /// The stored list; empty when there is none or it cannot be read.
    static std::vector<GenerationBoosterSave> Stored();

protected:
    void Initialize() override;
    std::optional<std::string> Save(ILoadable& item) override;
    void Load(const std::string& text, ILoadable& item) override;
    void CheckDocument(const std::string& text) const override;
};

/// Prunes the map's finished boosters of the producing buildings' types as the base opens. The running ones stay
/// stored.
class BoostersController final : public Component, public ILoadable {
public:
    void OnLoaderInit(ILoader& loader) override;
    void ImplementBoosters(std::vector<BoostersLoader::GenerationBoosterSave>& list);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Farm
} // namespace larkwing
