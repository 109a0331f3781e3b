/*
 * Declares a timed upgrade and the controller that holds the running ones. A construction links a
 * source building to the template that will replace it and moves between statuses as its times are
 * read. The controller shares ownership of it with whoever keeps the returned pointer, and drops
 * its own share before announcing the finish. The swap of buildings is left to the listeners.
 */
#pragma once

#include "base/buildings.h"
#include "data/loaders/loadable.h"

namespace larkwing {
inline namespace Farm {

/// The turning of a building into its next level, timed by the wall clock.
class Construction final : public Object, public ILoadable, public std::enable_shared_from_this<Construction> {
public:
    enum class Statuses { None = 0, UnderConstruction = 1, Paused = 2, Finished = 3 };

    Construction(const Template& destination, BuildingBase& source, bool immidiate);
    ~Construction() override;

    // Not owned: the template must outlive the construction.
    const Template* DestinationBuilding;
    // May become empty while the construction runs, so test it before use.
    Ref<BuildingBase> SourceBuilding;
    DateTime StartTime;
    DateTime FinishTime;
    Statuses Status = Statuses::None;
    bool Immidiate = false;

    /// Reading it may finish the construction.
    float ReadyPercentage();
    /// Seconds until the finish; negative after it.
    float ElapsedTime() const;
    std::string Id() const { return _id; }
    void Pause();
    void Continue();
    DateTime PausedTime() const { return _pausedTime; }

    void OnLoaderInit(ILoader& loader) override;

private:
    // Holds the creation time until the first Pause, so Continue belongs only after a Pause.
    DateTime _pausedTime;
    float _readyPercentage = 0;
    std::string _id;
};

using ConstructionPtr = std::shared_ptr<Construction>;

class ConstructionController final : public DataAsset {
public:
    Event<ConstructionPtr> ConstructionFinished;

    ConstructionPtr Construct(const Template& dest, BuildingBase& src, bool immidiate);
    void UpdateConstructionsStatus();
    void OnConstractionFinished(ConstructionPtr construction) { ConstructionFinished.Invoke(std::move(construction)); }
    const std::vector<ConstructionPtr>& Constructions() const { return _constructions; }

private:
    std::vector<ConstructionPtr> _constructions;
};

} // namespace Farm
} // namespace larkwing
