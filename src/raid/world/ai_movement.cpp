/*
 * Moves an enemy by one of four behaviours: standing with an optional bob, flying a route of
 * sockets, closing in and then swaying ahead of the plane, or chasing the plane. Init stores the
 * controller and starts any routine on it, and StopAll stops routines through the kept handles.
 * Standing and patrolling live in routines that advance once a frame, chasing is done mainly in
 * Tick, and the move to centre begins in Tick and hands over to a routine. Patrol speed is shared
 * state: one routine ramps it while another flies by it.
 */
#include "raid/world/ai_movement.h"

#include "foundations/log.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/enemy_view.h"
#include "raid/world/world_links.h"

namespace larkwing::inline EnemyControllerSystem {
namespace {

void SetLook(const EnemyController& controller, bool moving)
{
    // An enemy without a view simply has no look to change.
    if (const Ref<EnemyView> view = controller.node.Get<EnemyView>())
        view->SetMoving(moving);
}

} // namespace

// Idle

void AIIdle::Init(EnemyController& enemy)
{
    controller = enemy;
    // Without VerticalLoop no routine runs and the enemy keeps its height.
    if (enemy.Model.VerticalLoop)
        vertialLoop = enemy.StartRoutine(LoopVerticalMoving());
    SetLook(enemy, false);
}

void AIIdle::StopAll()
{
    vertialLoop.Stop();
}

Routine AIIdle::LoopVerticalMoving()
{
    for (bool up = true;; up = !up) {
        // Health is looked at only between legs, so an enemy that dies in the middle of one still
        // finishes it.
        if (!controller || controller->Model.CurrentHP <= 0)
            co_return;
        const EnemyModel& model = controller->Model;
        const float from = up ? model.VerticalLoopFrom : model.VerticalLoopTo;
        const float to = up ? model.VerticalLoopTo : model.VerticalLoopFrom;
        // VerticalLoopTime covers one leg, so a full bob takes twice as long. From 2 to 6 in 4
        // seconds, the height after 1 second is 3.
        const float rate = 1 / model.VerticalLoopTime;
        for (float t = 0; t < 1; t += links::EnemyDelta() * rate) {
            Node& body = controller->node;
            const Vec3 at = body.Position();
            // Only the height is set. The other two coordinates are read anew each frame, so
            // movement from elsewhere is kept; the first frame jumps to VerticalLoopFrom.
            body.SetPosition({at.x, Lerp(from, to, t), at.z});
            co_await EndOfFrame();
        }
    }
}

// Patrol

void AIPatrol::Init(EnemyController& enemy)
{
    // Starts from rest, because the acceleration routine brings the speed up while the route is
    // already being flown.
    currentSpeed = 0;
    controller = enemy;
    sockets = enemy.Model.MoveSockets;
    for (const Ref<Node>& socket : sockets)
        if (!socket)
            Log::Write("There is empty move socket in :" + enemy.node.Name + " CHECK IT!", LogColors::Red);
    currentIndex = 0;
    SetLook(enemy, true);
    route_ = enemy.StartRoutine(AnimatePatrolling());
    acceleration_ = enemy.StartRoutine(MakeAccelearation());
}

void AIPatrol::StopAll()
{
    route_.Stop();
    acceleration_.Stop();
}

Routine AIPatrol::MakeAccelearation()
{
    for (float t = 0; t < 1;) {
        // Half a unit per second of enemy time: full speed comes after 2 seconds, and with
        // MaxSpeed 10 it is 5 after the first.
        t += 0.5f * links::EnemyDelta();
        currentSpeed = Lerp(0.f, controller->Model.MaxSpeed, t);
        co_await EndOfFrame();
    }
}

Routine AIPatrol::MakeStop()
{
    // Brakes from whatever speed has been reached, over 2 seconds of enemy time.
    const float start = currentSpeed;
    for (float t = 0; t < 1;) {
        t += 0.5f * links::EnemyDelta();
        currentSpeed = Lerp(start, 0.f, t);
        co_await EndOfFrame();
    }
}

void AIPatrol::FlyToward(Vec3 target, const Ref<Node>& socket, float step)
{
    Node& body = controller->node;
    // Turns to the socket's own rotation, not to the direction of flight. Each call closes 5
    // percent of what is left, so about half remains after 14 calls.
    body.SetRotation(Slerp(body.Rotation(), socket->Rotation(), 0.05f));
    body.Translate(Normalized(target - body.Position()) * step);
}

Routine AIPatrol::AnimatePatrolling()
{
    const auto inside = [this] { return currentIndex >= 0 && currentIndex < static_cast<int>(sockets.size()); };
    const auto pointOf = [this] { return sockets[currentIndex]->Position() + Vec3(0, toAddHeight, 0); };
    while (controller) {
        const float step = currentSpeed * links::EnemyDelta();
        bool routeEnded = false;
        if (inside()) {
            // A point within one step counts as reached, which avoids overshooting it. At speed 10
            // and a frame of 0.02 s that is 0.2; both sides are squared to spare the root.
            if (SqrLength(pointOf() - controller->node.Position()) > step * step) {
                FlyToward(pointOf(), sockets[currentIndex], step);
            } else {
                // Goes on to the next point in the same frame, so the enemy does not pause at a
                // socket.
                currentIndex += forward_ ? 1 : -1;
                if (inside()) {
                    FlyToward(pointOf(), sockets[currentIndex], step);
                } else {
                    // Remembers that the route ended in this frame, so the forward flight below
                    // begins only with the next one.
                    routeEnded = true;
                    if (!AfterRoute())
                        co_return;
                }
            }
        }
        // Reached after the last socket, or at once when there are none; unless a forward flag is
        // set, the enemy then takes its standing look and the routine ends.
        if (!inside()) {
            Node& body = controller->node;
            // A smooth stop flies straight on until MakeStop has brought the speed to 0, and then
            // gives up the movement.
            if (movingForward || (movingForwardStopping && currentSpeed > 0)) {
                if (!routeEnded)
                    body.Translate(body.Forward() * currentSpeed * links::EnemyDelta());
            } else {
                if (movingForwardStopping)
                    controller->RemoveMovingAI();
                SetLook(*controller, false);
                co_return;
            }
        }
        co_await EndOfFrame();
    }
}

// Decides what follows the last socket, the first matching setting winning: turn back, brake, fly
// on, or give up the movement. False tells the routine to end.
bool AIPatrol::AfterRoute()
{
    EnemyController& enemy = *controller;
    if (enemy.Model.PatrolLoop) {
        forward_ = !forward_;
        // Brings the index back inside the list: after 3 sockets it stands at 3, the direction
        // flips and it becomes 2, the last socket again.
        currentIndex += forward_ ? 1 : -1;
    } else if (enemy.SmoothStopAfterPatrol) {
        movingForwardStopping = true;
        stop_ = enemy.StartRoutine(MakeStop());
    } else if (enemy.DontDestroyOnDeath) {
        movingForward = true;
    } else {
        enemy.RemoveMovingAI();
        return false;
    }
    return true;
}

// Move to centre

void AIMoveToCenter::Init(EnemyController& enemy)
{
    eController = enemy;
    // True while the enemy is still closing in; Tick clears it once, on arrival, and StopAll reads
    // it to know which phase was reached.
    needToStop = true;
    enemy.ControllerByGameSpeed = true;
}

void AIMoveToCenter::Tick()
{
    EnemyController& enemy = *eController;
    if (enemy.node.Position().z > TargetZPosition) {
        enemy.node.Translate({0, 0, -enemy.Model.CurrentSpeed * GameDelta()});
        return;
    }
    // Once the sway has begun Tick has nothing more to do, and the routine is not started twice.
    if (!needToStop)
        return;
    needToStop = false;
    // It holds its distance ahead of the plane from here on, instead of going by with the ground.
    enemy.ControllerByGameSpeed = false;
    enemy.KeepsToGround = false;
    movingCor = enemy.StartRoutine(MoveSide());
}

void AIMoveToCenter::StopAll()
{
    if (eController) {
        eController->ControllerByGameSpeed = true;
        // Set back to true only if Tick had got as far as clearing it; before arrival it keeps its
        // value.
        eController->KeepsToGround = !needToStop || eController->KeepsToGround;
    }
    movingCor.Stop();
}

Routine AIMoveToCenter::MoveSide()
{
    bool right = Random().Range(0.f, 10.f) < 5;
    while (eController) {
        // Each leg draws its own turning point: with maxOffset 10 it lies between 3 and 10 from
        // the middle. maxOffset must be above 0, because the only waits are inside the two legs.
        const float bound = Random().Range(0.3f, 1.f) * maxOffset;
        Node& body = eController->node;
        if (right) {
            while (body.Position().x < bound) {
                body.Translate({sideSpeed * GameDelta(), 0, 0});
                co_await EndOfFrame();
            }
        } else {
            while (body.Position().x > -bound) {
                body.Translate({-sideSpeed * GameDelta(), 0, 0});
                co_await EndOfFrame();
            }
        }
        right = !right;
    }
}

// Follow

void AIFollow::Init(EnemyController& enemy)
{
    controller = enemy;
    sockets = enemy.Model.MoveSockets;
    if (const Ref<Node> plane = links::Plane()) {
        Log::Write("Player name:" + plane->Name);
        player = plane;
    }
    currentIndex = 0;
    route_ = enemy.StartRoutine(FirstRouteStep());
    // Set after the routine is started, since FirstRouteStep moves the enemy only while this is
    // still false.
    startedActivity = true;
    xOffsetOnYDifference = enemy.Model.XOffsetOnYPosition;
}

void AIFollow::StopAll()
{
    route_.Stop();
}

Routine AIFollow::FirstRouteStep()
{
    // One step along its route, as it sets out; from the next it follows the plane.
    if (!startedActivity && !sockets.empty() && currentIndex < static_cast<int>(sockets.size()) &&
        sockets[currentIndex]) {
        Node& body = controller->node;
        const float step = controller->Model.CurrentSpeed * links::EnemyDelta();
        const Vec3 target = sockets[currentIndex]->Position() + Vec3(0, toAddHeight, 0);
        if (SqrLength(target - body.Position()) > step * step)
            body.Translate(Normalized(target - body.Position()) * step);
        else
            ++currentIndex;
    }
    co_await EndOfFrame();
}

void AIFollow::Tick()
{
    // Turning comes first, so the move in the same tick follows the new heading.
    ProcessRotationToPlayer();
    ProcessGoingToPlayer();
}

void AIFollow::ProcessRotationToPlayer()
{
    if (!player)
        return;
    Node& body = controller->node;
    const Vec3 at = body.Position();
    // Aims at the enemy's own height, so the plane's height does not tilt it.
    Vec3 aim(player->Position().x, at.y, player->Position().z);
    if (!xOffsetOnYDifference.IsEmpty()) {
        float off = xOffsetOnYDifference.Evaluate(at.z - player->Position().z);
        off = xOffsetOnYDifference.EndTime() <= at.z ? xDifference : off * xDifference;
        // Shifts the aim across the plane: with the plane at x 0, an enemy at x 5 and an offset of
        // 2, it heads for -2.
        aim.x += at.x > 0 ? -off : off;
    }
    // Turns by the engine's fixed step while the movement uses enemy time, so slowing the enemies
    // does not slow this turn.
    body.SetRotation(Slerp(body.Rotation(), LookRotation(aim - at), rotationLerpSpeed * EngineTime::FixedStep));
    const Vec3 euler = body.LocalEulerAngles();
    // Keeps the heading near 180: with maxTurnAngleUp 30 the yaw stays between 150 and 210. The
    // limit must not be negative, or the clamp's bounds would cross.
    const float yaw = std::clamp(euler.y, 180 - maxTurnAngleUp, 180 + maxTurnAngleUp);
    // The roll divides by the yaw from before the clamp, hence the check for 0.
    body.SetLocalEulerAngles({euler.x, yaw, euler.y != 0 ? maxTurnAngleUp / euler.y : 0});
}

void AIFollow::ProcessGoingToPlayer()
{
    Node& body = controller->node;
    const Vec3 forward = body.Forward();
    // The height never changes here. The flattened forward is not normalized again, so a pitched
    // enemy covers less ground.
    body.Translate(Vec3(forward.x, 0, forward.z) * controller->Model.CurrentSpeed * links::EnemyFixedDelta());
}

} // namespace larkwing::inline EnemyControllerSystem
