/*
 * Runs the battle skills: air support, artillery, evade, EMP, laser and sideways movement, along
 * with the timed bombs. Skills that aim read the ControlInterpreter in StartLogic, TickLogic or
 * EndLogic, and the longer effects then run as routines, frame by frame. Planes, shadows, bombs
 * and blasts come from the shared pool, and each spawn is checked because it may give nothing. The
 * evade works through the SkillManager if there is one, and it switches the player's
 * ReceivingBullets and HittingObjects off while it lasts, so each way out of it has to switch them
 * on again.
 */
#include "campaign/skill_components.h"

#include "campaign/actors.h"
#include "campaign/mission_result.h"
#include "engine/core/text.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/services/application.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

// Two equal points give no direction, so the result is then the identity rotation instead of a
// look along a zero vector.
Quat Facing(Vec3 from, Vec3 to)
{
    const Vec3 d = to - from;
    return SqrLength(d) > 0 ? LookRotation(d) : Quat();
}

} // namespace

// Returns null when there is no pool or the pool gives nothing, so the caller has to check the
// result.
Ref<Node> SpawnAirShadow(const TemplateRef& shadow, Vec3 at, Quat heading)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    Ref<Node> spawned = pool ? pool->Spawn(shadow, at, heading) : nullptr;
    if (!spawned)
        Log::Write("There is no spawned object by template:" + std::string(shadow ? shadow->Name() : ""),
                   LogColors::Yellow, 12);
    return spawned;
}

int AirSupportController::GetResourceCost()
{
    if (!control)
        return 0;
    switch (control->GetSwipeDirection()) {
    case SwipeDirection::Up:
        return static_cast<int>(TopSockets.size());
    case SwipeDirection::Down:
        return static_cast<int>(BotSockets.size());
    case SwipeDirection::Right:
        return static_cast<int>(RightSockets.size());
    case SwipeDirection::Left:
        return static_cast<int>(LeftSockets.size());
    default:
        return 0;
    }
}

// Planes start from the side opposite to the swipe: a swipe up uses the bottom sockets, and a
// swipe right the left ones. Each plane takes its heading from its socket's rotation.
void AirSupportController::StartLogic(int value)
{
    if (debugMode)
        Log::Write("Calling end logic");
    if (!control)
        return;
    const std::vector<Ref<Node>>* sockets = nullptr;
    const char* said = "Calling none air support";
    switch (control->GetSwipeDirection()) {
    case SwipeDirection::Up:
        sockets = &BotSockets;
        said = "Calling up air support";
        break;
    case SwipeDirection::Down:
        sockets = &TopSockets;
        said = "Calling down air support";
        break;
    case SwipeDirection::Right:
        sockets = &LeftSockets;
        said = "Calling right air support";
        break;
    case SwipeDirection::Left:
        sockets = &RightSockets;
        said = "Calling left air support";
        break;
    default:
        break;
    }
    if (debugMode)
        Log::Write(said, LogColors::Grey, 12);
    if (sockets)
        GeneratePlanes(*sockets, value);
}

// A count of -1 means no limit. With 5 sockets, a count of 3 gives 3 planes, 8 gives 5, -1 gives 5
// and 0 gives none.
int AirSupportController::PlanesFor(int count, int sockets)
{
    return count < sockets && count != -1 ? count : sockets;
}

void AirSupportController::GeneratePlanes(const std::vector<Ref<Node>>& sockets, int count)
{
    int n = PlanesFor(count, static_cast<int>(sockets.size()));
    const Ref<PoolManager> pool = PoolManager::Instance();
    for (const Ref<Node>& socket : sockets) {
        if (n <= 0 || !pool || !socket)
            break;
        if (Ref<Node> plane = pool->Spawn(HelpTemplate, socket->Position(), socket->Rotation())) {
            plane->SetPosition(socket->Position());
            plane->SetRotation(socket->Rotation());
        }
        // This counts the sockets used, not the planes made: a spawn that gives nothing still uses
        // up its turn.
        --n;
    }
}

void ArtillerySupportController::Awake()
{
    if (!control)
        control = Scenes::Find<ControlInterpreter>();
}

void ArtillerySupportController::StartLogic(int /*value*/)
{
    Strike(control ? control->GetResultRealPos() : Vec3());
}

