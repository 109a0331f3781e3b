#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// The settings of a FakeChildren, apart so that one which is used again can be reset in one go.
struct FollowSettings {
    /// With no target set, take the first node tagged TargetName.
    bool AutoFindTarget = false;
    std::string TargetName = "Player";
    /// With AutoFindTarget: sit on the target instead of keeping the offsets.
    bool ClearDifference = false;
    /// Keep the stored offsets on enabling instead of measuring them.
    bool ClearStartOffset = false;

    bool Pos = true;
    bool Rot = true;
    /// Close LerpCoef of the remaining distance each game second.
    bool Lerp = true;
    float LerpCoef = 0.4f;
    /// With smoothing: follow in x only, and no further than MaxXPosition either way.
    bool HorizontalPosition = false;
    float MaxXPosition = 8.5f;
    /// Take a random roll on enabling.
    bool RandomRotation = false;

    /// Go back to the pool when the follower or the target is gone.
    bool HaveToDespawnAfter = true;
    /// Hand back this node's sound player when the target is hidden or gone.
    bool HaveToDespawnLikeParent = false;
    /// Face the target when the follower is gone.
    bool HaveToLookAt = false;
};

/// Makes one node follow another like a child, without being one.
class FakeChildren final : public Component, public FollowSettings {
public:
    Ref<Node> Target;
    /// The follower; as a rule this component's own node.
    Ref<Node> Object;
    /// The target's less the follower's, when the link was made.
    Vec3 PositionDifference;
    Vec3 RotationDifference;

    void Init(Ref<Node> target, Ref<Node> object);
    /// `annulate` puts the follower on the target; otherwise it keeps its distance.
    void SetFollowingTarget(Ref<Node> target, bool annulate);

private:
    void OnEnable() override;
    void Update() override;
    void MeasureOffsets();
    void ClearOffsets() { PositionDifference = RotationDifference = {}; }
    void FollowPosition();
};

} // namespace larkwing
