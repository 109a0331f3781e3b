/*
 * Declares the data of an enemy group, the interfaces that move and arm an enemy, and the
 * controller that starts the groups. MapController passes a group's EnemyStruct by reference for
 * each enemy it spawns, so the enemies of a group share it. The structs live in the Enemies
 * vector, and the waiting list, the spawn routine and the move and attack classes work through
 * pointers to them.
 */
#pragma once

#include "foundations/pool/spawnable.h"
#include "foundations/singleton.h"
#include "raid/plane/weapons/weapon_module.h"

namespace larkwing {

class MapController;
class SwipeEnemyController;

enum class MoveType { None = 0, Line = 1, Circle = 2 };
enum class AttackType { None = 0, Wave = 1, Forward = 2 };

/// One hand-placed group of battle enemies.
struct EnemyStruct {
    std::string TrajectoryName = "default name";
    int EnemyTypeID = -1;
    MoveType MoveTyper = MoveType::None;
    AttackType AttackTyper = AttackType::None;
    std::vector<Ref<Node>> Sockets;
    // EnemyMoveLineAI takes these relative to the map's node and reads only the first, as the
    // point to aim at.
    std::vector<Vec3> SocketsPositions;
    std::vector<Ref<Node>> CircleSockets;
    Ref<Node> BaseSocket;
    Vec3 BaseSocketPosition{};
    std::vector<float> CircleOffsets;
    // Overwritten by MapController::Update when the group starts. LineOffset below keeps a preset
    // value only if there is no first socket.
    float LineStartOffset = 0;
    float LineOffset = 0;
    float CirclePath = 360;
    int EnemiesCount = 1;
    float GenerationDelay = 0.7f;
    float FlySpeed = -1;
    float PlayerYPositionToGenerate = -1;
    int AngleToFire = 60;
    int FireSpeed = -1;
    int FireDamage = -1;
};

class IEnemyMoveAI {
public:
    virtual ~IEnemyMoveAI() = default;
    virtual void Init(EnemyStruct& es, Node& enemy, MapController& map) = 0;
    virtual void TickLogic() = 0;
    virtual void EndLogic() = 0;
};

class IEnemyAttackAI {
public:
    virtual ~IEnemyAttackAI() = default;
    virtual void Init(EnemyStruct& es, Node& enemy, MapController& map, SwipeEnemyController& owner) = 0;
    virtual void TickLogic() = 0;
    virtual void EndLogic() = 0;
};

std::unique_ptr<IEnemyMoveAI> MakeMoveAI(MoveType type);
std::unique_ptr<IEnemyAttackAI> MakeAttackAI(AttackType type);

/// The wave sweep of a gun angle: one step of game time.
struct WaveSweep {
    bool adding = true;
    float curAngle = 0;
    float rotationSpeed = 70;
    float Step(float delta, float angleToFire);
};

struct EnemyMapStruct {
    TemplateRef EnemyTemplate;
    int Index = -1;
};

/// The catalogue of the battle's enemy templates, by number.
class EnemyMapGenerator final : public Component {
public:
    std::vector<EnemyMapStruct> Structs;
    TemplateRef GetEnemyTemplate(int index) const;
};

/// Starts each group as the player comes near its anchor, once per installation of the player.
class MapController final : public Singleton<MapController> {
public:
    std::vector<EnemyStruct> Enemies;
    float YPositionToGenerateLand = 48;
    float ZPositionDifferenceToGenerate = 85;
    Ref<Node> Player;

    void ResetEnemies();
    void GenerateSpot(EnemyStruct& es, float z);
    std::vector<float> GetZDifferencies(const std::vector<Ref<Node>>& nodes) const;
    float PlayerZ() const;
    // A group leaves this count when it starts, even if its routine still has enemies to spawn.
    size_t Pending() const { return enemiesToSpawn.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    Routine GenerateEnemies(EnemyStruct* es);
    // Points into Enemies: adding or removing groups there can invalidate these pointers, and
    // ResetEnemies builds the list anew.
    std::vector<EnemyStruct*> enemiesToSpawn;
    Ref<EnemyMapGenerator> emp;
};

} // namespace larkwing
