/*
 * Keeps one node at a stored offset from another. Offsets are the target's values less the
 * follower's, so subtracting them from the target each frame gives the follower's place, and zero
 * offsets put it right on the target. Once either is gone, Update turns to facing the target or
 * going back to the pool.
 */
#include "foundations/motion/fake_children.h"

#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_player.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

void FakeChildren::Init(Ref<Node> target, Ref<Node> object)
{
    Target = target;
    Object = object;
    MeasureOffsets();
}

void FakeChildren::SetFollowingTarget(Ref<Node> target, bool annulate)
{
    Target = target;
    if (!Target || !Object)
        return;
    if (!annulate)
        return MeasureOffsets();
    ClearOffsets();
    Object->SetPosition(Target->Position());
}

void FakeChildren::MeasureOffsets()
{
    PositionDifference = Target->Position() - Object->Position();
    RotationDifference = Target->EulerAngles() - Object->EulerAngles();
}

void FakeChildren::OnEnable()
{
    // Keeps the x and y angles and replaces only z.
    if (RandomRotation)
        node.SetLocalEulerAngles({Vec2(node.LocalEulerAngles()), CosmeticRandom().Range(0.f, 360.f)});
    if (!Object)
        return;

    if (Target) {
        // The assignment in the condition is meant: it stores the node found and tests it.
        if (!ClearStartOffset)
            MeasureOffsets();
    } else if (AutoFindTarget && !TargetName.empty() && (Target = Scenes::FindWithTag(TargetName))) {
        ClearDifference ? ClearOffsets() : MeasureOffsets();
    }
}

void FakeChildren::Update()
{
    // Comes before following; a node without a sound player carries on below.
    if (HaveToDespawnLikeParent && !(Target && Target->IsActiveSelf()))
        if (const Ref<SFXPlayer> player = node.Get<SFXPlayer>())
            return player->Disable(false);

    if (Object && Target) {
        if (Pos)
            FollowPosition();
        if (Rot)
            Object->SetEulerAngles(Target->EulerAngles() - RotationDifference);
        return;
    }

    if (HaveToLookAt && Target)
        node.LookAt(Target->Position());
    if (HaveToDespawnAfter && PoolManager::Instance()) {
        Log::Write("Despawning cause there is no object!");
        PoolManager::Instance()->Despawn(node);
    }
}

void FakeChildren::FollowPosition()
{
    Vec3 goal = Target->Position() - PositionDifference;
    if (!Lerp || LerpCoef <= 0)
        return Object->SetPosition(goal);

    const Vec3 position = Object->Position();
    // The goal's y and z are the follower's own, so only x moves.
    if (HorizontalPosition)
        goal = {std::max(std::min(goal.x, MaxXPosition), -MaxXPosition), position.y, position.z};
    // A coefficient of 0.4 and a frame of 0.02 seconds close 0.8 percent of the gap. The field
    // Lerp hides the function, hence the qualified name.
    Object->SetPosition(engine::Lerp(position, goal, LerpCoef * GameDelta()));
}

} // namespace larkwing
