/*
 * Shared ground for the weapon tests: a pooled projectile that records its launches, and a fixture
 * that supplies the clock, the pool and the weapons. A weapon spawns a ProbeRound, hands it its
 * data through SetData and calls Launch, which copies name, heading and data into one static list
 * that the tests read.
 */
#pragma once

#include "support/fixtures.h"
#include "support/test_raid.h"

#include "foundations/pool/pool_manager.h"
#include "foundations/pool/spawnable_object.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::weaponry {

/// A projectile that only remembers how it was launched.
class ProbeRound final : public SpawnableObject, public IBullet {
public:
    struct Shot {
        std::string Name;
        Vec3 Heading;
        BulletData Data;
    };
    // Static, so the records outlive the pooled rounds and are shared by all of them; WeaponTest
    // empties the list as it is built.
    static inline std::vector<Shot> Launched;

    BulletData data{.BulletDamage = 7};

    void Launch() override { Launched.push_back({Template ? Template->Name() : "", node.Forward(), data}); }
    void SetData(const BulletData& record) override { data = record; }
    Ref<Node> GetTransform() const override { return node; }
    const BulletData* GetData() const override { return &data; }
};

/// A clock, a pool of probe rounds and a way to build weapons.
class WeaponTest : public EngineTest {
protected:
    WeaponTest() { ProbeRound::Launched.clear(); }

    PoolManager& MakePool(std::initializer_list<PooledTemplate> rows)
    {
        return MakeWith<PoolManager>([&](PoolManager& pool) {
            for (const PooledTemplate& row : rows)
                pool.Register(row);
        });
    }

    /// A module under `parent`, with its socket, set up before it wakes.
    WeaponModule& MakeWeapon(const std::function<void(WeaponModule&)>& setUp, Ref<Node> parent = nullptr)
    {
        // Hidden until the end, so that the socket and whatever setUp fills in are there by the
        // time SetActive wakes the module.
        Node& holder = Scenes::CreateNode("Weapon").Hidden();
        if (parent)
            holder.SetParent(parent, false);
        WeaponModule& weapon = holder.Add<WeaponModule>();
        weapon.FireSocket = holder.AddChild("Socket");
        setUp(weapon);
        holder.SetActive(true);
        return weapon;
    }

    int Fired() const { return static_cast<int>(ProbeRound::Launched.size()); }

    TimeScaleManager& clock = Make<TimeScaleManager>();
    const Template round{"Round", [](Node& root) { root.Add<ProbeRound>(); }};
    const Template shell{"Shell", [](Node& root) { root.Add<ProbeRound>(); }};
};

} // namespace larkwing::weaponry