// Places a shadow on a circle round the centre socket, turns it towards the target and starts the
// flight that will drop the bombs.
void ArtillerySupportController::Strike(Vec3 target)
{
    if (debugMode)
        Log::Write("Calling start of artillery support logic!" + ToText(target), LogColors::Grey, 12);
    const Ref<Node> shadow = SpawnAirShadow(AirAttackShadow, Vec3(), Quat());
    if (!shadow)
        return;
    const float a = Radians(Random().Range(0.0f, 360.0f));
    const Vec3 centre = centerSocket ? centerSocket->Position() : Vec3();
    // The start lies 60 units from the centre at a random angle: at 90 degrees x stays at the
    // centre's and z is 60 more.
    shadow->SetPosition(Vec3(centre.x + 60 * std::cos(a), model.YPositionExplosion, centre.z + 60 * std::sin(a)));
    // The marker cube is for developers only; a player's scene must not fill with them.
    if (debugMode && Application::IsDev()) {
        static const MeshPtr cube = Shape::Box(Vec3(1)).Build();
        Scenes::CreateNode("AIR_SOCKET_START").At(shadow->Position()).With<MeshRenderer>(cube);
    }
    Node& aim = Scenes::CreateNode("Target_for_airSupport");
    // The aim is lifted to the shadow's height so that the flight is level; a difference in height
    // would also count in the distance that triggers the drop.
    aim.SetPosition(Vec3(target.x, shadow->Position().y, target.z));
    // As a child of the cage the aim moves along with it while the shadow is on its way.
    if (playerCage)
        aim.SetParent(playerCage, true);
    shadow->SetRotation(Facing(shadow->Position(), aim.Position()));
    StartRoutine(AnimateAirAttack(shadow, aim));
}

// Flies the shadow forward and drops the bombs once, at the target's position of that moment. The
// loop goes on after the drop, so the shadow flies on until it is inactive or gone.
Routine ArtillerySupportController::AnimateAirAttack(Ref<Node> shadow, Ref<Node> target)
{
    bool fired = false;
    float closest = std::numeric_limits<float>::infinity();
    while (shadow && shadow->IsActive() && target) {
        if (!fired) {
            const float d = SqrLength(shadow->Position() - target->Position());
            // The drop comes within 1 unit, or as soon as the distance grows, because a fast
            // shadow can step over the target. Distances of 7, 2 and 3 give squares of 49, 4 and
            // 9, so it fires at the third.
            if (d <= 1 || d > closest) {
                if (debugMode)
                    Log::Write("Making bomb launching! " + std::to_string(d), LogColors::Blue, 12);
                DropBombs(target->Position());
                fired = true;
                RetireShadow(shadow);
            } else {
                closest = d;
            }
        }
        shadow->Translate(shadow->Forward() * model.FlightSpeed * GameDelta());
        co_await EndOfFrame();
    }
    // Strike made this node for a single attack and it is not pooled, so it is destroyed here.
    if (target)
        target->Destroy();
}

// Leaves the shadow 7 battle seconds to fly on and then returns it to the pool, unless the shadow
// or the pool has gone by then.
Routine ArtillerySupportController::WaitForDisableShadow(Ref<Node> shadow)
{
    co_await BattleSeconds(7);
    if (shadow)
        if (Ref<PoolManager> pool = PoolManager::Instance())
            pool->Despawn(shadow);
}

Routine ArtillerySupportController::AnimateBombs(Vec3 center)
{
    int ring = 0;
    // The bombs are spread over the fire time: 2 seconds and 4 bombs give a pause of 0.5. The
    // lower bound of 1 keeps a count of zero from dividing by zero.
    const float pause = model.FireTime / static_cast<float>(std::max(1, model.AirAttackCount));
    for (int i = 0; i < model.AirAttackCount; ++i) {
        // In single mode the ring stays at 0 for the whole salvo; otherwise each bomb draws its
        // own.
        if (!singleMode)
            ring = Random().Range(0, static_cast<int>(model.AirAttackRadiusMultiple.size()));
        const float radius = model.AirAttackRadiusMultiple.empty() ? 0 : model.AirAttackRadiusMultiple[ring];
        // The turned forward vector puts the bomb on the edge of the chosen circle, not somewhere
        // inside it. An empty radius list gives radius 0, the centre itself.
        const Vec3 offset = Euler(Vec3(0, Random().Range(0.0f, 360.0f), 0)) * Axis::Forward * radius;
        if (Ref<PoolManager> pool = PoolManager::Instance())
            if (Ref<Node> bomb =
                    pool->Spawn(airAttackObject, Vec3(center.x, model.YPositionExplosion, center.z) + offset))
                bomb->SetPosition(Vec3(center.x, model.YPositionExplosion, center.z) + offset);
        co_await BattleSeconds(pause);
    }
}

