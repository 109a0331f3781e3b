/*
 * Drives an enemy's weapons through three behaviours, each set up by Init and advanced by Tick.
 * The turret turns toward the plane, or toward a point ahead of it worked out from a sampling
 * routine, and then starts or ends fire by the angle left. The sweeping gun splits the work: a
 * routine swings the yaw while Tick follows the plane in pitch. The searchlight needs only Tick.
 * Both guns fire through the controller by weapon type and index, and StopAll ends their routine
 * along with their fire.
 */
#include "raid/world/ai_firing.h"

#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/searchlight.h"
#include "raid/world/world_links.h"

namespace larkwing::inline EnemyControllerSystem {
namespace {

/// Turns by a fixed angle a step toward the point; it dithers about it rather than settling. Returns the change.
Vec3 TurnStep(Node& turned, Vec3 origin, Vec3 point, float speed, float factor = 1)
{
    const Vec3 current = turned.EulerAngles();
    Vec3 change = LookAngles(point - origin) - current;
    // Takes the short way round in pitch: from 10 to 350 the change is 340, which becomes -20.
    if (change.x > 180)
        change.x -= 360;
    // Normalizing fixes the length of the step, shared between the axes. At speed 60 and a step of
    // 0.02 s it is 1.2 degrees; errors of 3 in pitch and 4 in yaw get 0.72 and 0.96.
    const Vec3 step = Normalized(change) * speed * links::EnemyFixedDelta() * factor;
    turned.SetEulerAngles(current + step);
    return step;
}

Ref<Node> FindPlane()
{
    const Ref<Node> plane = links::Plane();
    return plane ? plane : Scenes::FindWithTag("Player");
}

} // namespace

Vec3 LimitYaw(Vec3 euler, float width)
{
    // Expects yaw from 0 to 360, with the window centred on 0. For a width of 90, 60 becomes 45
    // and 300 becomes 315.
    if (euler.y < 180 && euler.y > width / 2)
        euler.y = width / 2;
    else if (euler.y > 180 && euler.y < 360 - width / 2)
        euler.y = 360 - width / 2;
    return euler;
}

Vec3 LimitPitch(Vec3 euler, float width)
{
    // The same window about x: for a width of 60, a pitch of 40 becomes 30 and 320 becomes 330.
    if (euler.x < 180 && euler.x > width / 2)
        euler.x = width / 2;
    else if (euler.x > 180 && euler.x < 360 - width / 2)
        euler.x = 360 - width / 2;
    return euler;
}

// Turret

void AIShootAuto::Init(EnemyController& enemy)
{
    transf = weapInfo.FiringSocket;
    controller = enemy;
    playerTransf = FindPlane();
    // The plane has to be found first, because the sampling routine ends as soon as it has none.
    sampling_ = enemy.StartRoutine(CheckPlayerOffset());
    if (weapInfo.Aiming) {
        // An aiming turret counts as firing from the start; the cone check in Tick ends that if
        // the plane lies outside.
        currentlyFiring = true;
        if (links::PlayerAvailable())
            enemy.StartFiring(weapInfo.WeapType, weapInfo.WeapIndex);
    }
}

void AIShootAuto::StopAll()
{
    sampling_.Stop();
    if (controller)
        controller->EndFiring(weapInfo.WeapType, weapInfo.WeapIndex);
}

void AIShootAuto::Tick()
{
    if (weapInfo.Aiming && playerTransf && (links::PlayerAvailable() || currentlyFiring))
        weapInfo.DoubleAiming ? DoubleAim() : Aim();
    CheckForFiring();
}

void AIShootAuto::CheckForFiring()
{
    // When the plane is unavailable, enemy time stands still or a node is gone, control drops to
    // the end of the method and fire stops.
    if (links::PlayerAvailable() && links::EnemyDelta() != 0 && transf && playerTransf) {
        Vec3 toPlane = playerTransf->Position() - transf->Position();
        // Height is left out of the line to the plane, but the barrel's own pitch still counts in
        // the angle.
        toPlane.y = 0;
        const float angle = Angle(toPlane, transf->Forward());
        if (!currentlyFiring) {
            if (angle < weapInfo.AngleToFire) {
                currentlyFiring = true;
                controller->StartFiring(weapInfo.WeapType, weapInfo.WeapIndex);
            }
            return;
        }
        // Fire starts below AngleToFire and ends above it; at exactly that angle the current state
        // holds.
        if (!(angle > weapInfo.AngleToFire))
            return;
    }
    currentlyFiring = false;
    controller->EndFiring(weapInfo.WeapType, weapInfo.WeapIndex);
}

Routine AIShootAuto::CheckPlayerOffset()
{
    while (playerTransf) {
        float passed = 0;
        const Vec3 old = playerTransf->Position();
        // The window runs on enemy time, so it stretches while that is stopped.
        // predictionCalculateTime must be above 0, as the only wait is inside this loop.
        for (float left = predictionCalculateTime; left > 0;) {
            co_await EndOfFrame();
            passed += links::RaidSpeed() * links::EnemyDelta();
            left -= links::EnemyDelta();
        }
        if (!playerTransf)
            co_return;
        // Its travel over the ground: what it moved, and what the world scrolled beneath it.
        calculatedOffset = playerTransf->Position() - old + Vec3(0, 0, passed);
    }
}

Vec3 AIShootAuto::AimPoint() const
{
    const Vec3 plane = playerTransf->Position();
    if (!weapInfo.Prediction)
        return plane;
    const float distance = Distance(transf->Position(), plane);
    // Flight time as a share of the window. At distance 30, bullet speed 80 and raid speed 40 the
    // flight takes 0.25 s, half of a 0.5 s window, so half the offset is added.
    const float k = distance / (weapInfo.BulletSpeed + links::RaidSpeed()) / predictionCalculateTime;
    const Vec3 ahead = plane + calculatedOffset * k;
    return {ahead.x, plane.y, ahead.z};
}

void AIShootAuto::Aim()
{
    if (!transf)
        return;
    const Vec3 change = TurnStep(*transf, transf->Position(), AimPoint(), weapInfo.TurnMaxSpeed);
    if (weapInfo.DebugWeapon)
        Log::Write(Concat("Angle to change:", change));
    // The turn is made in world angles but limited in local ones, so the window moves with the
    // parent.
    if (weapInfo.LimitAngle)
        transf->SetLocalEulerAngles(
            LimitPitch(LimitYaw(transf->LocalEulerAngles(), weapInfo.WaveAngleMax), weapInfo.AngleUpMax));
}

void AIShootAuto::DoubleAim()
{
    const Ref<Node> yaw = weapInfo.HorizontalRotater;
    const Ref<Node> pitch = weapInfo.VerticalRotater;
    if (!yaw || !pitch || !transf)
        return;
    const Vec3 target = AimPoint();
    // Each turns about its own axis alone, within its limits.
    TurnStep(*yaw, yaw->Position(), target, weapInfo.TurnMaxSpeed);
    // TurnStep has written pitch and yaw to the node; only the yaw is kept, so the part of the
    // step spent on pitch is lost.
    const Vec3 yawTurn{0, yaw->LocalEulerAngles().y, 0};
    yaw->SetLocalEulerAngles(weapInfo.LimitAngle ? LimitYaw(yawTurn, weapInfo.WaveAngleMax) : yawTurn);
    const Vec3 origin = weapInfo.Prediction ? pitch->Position() : yaw->Position();
    TurnStep(*pitch, origin, target, weapInfo.TurnMaxSpeed, 0.5f);
    const Vec3 pitchTurn{pitch->LocalEulerAngles().x, 0, 0};
    pitch->SetLocalEulerAngles(weapInfo.LimitAngle ? LimitPitch(pitchTurn, weapInfo.AngleUpMax) : pitchTurn);
}

// Sweeping gun

void AIWaveOfFire::Init(EnemyController& enemy)
{
    transf = weapInfo.FiringSocket;
    controller = enemy;
    // The routine picks the node to swing from transf, which therefore has to be set before it
    // starts.
    sweep_ = enemy.StartRoutine(AnimateSideRotaton());
    playerTransf = links::Plane();
    if (weapInfo.Aiming) {
        currentlyFiring = true;
        enemy.StartFiring(weapInfo.WeapType, weapInfo.WeapIndex);
    }
}

void AIWaveOfFire::StopAll()
{
    sweep_.Stop();
    if (controller)
        controller->EndFiring(weapInfo.WeapType, weapInfo.WeapIndex);
}

void AIWaveOfFire::Tick()
{
    EnemyController& enemy = *controller;
    // Asks to be removed once the enemy is less than 15 ahead of the plane along z.
    if (playerTransf && enemy.node.Position().z < playerTransf->Position().z + 15)
        enemy.RemoveFiringAI(this);

    const float step = links::EnemyFixedDelta();
    // The end of fire is sent once when enemy time stops, while the start is repeated on every
    // running tick.
    if (currentlyFiring && step == 0) {
        currentlyFiring = false;
        enemy.EndFiring(weapInfo.WeapType, weapInfo.WeapIndex);
    } else if (step != 0) {
        currentlyFiring = true;
        enemy.StartFiring(weapInfo.WeapType, weapInfo.WeapIndex);
    }

    if (!playerTransf)
        return;
    const Vec3 plane = playerTransf->Position();
    if (weapInfo.DoubleAiming) {
        const Ref<Node> pitch = weapInfo.VerticalRotater;
        if (!pitch)
            return;
        TurnStep(*pitch, pitch->Position(), plane, weapInfo.TurnMaxSpeed);
        // Clears the yaw that TurnStep added; the sweep routine turns HorizontalRotater for that.
        pitch->SetLocalEulerAngles({pitch->LocalEulerAngles().x, 0, 0});
        if (weapInfo.LimitAngle)
            pitch->SetLocalEulerAngles(LimitPitch(pitch->LocalEulerAngles(), weapInfo.AngleUpMax));
    } else if (transf) {
        TurnStep(*transf, transf->Position(), plane, weapInfo.TurnMaxSpeed);
        const Vec3 euler = transf->LocalEulerAngles();
        // Only roll is cleared: on a single node the turn toward the plane adds to the routine's
        // sweep.
        transf->SetLocalEulerAngles({euler.x, euler.y, 0});
        if (weapInfo.LimitAngle)
            transf->SetLocalEulerAngles(LimitPitch(transf->LocalEulerAngles(), weapInfo.AngleUpMax));
    }
}

Routine AIWaveOfFire::AnimateSideRotaton()
{
    const Ref<Node> turned = weapInfo.DoubleAiming ? weapInfo.HorizontalRotater : transf;
    if (!turned)
        co_return;
    const float width = weapInfo.WaveAngleMax;
    bool left = true;
    const Vec3 start = turned->EulerAngles();
    // Starts at either edge with even odds. The edges are set in world yaw about 180 but tested
    // below in local yaw about 0, which agree when the parent faces 180: for a width of 60, world
    // 210 is local 30.
    if (Random().Range(0.f, 2.f) > 1) {
        turned->SetEulerAngles({start.x, 180 + width / 2, start.z});
    } else {
        turned->SetEulerAngles({start.x, 180 - width / 2, start.z});
        left = false;
    }
    while (turned) {
        for (float remaining = width; remaining > 0;) {
            // At a TurnMaxSpeed of 100 the sweep makes 30 degrees a second, so a width of 60 takes
            // 2 seconds.
            const float step = weapInfo.TurnMaxSpeed * links::EnemyDelta() * 0.3f * (left ? -1 : 1);
            turned->RotateLocal({0, step, 0});
            const float yaw = turned->LocalEulerAngles().y;
            // Ends the swing early when the yaw has passed the edge it is moving toward, since
            // Tick may also have turned the node.
            if ((yaw > width / 2 && yaw < 180 && !left) || (yaw > 180 && yaw < 360 - width / 2 && left))
                remaining = 0;
            remaining -= std::abs(step);
            co_await EndOfFrame();
        }
        // Also keeps the outer loop from spinning without a wait when the width is zero.
        co_await EndOfFrame();
        left = !left;
    }
}

// Searchlight

void AIFlashlightRotation::Init(EnemyController& enemy)
{
    contr = enemy;
    ray_ = enemy.node.GetInChildren<RayController>(Inactive::Include);
    right = Random().Range(0.f, 10.f) < 5;
    curRealAngle = 0;
    // The beam starts in the middle, so its first swing is half as long: with 60 it travels 30 to
    // the edge, then 60 back.
    currentAngle = Info.WaveAngleMax / 2;
    rayTransform = Info.FiringSocket;
    if (rayTransform)
        rayTransform->SetLocalEulerAngles({0, 0, 0});
    rotationAngleCurrent = Info.TurnMaxSpeed * Random().Range(0.8f, 1.2f);
}

void AIFlashlightRotation::Tick()
{
    const float step = rotationAngleCurrent * links::EnemyFixedDelta();
    currentAngle += step;
    curRealAngle += right ? step : -step;
    if (rayTransform)
        rayTransform->SetEulerAngles({0, 0, curRealAngle});
    // Travel is counted apart from the angle, so the swing turns on distance covered, whichever
    // way it goes.
    if (currentAngle > Info.WaveAngleMax) {
        currentAngle = 0;
        right = !right;
    }
}

} // namespace larkwing::inline EnemyControllerSystem
