#pragma once

#include "engine/physics/layer_mask.h"
#include "foundations/pool/particle_control.h"
#include "foundations/pool/spawnable.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem {

/// Dropped like a bomb; at the water it sinks to its running depth, levels out, speeds up and runs ahead with a wake,
/// exploding against grounded targets of the other side. It tells the raid driver of its launch, of each gunboat its
/// explosion hits, and of a miss.
class Torpedo final : public Component, public IBullet, public ISpawnableObject {
public:
    using State = ProjectileState;

    /// The height it runs at.
    static constexpr float RunningDepth = -10.96f;
    /// Game seconds from the water to full speed.
    static constexpr float SpeedUpTime = 0.6f;

    TemplateRef Template;
    BulletData data;
    State curState = State::Idle;
    AudioClips hitSound;
    std::vector<TemplateRef> hitFx;
    std::vector<TemplateRef> hitFxWater;
    LayerMask explosionMask = LayerMask::All();
    float forwardSpeedMultiplier = 0.3f;
    Vec3 moveDirection;
    float lifeTime = 1;
    float GiConst = 20;
    std::string creatorTag = "default";
    bool InstalledInPool = false;
    int baseDamage = 0;
    /// Running on the water.
    bool missileLogic = false;
    /// The wake, switched on at the water.
    Ref<ParticleSystem> ps;
    /// Left behind with the scrolling world while it runs.
    ParticleSystems Pss;
    /// Follow the game clock.
    ParticleSystems PssSpeed;
    bool alreadyHited = false;
    float positionAfterHit = RunningDepth;
    float currentPlaybackSpeed = 1;
    float speed = 0;
    /// Where the torpedo raid's camera looks from.
    Ref<Node> CameraSocket;
    /// Passed on with a gunboat hit.
    bool inAction = false;

    void Launch() override;
    void SetData(const BulletData& record) override;
    Ref<Node> GetTransform() const override { return node; }
    const BulletData* GetData() const override { return &data; }
    TemplateRef GetTemplate() const override { return Template; }
    void SetTemplate(TemplateRef source) override { Template = source; }
    void SetInstalled() override { InstalledInPool = true; }
    bool CanDespawnBorder() const override { return true; }

    /// Explodes, with the water's effects or the ground's, and goes back to the pool.
    void Destroy(bool water);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnContactEnter(Collider& other) override;

    void ProcessWaterHit();
    Routine IncreaseSpeed();
    void UpdateParticlesPosition();
    Routine CheckForPlaybackSpeed();
    void MakeExplosion();
    void Despawn();
};

} // namespace larkwing::inline WeaponSystem
