// A piece of a large enemy with hit points of its own. While any stands the body cannot be hit.
#pragma once

#include "foundations/events.h"
#include "foundations/pool/active_object.h"

namespace larkwing::inline EnemyControllerSystem {

class EnemyController;

class EnemyPart : public ActiveObject {
public:
    int HPCountMax = 200;
    int HPCount = 200;
    /// Scene data binds the body's PartDestroyed and ReduceHP here.
    ExampleEvent OnDestroyed;
    Ref<EnemyController> EController;
    Ref<Node> HPBar;
    Vec3 scaleOnStart = Vec3(1);
    Ref<Node> DestroyFX;
    TemplateRef ExplosionFX;
    Ref<Node> ExplosionSocket;
    /// It takes hits once the body has set it up.
    bool canProccess = false;

    /// Called by the body's set-up: the part stands whole again.
    void Init();
    bool OnHit(Ref<IBullet> bullet, bool canKill) override;
    /// A part is no pool object of its own: destroyed, it hides until its body is set up again.
    void Despawn() override;
    /// Takes 200 off the body.
    void ReduceHP();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleBar();

    /// As its template made it.
    int fullHP_ = 200;
};

} // namespace larkwing::inline EnemyControllerSystem
