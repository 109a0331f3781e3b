/*
 * Keeps an emblem near the plane's height and turns it. Enabling resets its tint, rotation and
 * scale and starts a routine that waits for the raid driver to report a plane. That routine then
 * places and spins the emblem each frame, unless rising is chosen, when a second routine moves it
 * instead. Both share the player reference and end once it is empty.
 */
#include "raid/plane/powerup_arrow.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "foundations/raid_driver.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::inline PlayerControllerSystem {

namespace {

Ref<Node> Plane()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
}

} // namespace

void PowerupArrowController::OnEnable()
{
    const float alpha = Alphas.empty() ? 1 : Alphas.front();
    for (const Ref<SpriteRenderer>& sprite : Rends)
        if (sprite)
            sprite->Tint = ControllerColor.WithAlpha(alpha);
    StartRoutine(WaitForPlayer());
    node.SetRotation({});
    if (ObjectToRotate)
        ObjectToRotate->SetLocalScale(Vec3(1));
    player = Plane();
}

Routine PowerupArrowController::WaitForPlayer()
{
    while (!Plane())
        co_await EndOfFrame();
    player = Plane();
    StartRoutine(AnimationMovingUp());
    // Without an object to rotate, the height is not followed either, because both happen in the
    // loop below.
    if (!ObjectToRotate)
        co_return;
    while (player) {
        if (!AnimateMovingUp) {
            // The parent gives x and z, so only the height follows the plane: a plane at y 40 puts
            // the emblem at 35.
            const Ref<Node> parent = node.Parent();
            const Vec3 base = parent ? parent->Position() : node.Position();
            node.SetPosition({base.x, player->Position().y - 5, base.z});
        }
        ObjectToRotate->RotateLocal({0, RotationSpeed * GameDelta(), 0});
        co_await EndOfFrame();
    }
}

Routine PowerupArrowController::AnimationMovingUp()
{
    if (!AnimateMovingUp)
        co_return;
    Vec3 local = node.LocalPosition();
    node.SetLocalPosition({local.x, 0, local.z});
    // The frame limit ends a climb that cannot catch the plane: at 0.02 seconds a frame it gains
    // 0.2 units each time, at most 20.
    for (int frame = 0; frame < 100 && player && node.Position().y <= player->Position().y; ++frame) {
        node.Translate({0, 10 * GameDelta(), 0});
        co_await EndOfFrame();
    }
    for (int frame = 0; frame < 100 && player && node.Position().y >= player->Position().y; ++frame) {
        node.Translate({0, -10 * GameDelta(), 0});
        co_await EndOfFrame();
    }
}

void PowerupArrowController::FixedUpdate()
{
    const float step = RotateObjectsHorizontalSpeed * EngineTime::FixedStep * GameScale();
    for (size_t i = 0; i < RotateObjectsHorizontal.size(); ++i) {
        // With opposite sides on, a step of 2 degrees turns part 0 by -1 and part 1 by 2.
        const float multiplier = !RotateObjectDifferentSides ? 1 : i % 2 == 0 ? -0.5f : 1;
        if (const Ref<Node>& part = RotateObjectsHorizontal[i])
            part->Rotate({0, step * multiplier, 0});
    }
    if (!LookAtRotateObject) {
        node.SetRotation({});
        return;
    }
    if (ObjectToRotate)
        if (const Ref<Camera> camera = Camera::Main())
            ObjectToRotate->LookAt(camera->node.Position());
}

} // namespace larkwing::inline PlayerControllerSystem
