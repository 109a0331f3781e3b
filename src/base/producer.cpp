/*
 * Accrues resources by the wall clock and pays them out, with timed boosters on top. A producer
 * stores its start moment and leftovers, and Produce works out the current amount from them, so
 * the result does not depend on how often it runs. MineBase drives one producer through Start and
 * Update and passes what Unload releases to the ResourcesController. BoostersLoader and
 * BoostersController handle the saved booster list, which is read, pruned of finished entries and
 * written back.
 */
#include "base/producer.h"

#include "base/controllers.h"
#include "base/production.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

// The speed argument is ignored and _speed keeps its default of 1, so Value alone sets the income
// per second.
ProductionBooster::ProductionBooster(DateTime startTime, DateTime finishTime, float value, float /*speed*/,
                                     std::string id)
    : StartTime(startTime), FinishTime(finishTime), Value(value), Id(std::move(id))
{
    Log::Write(Concat("bossters speed ", _speed));
}

// Income since StartTime, capped at FinishTime. With Value 2 and a run of 10 seconds, it gives 8
// after 4 seconds and 20 once finished. A result of -1 means the booster is finished and has
// already been unloaded past its end.
float ProductionBooster::Calculate() const
{
    const DateTime now = DateTime::Now();
    if (now > FinishTime) {
        if (FinishTime <= StartTime)
            return -1;
        return static_cast<float>((FinishTime - StartTime) / _speed * Value);
    }
    // A clock set back before the start has earned nothing yet.
    return static_cast<float>(std::max(0.0, now - StartTime) / _speed * Value);
}

int ProductionBooster::Unload(int amount)
{
    // Must be read before StartTime moves, since the income is measured from StartTime. Once the
    // finish has passed, the new StartTime lies behind it, and the next Calculate returns -1.
    const float earned = Calculate();
    StartTime = DateTime::Now();
    return earned < static_cast<float>(amount) ? ToInt(earned) : amount;
}

void TimeBasedResourceProducer::Start()
{
    // A producer that is already mining keeps its start moment; resetting it here would lose the
    // time accrued so far.
    if (Status != Statuses::Stopped)
        return;
    StartProductionTime = DateTime::Now();
    Status = Statuses::Mining;
}

void TimeBasedResourceProducer::Produce()
{
    // Reaching Max is noticed on the call after the one that filled the producer. It then stays
    // stopped until an Unload lowers CurrentAmount. A Max of 0 stops it at once.
    if (CurrentAmount >= Max) {
        Status = Statuses::Stopped;
        CurrentAmount = Max;
        return;
    }
    if (Status != Statuses::Mining)
        return;
    if (Interval == 0) {
        CurrentAmount = 0;
        return;
    }
    // A clock set back gives no negative accrual.
    const double seconds = std::max(0.0, DateTime::Now() - StartProductionTime);
    // Computed afresh from the start moment, not added to the last result. With Interval 10,
    // Amount 5, Leftovers 2 and no boosters, 30 seconds give 30 / 10 * 5 + 2 = 17.
    const double amount = seconds / Interval * Amount + Leftovers + CalculateBoosters() * Interval;
    CurrentAmount = static_cast<float>(std::min<double>(amount, Max));
}

// Pays out at most what has accrued and carries the rest over: asking for 10 out of 17.5 returns
// 10 and leaves 7.5. A request below Min pays nothing.
float TimeBasedResourceProducer::Unload(int amount)
{
    if (static_cast<float>(amount) < Min) {
        Log::Write("You cannot unload this amount");
        Start();
        return 0;
    }
    // CurrentAmount already contains the booster income counted by the last Produce, so the
    // boosters restart here to keep it from being counted twice.
    UnloadBoosters(amount);
    int taken = amount;
    if (static_cast<float>(amount) > CurrentAmount)
        taken = ToInt(CurrentAmount);
    Leftovers = CurrentAmount - static_cast<float>(taken);
    // Lowered right away, because Produce would otherwise still see a full producer and stop it
    // again.
    CurrentAmount = Leftovers;
    // Set explicitly, since Start returns early for a producer that is still mining and would
    // leave the old moment in place.
    StartProductionTime = DateTime::Now();
    Start();
    Log::Write(Concat("Amout resources to unload is ", taken));
    return static_cast<float>(taken);
}

float TimeBasedResourceProducer::CalculateBoosters()
{
    const DateTime now = DateTime::Now();
    std::erase_if(Boosters, [now](const ProductionBooster& booster) { return booster.FinishTime < now; });
    float sum = 0;
    for (const ProductionBooster& booster : Boosters)
        sum += booster.Calculate();
    return sum;
}