void SwipeBombController::OnEnable()
{
    SpawnableObject::OnEnable();
    // The fuse is lit on each enable, so a bomb that is switched on again after a stay in the pool
    // burns a new one.
    StartRoutine(Fuse());
}

Routine SwipeBombController::Fuse()
{
    co_await BattleSeconds(ExplosionDelay);
    MakeExplosion();
}

void SwipeBombController::MakeExplosion()
{
    if (ExplosionFx)
        if (const Ref<PoolManager> pool = PoolManager::Instance())
            if (const Ref<Node> blast = pool->Spawn(ExplosionFx, node.Position(), Quat()))
                blast->SetPosition(node.Position());
    for (const Ref<Collider>& collider : Physics::OverlapSphere(node.Position(), ExplosionRadius, Layers)) {
        if (!collider)
            continue;
        // The search goes up through the parents, so a collider on a child part still damages the
        // object it belongs to.
        if (Ref<ISwipeHitObject> target = collider->node.GetInParent<ISwipeHitObject>())
            target->OnHit(ExplosionDamage);
        else
            Log::Write("There is no ISwipeHitObject on object:" + collider->node.Name, LogColors::Yellow, 16);
    }
}

void EvadeController::Awake()
{
    if (!sManager)
        sManager = Scenes::Find<SkillManager>();
    if (!control)
        control = Scenes::Find<ControlInterpreter>();
}

void EvadeController::Start()
{
    if (playerTransform)
        planeStartPos = playerTransform->LocalPosition();
}

void EvadeController::SlowMotion(bool slow)
{
    // With a SkillManager present the battle's speed is its business; the scale is set directly
    // only without one.
    if (sManager)
        slow ? sManager->MakeSlowMotion() : sManager->MakeUsualMotion();
    else
        SetBattleScale(slow ? slowMotion : 1);
}

Ref<Node> EvadeController::Buttons() const
{
    return sManager ? sManager->SkillButtons : ownButtons;
}

void EvadeController::StartLogic(int /*value*/)
{
    // The flag stays set until CancelAim or AnimatePlaneBack clears it, so a second evade cannot
    // begin during the first.
    if (makingEvade || !playerTransform)
        return;
    SlowMotion(true);
    // Both ends at the plane make a line of no length until the first aim arrives.
    if (lRend)
        lRend->Points = {playerTransform->Position(), playerTransform->Position()};
    if (dottedLine) {
        dottedLine->SetActive(true);
        dottedLine->SetPosition(playerTransform->Position());
    }
    if (Ref<SwipePlayerController> player = SwipePlayerController::Instance()) {
        // The plane is out of reach from the moment of aiming; CancelAim or AnimatePlaneBack must
        // undo this.
        player->ReceivingBullets = false;
        player->HittingObjects = false;
    }
    makingEvade = true;
}

void EvadeController::TickLogic()
{
    if (control)
        AimAt(control->GetProcessRealPos());
}

void EvadeController::AimAt(Vec3 p)
{
    if (!playerTransform)
        return;
    const Vec3 plane = playerTransform->Position();
    // A point behind the plane is refused: the marker and lastRealPos keep their last values, and
    // only the line is drawn anew from the plane's present position.
    if (p.z < plane.z) {
        if (lRend && dottedLine)
            lRend->Points = {plane, dottedLine->Position()};
        return;
    }
    // The aim takes the plane's own height, which keeps the evade level.
    const Vec3 aim(p.x, plane.y, p.z);
    lastRealPos = aim;
    if (lRend)
        lRend->Points = {plane, aim};
    if (dottedLine) {
        dottedLine->SetPosition(aim);
        dottedLine->SetRotation(Facing(aim, aim + Normalized(aim - plane)));
    }
    const Vec3 ahead = aim + Normalized(aim - plane);
    // An aim straight to the side leaves z equal, so the plane keeps its rotation and does not
    // turn across its course.
    if (ahead.z > plane.z)
        playerTransform->SetRotation(Facing(plane, ahead));
}

