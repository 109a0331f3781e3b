/*
 * Spawns groups of battle enemies as the player advances, and moves and fires them.
 * MapController::Update watches the waiting groups, fixes a group's offsets from the player when
 * it starts, and spawns it at once or through the GenerateEnemies routine. Both ways end in
 * GenerateSpot, which takes an object from the pool and passes it to
 * SwipeEnemyController::InitEnemy. The move and attack classes come from the two factory
 * functions, and need Init before their other methods, which use the pointers it keeps.
 */
#include "campaign/enemy_map.h"

#include "campaign/actors.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

class EnemyMoveNoneAI final : public IEnemyMoveAI {
public:
    void Init(EnemyStruct&, Node&, MapController&) override {}
    void TickLogic() override {}
    void EndLogic() override {}
};

class EnemyMoveLineAI final : public IEnemyMoveAI {
public:
    void Init(EnemyStruct& es, Node& enemy, MapController& map) override
    {
        enemyStruct = &es;
        transform = enemy;
        // Without a point to aim at, the enemy stays where it was spawned. The transform is
        // already set, so TickLogic still flies it forward.
        if (es.SocketsPositions.empty()) {
            Log::Write("There is no additional sockets for move line AI in trajectory " + es.TrajectoryName,
                       LogColors::Red, 12);
            return;
        }
        const Vec3 origin = map.node.Position();
        const float playerZ = map.PlayerZ();
        Vec3 aim = es.SocketsPositions[0] + origin;
        aim.z = playerZ + es.LineOffset;
        const Vec3 base = es.BaseSocketPosition + origin;
        // The offset was measured when the group started, so later enemies get the same lead over
        // the player: with an offset of 85 one starts at 185 when the player is at 100, and the
        // next at 215 when the player is at 130.
        enemy.SetPosition(Vec3(base.x, base.y, playerZ + es.LineStartOffset));
        enemy.LookAt(aim);
    }
    void TickLogic() override
    {
        if (transform)
            transform->Translate(transform->Forward() * enemyStruct->FlySpeed * GameDelta());
    }
    void EndLogic() override {}

private:
    EnemyStruct* enemyStruct = nullptr;
    Ref<Node> transform;
};

class EnemyMoveCircleAI final : public IEnemyMoveAI {
public:
    void Init(EnemyStruct& es, Node& enemy, MapController& map) override
    {
        enemyStruct = &es;
        transform = enemy;
        sec = enemy.Get<SwipeEnemyController>();
        sockets.clear();
        // Positions are copied once, so moving the socket nodes later does not change the path.
        for (const Ref<Node>& socket : es.CircleSockets)
            if (socket)
                sockets.push_back(socket->Position());
        if (sockets.empty())
            return;
        const float offset = es.CircleOffsets.empty() ? 0 : es.CircleOffsets[0];
        enemy.SetPosition(Vec3(sockets[0].x, sockets[0].y, map.PlayerZ() + offset));
        if (sockets.size() > 1)
            enemy.LookAt(sockets[0]);
        else
            Log::Write("There is no additional sockets for move circle AI:" + es.TrajectoryName, LogColors::Red, 12);
        if (sec)
            cor = sec->StartRoutine(Fly());
    }
    void TickLogic() override {}
    void EndLogic() override { cor.Stop(); }

private:
    // Steers at each socket in turn except the last: with four sockets the targets are 0, 1 and 2.
    // A CirclePath of 360 or -360 repeats the round; any other value ends it after one pass, and
    // the enemy then flies straight on until the routine is stopped.
    Routine Fly()
    {
        for (;;) {
            size_t i = 0;
            while (i + 1 < sockets.size()) {
                const float delta = GameDelta();
                const Vec3 to = sockets[i] - transform->Position();
                // An enemy exactly on the socket has no direction to look in, so it keeps its
                // rotation for that frame. The factor is capped at 1 because a long frame would
                // pass it: 6 * 0.2 is 1.2.
                if (SqrLength(to) > 0)
                    transform->SetRotation(
                        Slerp(transform->Rotation(), LookRotation(to), std::min(1.0f, rotationSlerp * delta)));
                transform->Translate(transform->Forward() * enemyStruct->FlySpeed * delta);
                // This compares squared distances, so 9 means within 3 units.
                if (SqrLength(sockets[i] - transform->Position()) < distanceToSwitch)
                    ++i;
                co_await EndOfFrame();
            }
            // Yields even when fewer than two sockets leave the inner loop empty; without it a
            // full circle would spin forever inside one frame.
            co_await NextFrame();
            if (std::abs(enemyStruct->CirclePath) != 360)
                break;
        }
        for (;;) {
            transform->Translate(transform->Forward() * enemyStruct->FlySpeed * GameDelta());
            co_await EndOfFrame();
        }
    }

