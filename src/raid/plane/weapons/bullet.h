#pragma once

#include "engine/graphics/renderers.h"
#include "engine/physics/layer_mask.h"
#include "foundations/pool/active_object.h"
#include "foundations/sound/sfx_player.h"
#include "raid/plane/weapons/projectile.h"

namespace larkwing::inline WeaponSystem {

/// A ray-cast round with a drawn trail. It damages only the mission battle's bodies; in a raid it is a tracer that
/// stops at borders and gives the plane its near-miss sound.
class Bullet final : public ActiveObject, public IBullet {
public:
    using State = ProjectileState;

    BulletData data;
    State curState = State::Idle;
    AudioClips hitSound;
    std::vector<TemplateRef> hitFx;
    LayerMask raycastMask = LayerMask::All();
    /// Where the ray starts; the bullet's own node when empty.
    Ref<Node> raycastSocket;
    bool destroyed = false;
    float lifeTime = 1;
    std::string creatorTag = "default";
    /// One of each is drawn per shot.
    std::vector<int> LineLength{6, 4, 6, 4, 6, 4, 15};
    std::vector<float> LineWidth{0.3f, 0.4f, 0.5f};
    Ref<LineRenderer> Trail;
    /// The trail runs back to the muzzle instead of the round jumping ahead by its length.
    bool TrailBack = false;
    Ref<Node> player;
    bool enemyBullet = false;
    bool missedBullet = false;
    /// It hits bodies tagged "Enemy"; otherwise those tagged "Player".
    bool PlayerBullet = true;

    void Launch() override;
    void SetData(const BulletData& record) override;
    Ref<Node> GetTransform() const override { return node; }
    const BulletData* GetData() const override { return &data; }

    /// True when a hit removed it.
    bool ProcessRaycast();

private:
    void OnDisable() override;
    void Update() override;

    void Remove(bool withEffects);

    /// A hit found by the test at launch takes it away without sound or effect.
    bool launching_ = false;
};

} // namespace larkwing::inline WeaponSystem