void EvadeController::CancelAim()
{
    // Once the flight is running its routines restore the state themselves, so a cancel is
    // accepted only while aiming.
    if (!makingEvade || animationCor.IsRunning() || !playerTransform)
        return;
    if (dottedLine)
        dottedLine->SetActive(false);
    if (lRend)
        lRend->Points = {playerTransform->Position(), playerTransform->Position()};
    if (Ref<SwipePlayerController> player = SwipePlayerController::Instance()) {
        player->ReceivingBullets = true;
        player->HittingObjects = true;
    }
    makingEvade = false;
}

void EvadeController::EndLogic()
{
    if (!playerTransform)
        return;
    // The target is the end of the line that the player saw. It has to be read before the line is
    // collapsed below.
    const Vec3 end = lRend && lRend->Points.size() > 1 ? lRend->Points[1] : playerTransform->Position();
    // The aim is kept relative to the cage, and AnimateMovingTo adds the cage's position again
    // each frame. An end at z 50 with the cage at 40 is stored as 10; when the cage reaches 45,
    // the plane steers for 55.
    const Vec3 aim = end - (playerCage ? playerCage->Position() : Vec3());
    // Every evade must act as the first: a routine still held from an earlier one is over by now, so stopping it
    // must not reset the manager's state in the middle of this one.
    animationCor.Stop();
    animationCor = StartRoutine(AnimateMovingTo(aim));
    if (dottedLine)
        dottedLine->SetActive(false);
    if (lRend)
        lRend->Points = {playerTransform->Position(), playerTransform->Position()};
    // The slow motion was for aiming; the flight itself runs at usual speed.
    SlowMotion(false);
}

// Flies the plane to the aim while rolling its model, then slows time, shows the evade buttons and
// starts the flight back.
Routine EvadeController::AnimateMovingTo(Vec3 aim)
{
    float roll = 0;
    // This is the place that AnimatePlaneBack returns to, so it has to be taken before the plane
    // moves.
    planeStartPos = playerTransform->LocalPosition();
    const float sign = aim.x > playerTransform->Position().x ? -1.0f : 1.0f;
    float closest = std::numeric_limits<float>::infinity();
    for (;;) {
        const float delta = GameDelta();
        // A frozen clock is no arrival: the distance stops shrinking only because nothing moves.
        if (delta <= 0) {
            co_await EndOfFrame();
            continue;
        }
        const Vec3 room = playerCage ? playerCage->Position() : Vec3();
        const float d = SqrLength(playerTransform->Position() - aim - room);
        // The flight ends within 1 unit of the aim, or once the distance no longer shrinks, so a
        // plane that passes the aim does not fly on for ever.
        if (!(d > 1 && d < closest))
            break;
        closest = d;
        if (ownButtons)
            Log::Write("Min dist:" + std::to_string(closest));
        // The roll speeds up to a limit: with an acceleration of 100, steps of 0.1 seconds and a
        // limit of 25, it runs 10, 20, 25.
        roll = std::min(roll + model.RotationAcceleration * delta, model.RotationSpeed);
        playerTransform->SetRotation(Slerp(playerTransform->Rotation(), Facing(playerTransform->Position(), aim + room),
                                           std::min(1.0f, 4 * delta)));
        playerTransform->Translate(playerTransform->Forward() * model.MoveSpeedEvade * delta);
        if (planeModel)
            planeModel->RotateLocal(Vec3(0, 0, roll * delta * sign));
        co_await EndOfFrame();
    }
    SlowMotion(true);
    if (const Ref<Node> buttons = Buttons()) {
        buttons->SetActive(true);
        const bool right = playerTransform->LocalPosition().x > 0;
        // The buttons go to the side away from the plane: with the plane at x 2 they stand at -3.
        buttons->SetLocalPosition(Vec3(right ? -3.0f : 3.0f, 0, 0));
        if (sManager && sManager->CancelButton) {
            Vec3 local = sManager->CancelButton->LocalPosition();
            // Taking the absolute value first gives the right side whatever an earlier evade left:
            // an x of 4 or -4 becomes -4 with the plane on the right.
            local.x = right ? -std::abs(local.x) : std::abs(local.x);
            sManager->CancelButton->SetLocalPosition(local);
        }
        Log::Write("We changed local position of EvadeButtons", LogColors::Blue, 18);
    }
    // The single-component controls take rounds again once the move is flown; ramming waits for the return.
    if (!sManager)
        if (Ref<SwipePlayerController> player = SwipePlayerController::Instance()) {
            player->ReceivingBullets = true;
            player->HittingObjects = false;
        }
    if (sManager)
        sManager->EndEvadeMechanic();
    // The handle now holds the way back, so CancelAim still sees a running routine.
    animationCor = StartRoutine(AnimatePlaneBack());
    if (ownButtons)
        Log::Write("END MOVING TO!");
}

