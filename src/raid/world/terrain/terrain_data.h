// One pooled piece of land or sea: its joints and difficulty window for the stream, and the enemy slots and pickup
// sockets that it fills once each time it is taken.
#pragma once

#include "engine/core/curve.h"
#include "raid/world/terrain/items_spawner.h"

namespace larkwing::inline EnemyControllerSystem {
class EnemyController;
}

namespace larkwing::inline TerrainSystem {

/// One difficulty window of an enemy slot.
struct EnemyType {
    float MinDifficultyCoef = 0;
    float MaxDifficultyCoef = 55;
    /// Type names of the enemy registry.
    std::vector<std::string> AvailableTypes;
};

/// One enemy slot of a part.
struct ClassEnemyData {
    std::string ID = "none";
    std::string Name;
    Ref<Node> SpawnSocket;
    std::vector<EnemyType> Types;
    std::vector<Ref<Node>> MoveSockets;
    /// Used instead of MoveSockets when not empty.
    std::vector<Ref<Node>> MoveSocketsSmooth;
    /// The enemy starts to move at this z.
    float DistanceToStart = 350;
    /// Negative keeps the enemy's own.
    float MoveSpeed = 6;
    /// Replaces the enemy's first movement name when not empty.
    std::string MoveAIName;
    bool LeftRotation = false;
};

/// A weighted choice.
struct TransformParams {
    TemplateRef Part;
    float Rank = 1;
};

class TerrainData : public Component {
public:
    /// Along z; also what it adds to the distance generated.
    float PartLength = 600;
    /// Chosen only while the difficulty lies in this window, both ends included.
    float MinDifficulty = 0;
    float MaxDifficulty = 55;
    /// The joints at its near and far ends.
    std::string InType;
    std::string OutType;
    /// Where the next part's origin goes.
    Ref<Node> NextTerrainSocket;

    /// 0 switches its enemies off.
    int EnemySpawnCount = 5;
    std::vector<ClassEnemyData> EnemyDatas;
    std::vector<ClassEnemyData> AwailableEnemyDatas;

    std::vector<TemplateRef> FuelStanceTemplates;
    std::vector<Ref<Node>> FuelStanceSocket;
    float FuelStanceChance = 0.3f;
    std::vector<TemplateRef> ArmorStanceTemplates;
    std::vector<Ref<Node>> ArmorStanceSockets;
    float ArmorStanceChance = 0.1f;
    std::vector<TemplateRef> AmmoStanceTemplates;
    std::vector<Ref<Node>> AmmoStanceSockets;
    float AmmoStanceChance = 0.05f;
    TemplateRef LifeTemplate;
    std::vector<Ref<Node>> LifeStanceSockets;
    /// By raid minutes.
    Curve LifeChance;
    std::vector<TransformParams> Boosters;
    std::vector<Ref<Node>> BoosterItemSockets;
    /// By raid minutes.
    Curve BoosterChance;
    /// Fixed items, one at each socket.
    std::vector<ItemsSpawner> AllItems;
    /// How many enemies, by difficulty from 0 to 1.
    Curve EnemyCountByDifficulty = Curve::Constant(2);
    /// It has filled itself since it was last taken.
    bool Installed = false;

    /// Fills the part at the end of this frame.
    void InitTerrain();

    void GenerateEnemies();
    void GenerateFuelStance();
    void GenerateArmorStance();
    void GenerateAmmoStance();
    void GenerateLife();
    void GenerateBoosters();
    void GenerateItems();

protected:
    void OnEnable() override;

private:
    Routine FillAtEndOfFrame();
    /// One enemy of that kind, or of another of the window's, at the slot's socket. False when none was tried.
    bool SpawnEnemy(const ClassEnemyData& slot, const EnemyType& window, std::string typeName);
    void SetUpEnemy(EnemyController& enemy, const ClassEnemyData& slot, float yPosition, float zPosition);
};

} // namespace larkwing::inline TerrainSystem
