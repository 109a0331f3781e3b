/*
 * Times building upgrades by the wall clock and announces those that are done. Construct makes a
 * timed record and hooks it to the farm loader, and UpdateConstructionsStatus, called repeatedly,
 * reads the progress of the records. Progress is worked out from stored times on demand, so
 * nothing has to tick between calls. A finished record leaves the list first and is then handed to
 * the listeners of ConstructionFinished.
 */
#include "base/constructions.h"

#include "base/farm_loader.h"
#include "base/producer.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

Construction::Construction(const Template& destination, BuildingBase& source, bool immidiate)
    : DestinationBuilding(&destination), SourceBuilding(source), Immidiate(immidiate)
{
    _pausedTime = DateTime::Now();
    _id = source.node.Name + "-" + destination.Name();
    StartTime = DateTime::Now();
    // An immediate construction never looks at the template's BuildingInfo; any other needs one on
    // the prototype. With a ConstructionTime of 90 the finish lies 90 seconds after the start.
    const float duration = immidiate ? 0 : destination.Prototype().Get<BuildingInfo>()->ConstructionTime;
    FinishTime = StartTime.AddSeconds(duration);
    Status = Statuses::UnderConstruction;
    // Only sources that produce by time have something to stop; for others the cast gives null.
    if (auto* producer = dynamic_cast<IProduceTimeBasedResource*>(&source))
        producer->ResourceProducer().Stop();
}

// Construct registered a listener that holds a raw pointer to this object, so it has to go before
// the object does.
Construction::~Construction()
{
    FarmLoader::Init->RemoveListener(this);
}

float Construction::ReadyPercentage()
{
    const DateTime now = DateTime::Now();
    if (Status != Statuses::Paused) {
        // With a start at 0 s, a finish at 200 s and now at 50 s this gives 25. A span of zero
        // counts as 100, which also avoids dividing by zero.
        const int64_t span = FinishTime.Ticks() - StartTime.Ticks();
        // A clock set back before the start reads as no progress, not as a negative one.
        _readyPercentage = span <= 0
                               ? 100.f
                               : static_cast<float>(std::clamp(static_cast<double>(now.Ticks() - StartTime.Ticks()) /
                                                                   static_cast<double>(span) * 100,
                                                               0.0, 100.0));
    }
    // The comparison is strict: exactly at FinishTime the percentage is already 100, but the
    // status turns Finished only on a later reading.
    if (now > FinishTime) {
        _readyPercentage = 100;
        Status = Statuses::Finished;
    }
    return _readyPercentage;
}

float Construction::ElapsedTime() const
{
    return static_cast<float>(FinishTime - DateTime::Now());
}

void Construction::Pause()
{
    Status = Statuses::Paused;
    _pausedTime = DateTime::Now();
}

// The finish moves back by the length of the pause: due at 100 s and paused from 40 s to 70 s, it
// becomes due at 130 s.
void Construction::Continue()
{
    // A clock set back while paused must not bring the finish forward.
    FinishTime = FinishTime.AddSeconds(std::max(0.0, DateTime::Now() - _pausedTime));
    Status = Statuses::UnderConstruction;
}

void Construction::OnLoaderInit(ILoader& loader)
{
    LoadItem item;
    item.RegisterVar("StartTime", StartTime);
    item.RegisterVar("FinishTime", FinishTime);
    // Goes with Status, because Continue measures a restored pause from this time.
    item.RegisterVar("PausedTime", _pausedTime);
    item.RegisterVar("Status", Status);
    loader.RegisterLoadVariables(this, std::move(item));
}

ConstructionPtr ConstructionController::Construct(const Template& dest, BuildingBase& src, bool immidiate)
{
    auto construction = std::make_shared<Construction>(dest, src, immidiate);
    Construction* raw = construction.get();
    // Captures the raw pointer on purpose: a shared one held by the listener would keep the
    // construction alive, and its destructor, which removes the listener, would never run.
    FarmLoader::Init->AddListener(raw, [raw](ILoader& loader) { raw->OnLoaderInit(loader); });
    LoaderBase::RefreshReferences<FarmLoader>(*raw);
    _constructions.push_back(construction);
    return construction;
}

void ConstructionController::UpdateConstructionsStatus()
{
    // Both lists put off the changes until the loop is over, since a listener that starts a new
    // construction would grow the vector being walked.
    std::vector<ConstructionPtr> finished;
    std::vector<ConstructionPtr> removed;
    for (const ConstructionPtr& construction : _constructions) {
        construction->ReadyPercentage();
        if (!construction->SourceBuilding) {
            removed.push_back(construction);
            break;
        }
        construction->SourceBuilding->GetInfo().ConstructionInfo = construction;
        if (construction->Status == Construction::Statuses::Finished) {
            finished.push_back(construction);
            removed.push_back(construction);
        }
    }
    std::erase_if(_constructions,
                  [&](const ConstructionPtr& c) { return std::ranges::find(removed, c) != removed.end(); });
    // These pointers keep the constructions alive although the controller has already let go of
    // them.
    for (const ConstructionPtr& construction : finished) {
        Log::Write("Construction Complete!");
        OnConstractionFinished(construction);
    }
}

} // namespace Farm
} // namespace larkwing
