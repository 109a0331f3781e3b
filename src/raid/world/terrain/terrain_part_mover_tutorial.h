// The designed levels' ground: a hand-placed list of terrain parts that scrolls toward the plane, either in a ring
// or once through, a few parts at a time.
#pragma once

#include "foundations/singleton.h"
#include "raid/world/terrain/part_mover.h"

#include <list>

namespace larkwing::inline TerrainSystem {

class TerrainPartMoverTutorial final : public Singleton<TerrainPartMoverTutorial>, public ITerrainer {
public:
    /// The level's parts in order; each carries a TerrainData.
    std::vector<Ref<Node>> HavingParts;
    /// Oldest, and nearest, first.
    std::list<Ref<Node>> PartsQueue;
    float ZDistanceToRemove = -500;
    /// Once through when set; a ring otherwise.
    bool Endless = false;
    int ToShowTerrains = 3;
    int lastIndex = 0;
    Vec3 FirstPosition;
    /// Once through, parts are hidden and shown only while this is set.
    bool ProccessTerrains = true;
    ClassEnemyData SavedClass;

    ClassEnemyData GetSavedClass() const override { return SavedClass; }
    void SetSavedClass(ClassEnemyData ced) override { SavedClass = std::move(ced); }

    /// Starts the one pass; the ring needs no start.
    void StartNightMover();
    /// The level from its first part again, for a new try.
    void Reinit();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowWindow(bool refill);
    void MoveParts(bool all);

    /// Set by Reinit until the parts move, so that a second call in the same frame does not fill the parts twice.
    bool atStart_ = false;
};

} // namespace larkwing::inline TerrainSystem