    Ref<SwipeEnemyController> sec;
    EnemyStruct* enemyStruct = nullptr;
    Ref<Node> transform;
    RoutineHandle cor;
    float rotationSlerp = 6;
    float distanceToSwitch = 9;
    std::vector<Vec3> sockets;
};

class AttackBase : public IEnemyAttackAI {
public:
    void Init(EnemyStruct& es, Node& enemy, MapController& /*map*/, SwipeEnemyController& owner) override
    {
        eStruct = &es;
        transform = enemy;
        sec = owner;
        weapons = owner.Weapons;
        OnInit();
    }
    void TickLogic() override {}
    void EndLogic() override
    {
        for (const Ref<WeaponModule>& weapon : weapons)
            if (weapon)
                weapon->EndFiring();
    }

protected:
    virtual void OnInit()
    {
        for (const Ref<WeaponModule>& weapon : weapons)
            if (weapon)
                weapon->StartFiring(true);
    }
    EnemyStruct* eStruct = nullptr;
    Ref<Node> transform;
    Ref<SwipeEnemyController> sec;
    std::vector<Ref<WeaponModule>> weapons;
};

class EnemyAttackNoneAI final : public AttackBase {
    // Switches the weapons off at the start instead of on, which leaves nothing for EndLogic to
    // end.
    void OnInit() override { AttackBase::EndLogic(); }

public:
    void EndLogic() override {}
};

class EnemyAttackForwardAI final : public AttackBase {};

class EnemyAttackWaveAI final : public AttackBase {
public:
    void TickLogic() override
    {
        const float angle = sweep.Step(GameDelta(), static_cast<float>(eStruct->AngleToFire));
        for (const Ref<WeaponModule>& weapon : weapons)
            if (weapon) {
                const Vec3 euler = weapon->node.LocalEulerAngles();
                weapon->node.SetLocalEulerAngles(Vec3(euler.x, angle, euler.z));
            }
    }

private:
    WaveSweep sweep;
};

} // namespace

// Turns round after reaching the limit, without clamping, so the angle can pass it by up to a
// step. At speed 70, delta 0.1 and limit 60 it climbs by 7 a step to 63, then swings back to -63.
float WaveSweep::Step(float delta, float angleToFire)
{
    const float step = rotationSpeed * delta;
    if (adding) {
        curAngle += step;
        if (curAngle >= angleToFire)
            adding = false;
    } else {
        curAngle -= step;
        if (curAngle <= -angleToFire)
            adding = true;
    }
    return curAngle;
}

std::unique_ptr<IEnemyMoveAI> MakeMoveAI(MoveType type)
{
    switch (type) {
    case MoveType::None:
        return std::make_unique<EnemyMoveNoneAI>();
    case MoveType::Line:
        return std::make_unique<EnemyMoveLineAI>();
    case MoveType::Circle:
        return std::make_unique<EnemyMoveCircleAI>();
    }
    return nullptr;
}

std::unique_ptr<IEnemyAttackAI> MakeAttackAI(AttackType type)
{
    switch (type) {
    case AttackType::None:
        return std::make_unique<EnemyAttackNoneAI>();
    case AttackType::Wave:
        return std::make_unique<EnemyAttackWaveAI>();
    case AttackType::Forward:
        return std::make_unique<EnemyAttackForwardAI>();
    }
    return nullptr;
}

// The first entry wins if an Index is repeated. No match gives an empty reference, which
// GenerateSpot logs.
TemplateRef EnemyMapGenerator::GetEnemyTemplate(int index) const
{
    for (const EnemyMapStruct& entry : Structs)
        if (entry.Index == index)
            return entry.EnemyTemplate;
    return nullptr;
}