// Brings the plane back in two phases, first banking towards a side socket and then levelling out,
// and afterwards restores the battle's speed and the player's flags.
Routine EvadeController::AnimatePlaneBack()
{
    if (sManager)
        sManager->StartEvadeMechanic();
    if (ownButtons)
        Log::Write("Animating plane back!", LogColors::Blue, 12);
    const Vec3 start = playerTransform->LocalPosition();
    Vec3 held = start;
    Quat planeRotation = playerTransform->Rotation();
    Quat modelRotation = planeModel ? planeModel->Rotation() : Quat();
    bool cached = false;
    for (;;) {
        const Vec3 room = playerCage ? playerCage->Position() : Vec3();
        // The cage may move during the return, so the resting point is worked out anew each frame.
        const Vec3 rest = room + playerCage->Rotation() * planeStartPos;
        // The limit is a squared distance, so the plane counts as back at about 0.45 units.
        if (SqrLength(playerTransform->Position() - rest) <= 0.2f)
            break;
        const float delta = GameDelta();
        const float step = model.MoveSpeedEvade * model.MoveBackEvadeSpeedScale * delta;
        const Vec3 to = rest - playerTransform->Position();
        // The last step is cut to the distance left, so the plane cannot overshoot: with 0.3 to go
        // and a step of 0.5 it moves 0.3.
        playerTransform->Translate(Length(to) <= step ? to : Normalized(to) * step);
        const float localZ = playerTransform->LocalPosition().z;
        // Banking lasts for the first 35 percent of the way in z: from z 10 to a rest at 0, the
        // plane starts to level out at 6.5.
        if (localZ > planeStartPos.z + (start.z - planeStartPos.z) * 0.65f) {
            const Ref<Node>& side =
                playerTransform->LocalPosition().x > planeStartPos.x ? rightPlaneSocket : leftPlaneSocket;
            if (planeModel && side)
                planeModel->SetRotation(Slerp(planeModel->Rotation(), side->Rotation(), std::min(1.0f, 2 * delta)));
            playerTransform->SetRotation(Slerp(playerTransform->Rotation(), Quat(), std::min(1.0f, 3 * delta)));
        } else {
            // The starting pose is taken once, as the second phase begins. Blending from a fixed
            // pose makes the plane level exactly when t reaches 1.
            if (!cached) {
                planeRotation = playerTransform->Rotation();
                modelRotation = planeModel ? planeModel->Rotation() : Quat();
                held = playerTransform->LocalPosition();
                cached = true;
            }
            const float span = std::abs(held.z - planeStartPos.z);
            // Progress is measured in z: held at 6.5 with the rest at 0, a plane now at 2.6 has t
            // = 3.9 / 6.5 = 0.6. With no way to cover t is 1, which avoids a division by zero.
            const float t = span > 0 ? std::clamp(std::abs(held.z - localZ) / span, 0.0f, 1.0f) : 1;
            if (planeModel)
                planeModel->SetRotation(Slerp(modelRotation, playerTransform->Rotation(), t));
            playerTransform->SetRotation(Slerp(planeRotation, Quat(), t));
        }
        co_await EndOfFrame();
    }
    // Removes the small distance that the loop's limit allows, so that errors do not add up over
    // several evades.
    playerTransform->SetLocalPosition(planeStartPos);
    if (planeModel)
        planeModel->SetLocalEulerAngles(Vec3());
    playerTransform->SetRotation(Quat());
    if (sManager)
        sManager->EndEvadeMechanic();
    else
        SetBattleScale(1);
    if (const Ref<Node> buttons = Buttons())
        buttons->SetActive(false);
    if (Ref<SwipePlayerController> player = SwipePlayerController::Instance()) {
        player->HittingObjects = true;
        player->ReceivingBullets = true;
    }
    // Cleared last, because StartLogic accepts a new evade as soon as this is false.
    makingEvade = false;
}

void EMPController::StartLogic(int /*value*/)
{
    if (EmpObject && planeTransf) {
        // The effect is moved to the plane before it is switched on, so it does not show at its
        // old place.
        EmpObject->SetPosition(planeTransf->Position());
        EmpObject->SetActive(true);
    }
    StartRoutine(TurnOffEmp());
}