// Asks each booster in turn for what is still lacking from amount, and drops those that answer -1.
int TimeBasedResourceProducer::UnloadBoosters(int amount)
{
    int sum = 0;
    std::vector<size_t> spent;
    for (size_t index = 0; index < Boosters.size(); ++index) {
        const int taken = Boosters[index].Unload(amount - sum);
        if (taken == -1)
            spent.push_back(index);
        else
            sum += taken;
    }
    // The indexes were collected in ascending order, so erasing from the back keeps the remaining
    // ones valid.
    for (auto index = spent.rbegin(); index != spent.rend(); ++index)
        Boosters.erase(Boosters.begin() + static_cast<std::ptrdiff_t>(*index));
    return sum;
}

void TimeBasedResourceProducer::Boost(DateTime startTime, DateTime finishTime, float speedUpValue, std::string id)
{
    Log::Write(Concat("Boost ", Interval));
    Boosters.emplace_back(startTime, finishTime, speedUpValue, 1.f, std::move(id));
}

// Created on first use, so whoever asks first, even before Awake, gets a producer with the
// designed values. Without ProductionProperties the numbers stay 0.
TimeBasedResourceProducer& MineBase::ResourceProducer()
{
    if (!_producer) {
        _producer.emplace();
        if (Ref<ProductionProperties> properties = node.Get<ProductionProperties>()) {
            _producer->Interval = properties->Interval;
            _producer->Amount = properties->Amount;
            _producer->Min = properties->Min;
            _producer->Max = properties->Max;
        }
    }
    return *_producer;
}

void MineBase::Awake()
{
    Log::Write("Mine is Awaked");
    ResourceProducer();
}

void MineBase::Start()
{
    ResourceProducer().Start();
}

void MineBase::Update()
{
    ResourceProducer().Produce();
}

void MineBase::Unload(ResourcesController& controller, int amount)
{
    // Credits what the producer released, not what was asked for: a refused request adds 0.
    controller.Increase(ResourceType, ToInt(ResourceProducer().Unload(amount)));
}

std::vector<BoostersLoader::GenerationBoosterSave> BoostersLoader::Stored()
{
    const std::string text = Services::KeyValues().GetString(SaveKey);
    if (text.empty())
        return {};
    try {
        return Json::Read<std::vector<GenerationBoosterSave>>(text);
    } catch (const Json::Error&) {
        return {};
    }
}

void BoostersLoader::Initialize()
{
    Init->Invoke(*this);
}

std::optional<std::string> BoostersLoader::Save(ILoadable& /*item*/)
{
    // The map appends its rewards; the base writes back what is stored.
    return Json::Write(Stored(), Json::Form::Nullable);
}

void BoostersLoader::Load(const std::string& text, ILoadable& item)
{
    Log::Write(Concat("Load boosters by ", dynamic_cast<Object&>(item).Describe()));
    if (text.empty())
        return;
    // A parse error leaves this method before the write below, so unreadable text does not replace
    // the stored value.
    auto list = Json::Read<std::vector<GenerationBoosterSave>>(text);
    // The pruning edits list in place, and the shortened list is what gets stored afterwards.
    if (auto* controller = dynamic_cast<BoostersController*>(&item))
        controller->ImplementBoosters(list);
    Services::KeyValues().SetString(SaveKey, Json::Write(list, Json::Form::Nullable));
}

void BoostersLoader::CheckDocument(const std::string& text) const
{
    // The parsed list is discarded; the check lies in the exception Read throws for a bad
    // document.
    Json::Read<std::vector<GenerationBoosterSave>>(text);
}

void BoostersController::Awake()
{
    BoostersLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
}

void BoostersController::OnDestroy()
{
    // The listener captures this, and Init is static, so it must be removed before the component
    // goes away.
    BoostersLoader::Init->RemoveListener(this);
}

void BoostersController::OnLoaderInit(ILoader& loader)
{
    loader.AddLoadedItem(this, BoostersLoader::SaveKey);
    loader.Load();
}

void BoostersController::ImplementBoosters(std::vector<BoostersLoader::GenerationBoosterSave>& list)
{
    // Only prunes: no saved booster is handed to a producer. One whose type no producing building here has stays.
    const DateTime now = DateTime::Now();
    for (const Ref<ProductingBuilding>& building : Scenes::FindAll<ProductingBuilding>()) {
        const std::vector<ProductionBooster>& carried = building->ResourceProducer().Boosters;
        // An entry goes only if it has this building's type, has finished and is no longer carried
        // by the building's producer under the same id.
        std::erase_if(list, [&](const BoostersLoader::GenerationBoosterSave& saved) {
            const std::string id = saved.Id.value_or("");
            return saved.BuildingType == building->Type && saved.FinishTime < now &&
                   std::ranges::none_of(carried, [&](const ProductionBooster& b) { return b.Id == id; });
        });
    }
}

} // namespace Farm
} // namespace larkwing