void MapController::Start()
{
    ResetEnemies();
}

float MapController::PlayerZ() const
{
    return Player ? Player->Position().z : 0;
}

void MapController::ResetEnemies()
{
    enemiesToSpawn.clear();
    emp = Scenes::Find<EnemyMapGenerator>();
    for (EnemyStruct& group : Enemies)
        enemiesToSpawn.push_back(&group);
}

std::vector<float> MapController::GetZDifferencies(const std::vector<Ref<Node>>& nodes) const
{
    std::vector<float> result;
    for (const Ref<Node>& each : nodes)
        result.push_back(each ? each->Position().z - PlayerZ() : 0);
    return result;
}

void MapController::Update()
{
    const float playerZ = PlayerZ();
    // Loops over a copy because started groups are erased from enemiesToSpawn inside the loop.
    for (EnemyStruct* group : std::vector(enemiesToSpawn)) {
        const float anchorZ = group->BaseSocket ? group->BaseSocket->Position().z : group->BaseSocketPosition.z;
        // A value other than -1 is a player z to pass. Otherwise the distance decides: with the
        // default of 85, an anchor at 300 starts its group once the player reaches 215.
        const bool starts = group->PlayerYPositionToGenerate != -1 ? group->PlayerYPositionToGenerate < playerZ
                                                                   : anchorZ - playerZ <= ZPositionDifferenceToGenerate;
        if (!starts)
            continue;
        // The offsets must be set before the spawn, since the move classes read them in Init.
        group->LineStartOffset = anchorZ - playerZ;
        if (!group->CircleSockets.empty())
            group->CircleOffsets = GetZDifferencies(group->CircleSockets);
        if (!group->Sockets.empty() && group->Sockets[0])
            group->LineOffset = group->Sockets[0]->Position().z - playerZ;
        if (group->EnemiesCount == 1)
            GenerateSpot(*group, -1);
        else
            StartRoutine(GenerateEnemies(group));
        std::erase(enemiesToSpawn, group);
    }
}

// Spawns the first enemy at once and then one per delay. Three enemies with a delay of 0.7 come at
// about 0, 0.7 and 1.4. A delay of 0 skips the wait and spawns the whole group in one frame.
Routine MapController::GenerateEnemies(EnemyStruct* es)
{
    float wait = es->GenerationDelay;
    const float anchorZ = es->BaseSocket ? es->BaseSocket->Position().z : es->BaseSocketPosition.z;
    const float zDiff = anchorZ - PlayerZ();
    if (es->EnemiesCount <= 0)
        co_return;
    GenerateSpot(*es, zDiff);
    int spawned = 1;
    for (;;) {
        while (wait > 0) {
            wait -= GameDelta();
            co_await EndOfFrame();
        }
        wait = es->GenerationDelay;
        if (++spawned > es->EnemiesCount)
            co_return;
        GenerateSpot(*es, zDiff);
    }
}

// A z of -1 is a marker, not a distance: it selects the hand-placed position relative to the map's
// node. Another z puts the enemy that far from the player's present z.
void MapController::GenerateSpot(EnemyStruct& es, float z)
{
    const TemplateRef source = emp ? emp->GetEnemyTemplate(es.EnemyTypeID) : TemplateRef();
    if (!source) {
        Log::Write("No enemy template for the id " + std::to_string(es.EnemyTypeID), LogColors::Red, 18);
        return;
    }
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool)
        return;
    const Quat rotation = es.BaseSocket ? es.BaseSocket->Rotation() : Quat();
    const Vec3 position = z == -1 ? es.BaseSocketPosition + node.Position()
                                  : Vec3(es.BaseSocketPosition.x, es.BaseSocketPosition.y, PlayerZ() + z);
    Ref<Node> spawned = pool->Spawn(source, position, rotation);
    if (!spawned)
        return;
    spawned->SetRotation(rotation);
    spawned->SetPosition(position);
    if (Ref<SwipeEnemyController> enemy = spawned->Get<SwipeEnemyController>())
        enemy->InitEnemy(es, *this, z);
    else
        Log::Write("There is no SwipeEnemyCollider on object:" + spawned->Name, LogColors::Red, 18);
}

} // namespace larkwing
