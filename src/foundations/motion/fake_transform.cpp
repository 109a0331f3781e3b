/*
 * Puts the node through a fixed chain each frame: height, copied yaw, stretch, then rotation, so
 * the rotation step has the last word. Enabling records the starting scale, which the stretch
 * multiplies and disabling puts back. The camera is looked up again each frame until one is found.
 */
#include "foundations/motion/fake_transform.h"

#include "engine/graphics/camera.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

Ref<Node> MainCameraNode()
{
    const Ref<Camera> main = Camera::Main();
    return main ? &main->node : nullptr;
}

/// How far a heading is off the z axis, and the label of its quadrant for the trace.
std::pair<float, std::string_view> FoldHeading(float heading)
{
    // Takes a heading from 0 to 360 and yields 0 to 90: 135 gives 45, 200 gives 20 and 300 gives
    // 60.
    if (heading <= 90)
        return {heading, "4 "};
    if (heading < 180)
        return {180 - heading, "2 "};
    if (heading < 270)
        return {heading - 180, "3 "};
    return {360 - heading, "5 "};
}

} // namespace

void FakeTransform::OnEnable()
{
    camera = MainCameraNode();
    parent = node.Parent();
    startScale = node.LocalScale();
    if (ClearLocalRotationOnStart)
        node.SetLocalRotation({});
    if (ClearLocalPositionOnStart)
        node.SetLocalPosition({});
}

void FakeTransform::Update()
{
    if (!camera)
        camera = MainCameraNode();
    if (ApplyWaterPosition)
        node.SetPosition({node.Position().x, WaterPosition, node.Position().z});
    if (CopyYAngle && CopyYAngleObject) {
        const Vec3 own = node.LocalEulerAngles();
        node.SetLocalEulerAngles({own.x, CopyYAngleObject->LocalEulerAngles().y, own.z});
    }
    if (UpdateScale)
        UpdateBulletCatcherScale();
    CorrectRotation();
}

void FakeTransform::CorrectRotation()
{
    // At most one of these runs. A yaw copied earlier in the frame survives the second, but not
    // the first or the third.
    if (ClearRotation)
        node.SetRotation({});
    else if (ClearRotationNotY)
        node.SetEulerAngles({0, node.EulerAngles().y, 0});
    else if (!ClearLocalRotationOnStart && camera)
        node.LookAt(camera->Position());

    if (InverceX)
        node.SetEulerAngles(node.EulerAngles() * Vec3(-1, 1, 1));
    if (SaveGlobalRotation)
        node.SetEulerAngles(GlobalRotationAngles);
}

void FakeTransform::UpdateBulletCatcherScale()
{
    if (++currentUpdateCount < UpdateEachFrame)
        return;
    currentUpdateCount = 0;

    const auto [offAxis, branch] = FoldHeading(node.Parent() ? node.Parent()->EulerAngles().y : 0);
    // Grows from 1 along the axis to MaxScale across it, then is rounded to tenths: 30 degrees
    // with a MaxScale of 5 gives 2.33, then 2.3.
    const float exact = offAxis / 90 * (MaxScale - 1) + 1;
    const float factor = std::nearbyint(exact * 10) / 10;
    if (DebugThis && parent) {
        Log::Write(Concat(branch, parent->Name));
        Log::Write(Concat("6 ", exact, " ", parent->Name));
        Log::Write(Concat("7 ", factor, " ", parent->Name));
    }

    const Vec3 scale = node.LocalScale();
    if (scale.x != factor && factor != lastScaleValue) {
        // Multiplies the recorded width, not the current one, so that factors do not pile up: a
        // width of 2 becomes 6 at factor 3, then 4 at factor 2.
        node.SetLocalScale({factor * startScale.x, scale.y, scale.z});
        lastScaleValue = factor;
    }
}

} // namespace larkwing
