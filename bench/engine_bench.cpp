/*
 * Times the engine under three loads: nodes that move and resume a routine, colliders that cast
 * rays and touch among particles, and a pool that hands out one object and takes it back. Each
 * benchmark fills a scene, does the one-off work untimed, and only then hands the repeated part to
 * Measure, which times it and counts the iterations that allocate.
 */
#include "bench.h"

#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "foundations/pool/active_object.h"
#include "foundations/pool/pool_manager.h"

namespace larkwing {
namespace {

/// Moves in every frame, and has a routine that is resumed in every frame.
class Mover final : public Component {
    void Start() override { StartRoutine(KeepWaiting()); }
    void Update() override { node.Translate(Axis::Forward * EngineTime::Delta()); }

    static Routine KeepWaiting()
    {
        while (true)
            co_await NextFrame();
    }
};

void MovingNodes(benchmark::State& state)
{
    // Declared before the rig so that it is destroyed after it: the directory goes only once the
    // engine that was given it is gone.
    const ScratchData data;
    Rig game(data.Options);
    for (int i = 0; i < state.range(); ++i)
        Scenes::CreateNode("Mover").Add<Mover>();
    // Untimed, so that Start and the first resumption of each routine do not count against the
    // budget.
    game.Step(5);
    Measure(state, "1 ms, no allocation", [&] { game.Step(); });
}
BENCHMARK(MovingNodes)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// Circles through its neighbours, probing ahead and hearing of its contacts.
class Prowler final : public Component {
    void Update() override
    {
        // At 3.6 degrees an update a full turn takes 100 updates, along 100 * 0.4 = 40 units. That
        // is a circle of about 6.4 in radius, so each one stays near the place it was given.
        node.RotateLocal({0, 3.6f, 0});
        node.TranslateLocal(Axis::Forward * 0.4f);
        // The hit is not used, so the optimiser is told to keep the call that finds it.
        benchmark::DoNotOptimize(Physics::Raycast({node.Position(), node.Forward()}, 8));
    }

    void OnContactEnter(Collider& other) override { benchmark::DoNotOptimize(other); }
};

void CollidersRaysAndParticles(benchmark::State& state)
{
    const ScratchData data;
    Rig game(data.Options);
    for (int i = 0; i < state.range(); ++i) {
        Node& node =
            Scenes::CreateNode("Prowler").At({Random().InsideUnitCircle().x * 60, 0, Random().Range(0.f, 400.f)});
        node.Turned({0, Random().Range(0.f, 360.f), 0}).With<Prowler>().With<SphereCollider>(1);
        node.Add<ParticleSystem>(ParticleStyle{.Rate = 8, .MaxParticles = 16, .Speed = 1});
    }
    game.Step(500);
    Measure(state, "no allocation", [&] { game.Step(); });
}
BENCHMARK(CollidersRaysAndParticles)->Arg(400)->Unit(benchmark::kMillisecond);

void SpawnAndDespawn(benchmark::State& state)
{
    const Template round("Round", [](Node& root) {
        auto& object = root.With<SphereCollider>(1).Add<ActiveObject>();
        object.DespawnAfter = 5;
        object.ControlParticleSystemSpeed = true;
        object.ps = {root.AddChild("Trail").Add<ParticleSystem>(ParticleStyle())};
    });
    const ScratchData data;
    Rig game(data.Options);
    auto& pool = Scenes::CreateNode("Pool").Add<PoolManager>();
    // Ten more than stay in use: at 50 the pool holds 60, so the timed spawn finds a free object
    // and need not build one.
    pool.AddToPool(round, static_cast<int>(state.range()) + 10);
    for (int i = 0; i < state.range(); ++i)
        pool.Spawn(round, Axis::Right * static_cast<float>(3 * i));
    // One untimed round trip, so that whatever only the first one costs is already paid.
    pool.Despawn(pool.Spawn(round));
    Measure(state, "the same with any number in use, no allocation", [&] { pool.Despawn(pool.Spawn(round)); });
}
// A hundredfold difference in objects in use: the two times should come out alike if the cost does
// not depend on that number.
BENCHMARK(SpawnAndDespawn)->Arg(50)->Arg(5000);

} // namespace
} // namespace larkwing