// The pulse strikes 0.7 battle seconds after the start, and the effect stays on for 3 more, 3.7 in
// all.
Routine EMPController::TurnOffEmp()
{
    co_await BattleSeconds(0.7f);
    EMPLogic();
    co_await BattleSeconds(3);
    if (EmpObject)
        EmpObject->SetActive(false);
}

void EMPController::EMPLogic()
{
    // The centre is the effect's position, then the plane's if there is no effect, and the origin
    // if there is neither.
    const Vec3 centre = EmpObject ? EmpObject->Position() : planeTransf ? planeTransf->Position() : Vec3();
    // An enemy is found only by a collider on its own node; unlike the bomb, this does not search
    // the parents.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, empRadius))
        if (collider)
            if (Ref<SwipeEnemyController> enemy = collider->node.Get<SwipeEnemyController>())
                enemy->DisableEnemyLogic();
}

void LaserController::TickLogic()
{
    if (control)
        AimAt(control->GetProcessRealPos());
}

void LaserController::AimAt(Vec3 p)
{
    if (!planeTransf)
        return;
    // This node keeps the aim after the finger is lifted, and LaserAnimation reads the beam's
    // direction from it.
    if (LaserLRendEnd)
        LaserLRendEnd->SetPosition(p);
    const Vec3 plane = planeTransf->Position();
    // The preview reaches a hundred times as far as the aim: a point 5 units ahead draws a line of
    // 500.
    if (LaserLRendTemp)
        LaserLRendTemp->Points = {plane, plane + (p - plane) * 100.0f};
}

void LaserController::CancelAim()
{
    if (LaserLRendTemp && planeTransf)
        LaserLRendTemp->Points = {planeTransf->Position(), planeTransf->Position()};
}

void LaserController::EndLogic()
{
    if (LaserLRendTemp && planeTransf)
        LaserLRendTemp->Points = {planeTransf->Position(), planeTransf->Position()};
    SetBattleScale(1);
    StartRoutine(AnimateLasers());
}

// Fades the beam in, keeps it for the generation time, fades it out and then clears up. The burn
// goes on through the fade: 2 seconds of generation and 0.5 of fade give 2.5 seconds of damage.
Routine LaserController::AnimateLasers()
{
    if (LaserHitter)
        LaserHitter->SetActive(true);
    for (const Ref<LineRenderer>& line : LaserLRends)
        StartRoutine(AnimateLaserColorIn(line));
    // These three routines loop without end, so their handles are kept to stop them below.
    RoutineHandle texture = StartRoutine(AnimateLaserTexture());
    RoutineHandle aim = StartRoutine(LaserAnimation());
    RoutineHandle burn = StartRoutine(LaserRaycastLogic());
    for (float left = model.LaserGenerationTime; left > 0; left -= GameDelta())
        co_await EndOfFrame();
    for (const Ref<LineRenderer>& line : LaserLRends)
        StartRoutine(AnimateLaserColorOut(line));
    for (float left = model.LaserFadeTime; left > 0; left -= GameDelta())
        co_await EndOfFrame();
    // They must stop before the lines are collapsed, or LaserAnimation would stretch the lines
    // again in the next frame.
    burn.Stop();
    aim.Stop();
    texture.Stop();
    if (planeTransf)
        for (const Ref<LineRenderer>& line : LaserLRends)
            if (line)
                line->Points = {planeTransf->Position(), planeTransf->Position()};
    if (LaserHitter)
        LaserHitter->SetActive(false);
}

Routine LaserController::AnimateLaserTexture()
{
    for (;;) {
        if (LaserDotMat)
            LaserDotMat->TextureOffset.x += GameDelta() * 0.5f;
        if (LaserLineMat)
            LaserLineMat->TextureOffset.x += GameDelta() * 10;
        co_await EndOfFrame();
    }
}

Routine LaserController::AnimateLaserColor(Ref<LineRenderer> line, bool in)
{
    if (!line)
        co_return;
    const Color c = line->StartColor;
    // Fading in runs from alpha 0 to 1 whatever the line had, while fading out starts from its
    // present alpha.
    const Color from = in ? c.WithAlpha(0) : c;
    const Color to = in ? c.WithAlpha(1) : c.WithAlpha(0);
    // The factor makes a full fade last about 0.3 seconds.
    for (float k = 0; k < 1; k += GameDelta() * 3.3333333f) {
        if (!line)
            co_return;
        line->StartColor = line->EndColor = Color(from.r, from.g, from.b, from.a + (to.a - from.a) * k);
        co_await EndOfFrame();
    }
}

