#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "foundations/pool/particle_control.h"
#include "foundations/pool/spawnable.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem {

/// Flies straight ahead over the scrolling ground, probes two frames of its path, snaps onto the nearest target's hit
/// socket and explodes with area damage. Raid guns fire it too, small and fast.
class Rocket final : public Component, public IBullet, public ISpawnableObject {
public:
    using State = ProjectileState;

    TemplateRef Template;
    BulletData data;
    State curState = State::Idle;
    AudioClips hitSound;
    std::vector<TemplateRef> hitFx;
    /// What the probe and the explosion see.
    LayerMask raycastMask = LayerMask::All();
    /// Where the probe starts; the rocket's own node when empty.
    Ref<Node> raycastSocket;
    float lifeTime = 1;
    std::string creatorTag = "default";
    bool InstalledInPool = false;
    /// The smoke, left behind on the ground.
    Ref<ParticleSystem> ps;
    float lastSpeed = 0;
    float currentPlaybackSpeed = 1;
    /// The template's damage, restored after each flight.
    float baseDamage = 0;
    /// Effects that follow the game clock.
    ParticleSystems pss;

    void Launch() override;
    void SetData(const BulletData& record) override;
    Ref<Node> GetTransform() const override { return node; }
    const BulletData* GetData() const override { return &data; }
    TemplateRef GetTemplate() const override { return Template; }
    void SetTemplate(TemplateRef source) override { Template = source; }
    void SetInstalled() override { InstalledInPool = true; }
    bool CanDespawnBorder() const override { return true; }

    /// Explodes where it is, and goes back to the pool.
    void Destroy();

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    /// False when none of them is a target: the rocket flies on.
    bool GoClosestPoint(const std::vector<RaycastHit>& hits);
    void MakeExplosion();
    void Despawn();
    Routine CheckForPlaybackSpeed();
};

} // namespace larkwing::inline WeaponSystem
