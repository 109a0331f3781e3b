#pragma once

#include "foundations/pool/active_object.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem {

/// A sea mine: laid by a launcher, it drifts with the scrolling sea and damages the player's plane on contact. Being
/// hittable itself, the player's rockets, bombs and torpedoes can clear it.
class Mine final : public ActiveObject, public IBullet {
public:
    /// It goes back to the pool once this far behind.
    static constexpr float FarBehind = -400;

    BulletData data;

    void Launch() override {}
    void SetData(const BulletData& record) override { data = record; }
    Ref<Node> GetTransform() const override { return node; }
    const BulletData* GetData() const override { return &data; }
    void MakeExplosion() { SpawnExplosion(); }

private:
    void Awake() override { fullHp_ = Hp; }
    /// Each mine that is laid is whole, whatever the last one from the pool took.
    void OnEnable() override
    {
        ActiveObject::OnEnable();
        Hp = fullHp_;
    }
    void Update() override;
    void OnContactEnter(Collider& other) override;

    float fullHp_ = 0;
};

} // namespace larkwing::inline WeaponSystem
