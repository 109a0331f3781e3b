#pragma once

#include "engine/physics/layer_mask.h"
#include "foundations/pool/spawnable.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem {

/// Dropped from the player's plane: it keeps part of the plane's motion over the ground, falls, and explodes on contact
/// or at the end of its life, damaging everything of the other side in its radius.
class Bomb final : public Component, public IBullet, public ISpawnableObject {
public:
    using State = ProjectileState;

    TemplateRef Template;
    BulletData data;
    State curState = State::Idle;
    AudioClips hitSound;
    std::vector<TemplateRef> hitFx;
    /// What the explosion sees.
    LayerMask raycastMask = LayerMask::All();
    /// The share of the world's speed that it keeps along the plane's heading.
    float forwardSpeedMultiplier = 0.3f;
    Vec3 moveDirection;
    float lifeTime = 1;
    /// Units a game second squared.
    float GiConst = 20;
    std::string creatorTag = "default";
    bool InstalledInPool = false;
    /// The template's damage, restored after each flight so that a weapon's override lasts one drop.
    int baseDamage = 0;

    void Launch() override;
    void SetData(const BulletData& record) override;
    Ref<Node> GetTransform() const override { return node; }
    const BulletData* GetData() const override { return &data; }
    TemplateRef GetTemplate() const override { return Template; }
    void SetTemplate(TemplateRef source) override { Template = source; }
    void SetInstalled() override { InstalledInPool = true; }
    bool CanDespawnBorder() const override { return true; }

    void Destroy();

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnContactEnter(Collider& other) override;

    void MakeExplosion();
    void Despawn();
};

} // namespace larkwing::inline WeaponSystem
