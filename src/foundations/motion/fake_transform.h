#pragma once

#include "foundations/pool/spawnable_object.h"

namespace larkwing {

/// Corrects its node's pose every frame. With no flag set it faces the camera.
class FakeTransform final : public Component {
public:
    bool SaveGlobalRotation = false;
    Vec3 GlobalRotationAngles;
    bool ClearRotation = false;
    bool ClearRotationNotY = false;
    /// Also turns the facing of the camera off.
    bool ClearLocalRotationOnStart = false;
    bool ClearLocalPositionOnStart = false;
    /// Negates the pitch.
    bool InverceX = false;

    bool CopyYAngle = false;
    Ref<Node> CopyYAngleObject;
    bool ApplyWaterPosition = false;
    float WaterPosition = SpawnableObject::SeaLevel;

    /// For the plane's bullet catcher: widens the node up to MaxScale times as its parent turns across the z axis.
    bool UpdateScale = false;
    float MaxScale = 5;
    int UpdateEachFrame = 5;
    bool DebugThis = false;

    void UpdateBulletCatcherScale();

private:
    void OnEnable() override;
    void OnDisable() override { node.SetLocalScale(startScale); }
    void Update() override;
    void CorrectRotation();

    Ref<Node> camera;
    Ref<Node> parent;
    Vec3 startScale;
    int currentUpdateCount = 0;
    float lastScaleValue = -999;
};

} // namespace larkwing
