/*
 * Ties map nodes to the base's building machinery: one controller follows the loader, another
 * pairs mines with the nodes they stand on, and three mine types differ in their tags and in how
 * they unload. MissionNode::Update calls Initialize again when a building node becomes passed, so
 * it has to work on a map already in play.
 */
#pragma once

#include "base/controllers.h"
#include "campaign/map_nodes.h"

namespace larkwing {

/// The map's buildings: mines and villages that the player holds.
class MapBuildingsController final : public BuildingsControllerBase {
public:
    /// After the buildings loader has announced itself.
    static constexpr int Rank = 10;

    void OnLoaderInit(ILoader& loader) override;
    void Initialize() override;
    void MigrateParametresFromOldBuildingToNewOne(BuildingBase& sourceBuilding, BuildingBase& destBuilding) override;
    std::string SaveKey() const override { return "MissionBuildings"; }

protected:
    void OnAwake() override;
    void OnDestroed() override;

private:
    void HandOver(MissionNode& source, MissionNode& dest);
    // A bare pointer cannot show that the loader is gone.
    ILoader* _loader = nullptr;
    Ref<Object> _loaderObject;
};

/// Mines produce only while their node is held.
class MapMissionsController final : public Component {
public:
    // This is the live list, not a copy, so it must not change while a caller loops over it.
    const std::vector<std::pair<Ref<MineBase>, Ref<MapNode>>>& Mines() const { return _mines; }
    void Rebuild();

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<std::pair<Ref<MineBase>, Ref<MapNode>>> _mines;
    bool _built = false;
};

class GoldMine final : public MineBase {
public:
    GoldMine()
    {
        // Set in the constructor, so both tags are in place before any other method of the mine
        // runs.
        Type = BuildingTypes::GoldMine;
        ResourceType = Resources::Gold;
    }
    void Unload(ResourcesController& controller, int amount) override;
};

class IronMine final : public MineBase {
public:
    IronMine()
    {
        Type = BuildingTypes::IronMine;
        ResourceType = Resources::Iron;
    }
    void Unload(ResourcesController& controller, int amount) override;
};

class Village final : public MineBase {
public:
    Village()
    {
        Type = BuildingTypes::Village;
        ResourceType = Resources::Rebels;
    }
    void Unload(ResourcesController& controller, int amount) override;
};

} // namespace larkwing
