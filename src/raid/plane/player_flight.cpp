/*
 * Steers the plane each frame and keeps what hangs on its motion in step: roll, camera bounds,
 * shadow and overheat sound. Update checks slow motion and records the sideways movement first,
 * whatever the state of the raid; the rest runs only in a raid being played, at a nonzero scale,
 * with the plane alive. ProccessMoving turns stick or pointer into the target Pos and moves the
 * node toward it, while PlaneParent carries the roll.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/input/mobile_input.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline PlayerControllerSystem {

namespace {

/// An angle of 0..360 as -180..180.
float Signed(float degrees)
{
    // The remainder keeps the sign of its input, so -30 first becomes 330 and then -30 again; 350
    // gives -10, and 180 itself gives -180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0)
        degrees += 360;
    return degrees < 180 ? degrees : degrees - 360;
}

} // namespace

void ShadowController::SetHorizontalProjectorScale(float scaler)
{
    if (HorizontalProjector)
        HorizontalProjector->AspectRatio = scaler;
}

void PlayerController::Update()
{
    if (Input::DevPressed(Key::S))
        EngineTime::SetScale(EngineTime::Scale() != 0.1f ? 0.1f : 1.0f);
    CheckForSlowMotion();

    // Measured before steering, so it holds the movement since the previous Update. AnimateFalling
    // also relies on lastPositionX being the position before this frame's move.
    LastXDifference = node.Position().x - lastPositionX;
    lastPositionX = node.Position().x;

    if (!raid::IsPlaying() || GameScale() == 0 || !IsAlive())
        return;
    ProccessMoving();
    CheckForHorizontalPosition();
    ProcessFuel();
    ProcessOverheat();
    ProcessShadow();
}

// Letting go of the screen slows the game and pressing it restores full speed. Only a scale of
// exactly 1 or SlowMotionSpeed is switched, so a scale set for another reason is left alone.
void PlayerController::CheckForSlowMotion()
{
    const Ref<TimeScaleManager> clock = TimeScaleManager::Instance();
    if (!clock)
        return;
    const Ref<UIManager> pages = UIManager::Instance();
    if (PressedScreen && clock->GetScale() == SlowMotionSpeed) {
        clock->SetScale(1);
        if (pages)
            pages->HidePage(SlowMotionUIKey);
    } else if (!PressedScreen && clock->GetScale() == 1) {
        clock->SetScale(SlowMotionSpeed);
        if (pages)
            pages->ShowPage(SlowMotionUIKey);
    } else if (!PressedScreen && clock->GetScale() == SlowMotionSpeed && pages && raid::IsPlaying() &&
               !pages->GetIsPageActive(SlowMotionUIKey)) {
        // A show asked for while another page's show held the lock, as the HUD's does on leaving the pause page, is
        // dropped: the hint is asked for again until it is up.
        pages->ShowPage(SlowMotionUIKey);
    }
}

void PlayerController::ProccessMoving()
{
    if (!PressedScreen)
        return;
    const Vec2 pointer = Input::PointerPosition();
    const Ref<InputManager> hub = InputManager::Instance();
    const auto* stick = hub ? dynamic_cast<const MobileInput*>(hub->CurrentInput().Get()) : nullptr;
    if (stick && stick->currentlyMoving) {
        // A held stick steers by its lean: toward a point that far off the plane, as a finger there would.
        const Vec3 lean = Vec3(stick->currentDirection.x, 0, stick->currentDirection.y) * StickReach;
        const Vec3 to = node.Position() + lean;
        Pos = Vec3(std::clamp(to.x, -HorizontalOffset, HorizontalOffset), node.Position().y,
                   std::clamp(to.z, NearestSteeringZ, FarthestSteeringZ));
    } else if (const Ref<Camera> camera = Camera::Main()) {
        // Aims above the pointer by 5% of the screen's height, 50 pixels on a screen 1000 high, so
        // the target is not right under the finger.
        const Vec2 raised(pointer.x, pointer.y + static_cast<float>(ToInt(Screen::Height() * 0.05f)));
        // A ray that hits nothing leaves the former Pos as the target.
        if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(raised), 900, Raycastable))
            Pos = Vec3(std::clamp(hit->Point.x, -HorizontalOffset, HorizontalOffset), node.Position().y,
                       std::clamp(hit->Point.z, NearestSteeringZ, FarthestSteeringZ));
    }

    const Vec3 from = node.Position();
    const Vec3 lerped = from + MoveLerpPosition * (Pos - from);
    const float step = model.BaseSpeed * GameDelta();
    const Vec3 way = lerped - from;
    // The smoothed step is a share of the gap, cut to BaseSpeed: over a gap of 10, a share of 0.2
    // asks for 2 units, but speed 10 in a frame of 0.02 s allows 0.2. A zero vector is never
    // normalized, as its length cannot exceed the step.
    node.SetPosition(glm::length(way) > step ? from + step * glm::normalize(way) : lerped);

    const float dx = Pos.x - node.Position().x;
    // Grows with the distance still to go: 0 in line with the target, 1 from MaxDistAngle outward.
    const float closeness = std::abs(dx) >= MaxDistAngle ? 1 : std::abs(dx) / MaxDistAngle;
    Coef = closeness;
    const float side = lerped.x > from.x ? -1.0f : 1.0f;
    if (PlaneParent) {
        const Vec3 euler = PlaneParent->LocalEulerAngles();
        // Signed, so that easing takes the short way: from 350 to 10 it turns 20 degrees, not 340
        // back.
        const float roll = Signed(euler.z);
        const float target = side * RotationOnDistace.Evaluate(closeness) * MaxAngleRotation;
        // The clamp keeps a frame longer than a second from turning past the target.
        TargetAngle = roll + (target - roll) * Clamp01(GameDelta());
        PlaneParent->SetLocalEulerAngles({euler.x, euler.y, TargetAngle});
    }

    if (!CameraParent) {
        Log::Write("There is no CameraParent. Cant proccess camrea like a boss!", LogColors::Red, 12);
        return;
    }
    Vec3 rig = CameraParent->Position();
    // The rig is only held at its bound, and only while the pointer is in the outer 35% on that
    // side, below 350 or above 650 on a screen 1000 wide. Otherwise it is not touched.
    if (pointer.x <= Screen::Width() * 0.35f && rig.x <= -xOffset)
        rig.x = -xOffset;
    else if (pointer.x >= Screen::Width() * 0.65f && rig.x >= xOffset)
        rig.x = xOffset;
    else
        return;
    CameraParent->SetPosition(rig);
}

void PlayerController::CheckForHorizontalPosition()
{
    if (!PlaneParent)
        return;
    // The clamp on Pos bounds the node; this one bounds PlaneParent, which has a position of its
    // own.
    Vec3 position = PlaneParent->Position();
    if (position.x <= HorizontalOffset && position.x >= -HorizontalOffset)
        return;
    position.x = std::clamp(position.x, -HorizontalOffset, HorizontalOffset);
    PlaneParent->SetPosition(position);
}

void PlayerController::ProcessOverheat()
{
    if (!WeaponManager || WeaponManager->GetPrimaryOverheating() != 1 || !OverheatSound)
        return;
    // Once a lock, not every frame of it: a lock lasts until the guns begin to cool.
    const float now = GameTime();
    // After a sound at 10 game seconds, the next can come at 13.
    if (now < lastOverheatSound_ + 3)
        return;
    lastOverheatSound_ = OverheatedSoundTime = now;
    if (SFXManager::Instance())
        SFXManager::Instance()->PlaySound(OverheatSound, 1);
}

void PlayerController::ProcessShadow()
{
    if (!PlaneParent || !ShadowContr)
        return;
    float heading = std::fmod(PlaneParent->EulerAngles().y + 360.0f, 360.0f);
    // Folds the circle so that both sides count alike: 350 becomes 10.
    if (heading > 180)
        heading = 360 - heading;
    // With MaxRotationSide at 10, flying straight gives 1 and a heading of 10 degrees gives 0.5.
    ShadowContr->SetHorizontalProjectorScale(1 - 0.5f * heading / model.MaxRotationSide);
}

} // namespace larkwing::inline PlayerControllerSystem
