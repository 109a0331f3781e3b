/*
 * Runs the bomb's blast from launch to hiding. Launch shows the sphere's group and starts Grow,
 * which scales the sphere up, holds it and then hides everything. Contacts of the collider arrive
 * through AtomSphereRegister and become hits in OnEntered. Meanwhile Update carries the fire along
 * with the ground, which is why Launch has to put it back for the next blast.
 */
#include "raid/modes/items/atom_sphere.h"

// Ahead of the sound headers, whose player the enemy's header also names.
#include "raid/world/enemy_controller.h"

#include "engine/physics/collider.h"
#include "foundations/log.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/boosters/plane_link.h"

namespace larkwing::inline ActiveItemSystem {

void AtomSphere::Launch()
{
    if (!SphereTransform)
        return;
    if (const Ref<Node> group = SphereTransform->Parent())
        group->SetActive(true);
    StartRoutine(Grow());
    BoostersSystem::driver::ShakeCamera();
    if (!BoomFx)
        return;
    // The first launch records the fire's place; later ones return it there, since Update has
    // moved it away.
    if (posTaken_) {
        BoomFx->SetPosition(Pos);
    } else {
        Pos = BoomFx->Position();
        posTaken_ = true;
    }
}

Routine AtomSphere::Grow()
{
    if (BoomFx)
        BoomFx->SetActive(true);
    for (float c = 0; c < 1;) {
        // With an AnimationTime of 5 and steps of 0.02 seconds, c grows by 0.004 a frame. Halfway,
        // a scale from 1 to 15 stands at 8.
        c += GameDelta() / AnimationTime;
        SphereTransform->SetLocalScale(Lerp(FromScale, ToScale, c));
        co_await EndOfFrame();
    }
    // The sphere stays at its full size for this time before its group is hidden.
    co_await Seconds(5);
    if (const Ref<Node> group = SphereTransform->Parent())
        group->SetActive(false);
    if (BoomFx)
        BoomFx->SetActive(false);
    node.SetActive(false);
}

void AtomSphere::Update()
{
    if (BoomFx && IRaidDriver::Current)
        BoomFx->Translate({0, 0, -GameDelta() * IRaidDriver::Current->GetSpeed()});
}

void AtomSphere::OnEntered(Collider& other)
{
    Node& touched = other.node;
    Log::Write(touched.Name + " ENTERED TO OBJECT!");
    if (const Ref<EnemyController> enemy = touched.GetInParent<EnemyController>()) {
        enemy->OnHit(Ref<IBullet>(this), true);
        return;
    }
    const Ref<Node> parent = touched.Parent();
    // An object without a parent is reported here and left, because the messages below name the
    // parent.
    if (!parent) {
        Log::Write("There is no EnemyController in object:" + touched.Name, LogColors::Yellow);
        return;
    }
    if (!BoostersSystem::driver::ShakeCamera(&touched))
        Log::Write("Tehre is no player cotnroller in object" + touched.Name + " with parent " + parent->Name,
                   LogColors::Yellow);
    Log::Write("There is no EnemyController in object:" + touched.Name + " with parent:" + parent->Name,
               LogColors::Yellow);
}

void AtomSphereRegister::OnContactEnter(Collider& other)
{
    if (AtomSphereController)
        AtomSphereController->OnEntered(other);
}

} // namespace larkwing::inline ActiveItemSystem
