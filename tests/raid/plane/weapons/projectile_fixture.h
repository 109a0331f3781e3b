#pragma once

#include "weapons_fixture.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/physics/collider.h"
#include "foundations/pool/active_object.h"
#include "raid/modes/game_manager.h"

namespace larkwing::weaponry {

/// Counts what the projectiles tell the raid driver.
class RecordingDriver final : public GameManager {
public:
    int Launched = 0;
    int NavalHits = 0;
    int Misses = 0;

    void LaunchedTorpedo(Node&, Node&) override { ++Launched; }
    void HitedNavalAction(bool) override { ++NavalHits; }
    void MissedNaval() override { ++Misses; }

    void Forget()
    {
        Launched = NavalHits = Misses = 0;
        TotalFired = TotalHit = TotalFiredRockets = TotalHitRockets = TotalFiredBombs = TotalHitBombs = 0;
        SeePlayer(false);
    }
};

/// A raid around the projectiles: a driver, the world's speed, a pool, statistics and a shooter of each side.
class ProjectileTest : public WeaponTest {
protected:
    ProjectileTest()
    {
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth"}],"Missions":[{"MissionSystemName":"Origin"}]})");
        data.AddHavingPlane({"Moth"});
    }

    /// A hittable body of a side, with its hit socket a little above its middle.
    ActiveObject& Body(const std::string& tag, Vec3 at, int layer = 0, float hp = 100, float radius = 1)
    {
        Node& body = Scenes::CreateNode(tag + "Body").At(at);
        body.Tag = tag;
        body.Layer = layer;
        body.Add<SphereCollider>(radius);
        ActiveObject& object = body.Add<ActiveObject>();
        object.Hp = hp;
        object.hitSocket = body.AddChild("Socket").At({0, 0.25f, 0});
        return object;
    }

    /// What fires for a side: a node under a body of that tag, as a weapon sits under its plane.
    Ref<Node> Gunner(const std::string& tag)
    {
        Node& gunner = Body(tag, {0, -50, 0}).node.AddChild("Gun");
        return gunner;
    }

    /// Takes the projectile out of the pool at a pose, hands it its record and launches it.
    template <class T>
    T& Fire(const Template& source, Vec3 at, WeaponSystem::BulletData record, Quat rotation = {})
    {
        const Ref<Node> instance = pool.Spawn(source, at, rotation);
        T& projectile = *instance->Get<T>();
        projectile.SetData(record);
        projectile.Launch();
        return projectile;
    }

    RecordingDriver& driver = Make<RecordingDriver>();
    TestRaid& raid = Make<TestRaid>();
    DataManager& data = Make<DataManager>();
    AnalyticsManager& analytics = Make<AnalyticsManager>();
    const Template blast{"Blast", [](Node& root) { root.Add<SpawnableObject>(); }};
    const Template splash{"Splash", [](Node& root) { root.Add<SpawnableObject>(); }};
    PoolManager& pool = MakePool({{blast, 4}, {splash, 4}});
};

} // namespace larkwing::weaponry