Routine LaserController::LaserAnimation()
{
    for (;;) {
        if (planeTransf && LaserLRendEnd) {
            const Vec3 plane = planeTransf->Position();
            const Vec3 dir = LaserLRendEnd->Position() - plane;
            // BurnOnce sets hited: after a hit the beam ends at the aim point, otherwise it runs
            // 300 units along the aim.
            const Vec3 end = hited ? LaserLRendEnd->Position() : plane + Normalized(dir) * 300.0f;
            for (const Ref<LineRenderer>& line : LaserLRends)
                if (line) {
                    line->WorldSpace = true;
                    line->Points = {plane, end};
                }
            if (LaserHitter)
                LaserHitter->SetPosition(end);
            if (LaserRaycastParent)
                LaserRaycastParent->SetRotation(Facing(plane, plane + Normalized(dir)));
        }
        co_await EndOfFrame();
    }
}

// Casts a ray from each raycaster, gathers the targets without repeats and damages each once, so a
// target under several rays takes no more than under one.
void LaserController::BurnOnce(float damage)
{
    std::vector<Ref<ISwipeHitObject>> hits;
    hited = false;
    for (const Ref<Node>& caster : LaserRaycasters) {
        if (!caster)
            continue;
        for (const RaycastHit& hit : Physics::RaycastAll(Ray{caster->Position(), caster->Forward()}, 500, LaserMask)) {
            if (!hit.Target || hit.Target->node.Tag == "Player")
                continue;
            if (Ref<ISwipeHitObject> target = hit.Target->node.GetInParent<ISwipeHitObject>();
                target && std::ranges::find(hits, target) == hits.end()) {
                hits.push_back(target);
                // When the beam goes through everything this stays false, and the beam is drawn at
                // full length.
                hited = !throughEveryHit;
            }
            // Without piercing, the first hit that is not the player ends the ray, even if it
            // cannot take damage, so an obstacle shields what lies behind it.
            if (!throughEveryHit)
                break;
        }
    }
    // Damage waits until all rays are cast, so a target that is destroyed by it cannot change what
    // the other rays meet.
    for (const Ref<ISwipeHitObject>& target : hits)
        if (target)
            target->OnHit(damage);
}

Routine LaserController::LaserRaycastLogic()
{
    for (;;) {
        // Damage per second becomes damage per frame: 30 over a frame of 0.02 seconds is 0.6.
        BurnOnce(model.LaserDPS * GameDelta());
        co_await EndOfFrame();
    }
}

void MoveController::Awake()
{
    if (!control)
        control = Scenes::Find<ControlInterpreter>();
}

bool MoveController::CanStartLogic()
{
    if (!control)
        return false;
    const float y = control->GetStartPos().y;
    // The start height is compared as a share of the screen: on a screen 1000 high with a limit of
    // 0.3, a start at 250 is accepted and one at 400 is refused.
    if (y / Screen::Height() > moveModel.YAxizNeed)
        return false;
    Log::Write("Y POS:" + std::to_string(y) + " and making true!", LogColors::Green, 18);
    return true;
}

void MoveController::StartLogic(int /*value*/)
{
    // The first tick measures from here, so the plane does not jump by what an earlier swipe left.
    if (control)
        lastSwiped = control->GetStartPos();
}

void MoveController::TickLogic()
{
    if (!control || !moveModel.Player)
        return;
    const float x = control->GetProcessPos().x;
    // The move is a share of the screen's width: 108 pixels of 1080 with a full-screen move of 10
    // shift the plane by 1 unit.
    const float dx = (x - lastSwiped.x) / Screen::Width() * moveModel.MoveForAllScreen;
    const float local = moveModel.Player->LocalPosition().x;
    // Only a move further outwards is blocked, so a plane beyond the limit can still come back.
    // The test looks at the position before the step, so a step may end past the limit.
    if (!((dx > 0 && local > moveModel.MoveMaxLocalOffset) || (dx < 0 && local < -moveModel.MoveMaxLocalOffset)))
        moveModel.Player->Translate(Axis::Right * dx);
    // This is updated even when the move was blocked, so a swipe back takes effect at once and
    // need not first retrace the blocked distance.
    lastSwiped = control->GetProcessPos();
}

} // namespace larkwing
