/*
 * Turns the pointer into evades, skill choices, swipes and taps, and carries them out.
 * SwipeController decides at the press what it is for and keeps that in its processing flags; held
 * frames then aim, and the release finishes the aim or is read as a swipe or a tap. It calls
 * SwipeWeaponSystem, which passes most of the work to five controllers it adds to its own node and
 * flies the air attack's shadow itself.
 */
#include "campaign/swipe_controls.h"

#include "campaign/actors.h"
#include "campaign/mission_result.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/input/input.h"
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

/// What lies under the pointer, seen from the main camera.
std::optional<RaycastHit> PointerRay(LayerMask mask, float reach = 500)
{
    // No camera and no hit both come back empty, so callers treat them alike.
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    return Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), reach, mask);
}

} // namespace

void SwipeWeaponSystem::Start()
{
    SetUp();
}

// Adds the controllers once and hands them their settings; fields of this component changed later
// are not passed on. Start calls it, and so do the methods that use a controller, so a call
// arriving before Start still finds them.
void SwipeWeaponSystem::SetUp()
{
    // _evade stands for the whole set, so one check keeps a second call from adding every
    // controller again.
    if (_evade)
        return;
    _air = node.Add<AirSupportController>();
    _air->HelpTemplate = HelpTemplate;
    _artillery = node.Add<ArtillerySupportController>();
    _artillery->AirAttackShadow = AirAttackShadow;
    _artillery->airAttackObject = AirAttackObject;
    _artillery->playerCage = PlaneCage;
    _artillery->centerSocket = AirAttackSocket ? AirAttackSocket : Plane;
    _artillery->singleMode = SingleMode;
    _artillery->model = {FlightSpeed, AirAttackRadiusMultiple, AirAttackCount, FireTime, YPositionExplosion};
    _evade = node.Add<EvadeController>();
    _evade->model = {MoveSpeedEvade, RotationSpeed, RotationAcceleration, MoveBackEvadeSpeedScale};
    _evade->playerCage = PlaneCage;
    _evade->playerTransform = Plane;
    _evade->lRend = LRend;
    _evade->planeModel = PlaneModel;
    _evade->dottedLine = DottedLine;
    _evade->leftPlaneSocket = LeftPlaneSocket;
    _evade->rightPlaneSocket = RightPlaneSocket;
    _evade->ownButtons = EvadeButtons;
    _evade->slowMotion = SlowMoValue;
    _emp = node.Add<EMPController>();
    _emp->EmpObject = EmpObject;
    _emp->planeTransf = Plane;
    _emp->empRadius = EMPRadius;
    _laser = node.Add<LaserController>();
    _laser->model = {LaserFadeTime, LaserGenerationTime, LaserDPS};
    _laser->planeTransf = Plane;
    _laser->LaserLRendEnd = LaserLRendEnd;
    _laser->LaserLRendTemp = LaserLRendTemp;
    _laser->LaserLRends = LaserLRends;
    _laser->LaserLineMat = LaserLineMat;
    _laser->LaserDotMat = LaserDotMat;
    _laser->LaserRaycastParent = LaserRaycastParent;
    _laser->LaserRaycasters = LaserRaycasters;
    _laser->LaserMask = LaserMask;
    _laser->throughEveryHit = true;
}

bool SwipeWeaponSystem::MakingEvade() const
{
    return _evade && _evade->makingEvade;
}

void SwipeWeaponSystem::ClickedPlane()
{
    SetUp();
    _evade->StartLogic(-1);
}

void SwipeWeaponSystem::ClickedPlaneProcessing(Vec3 point)
{
    SetUp();
    _evade->AimAt(point);
}

// Used on held frames when the pointer ray misses: the aim's end stays where it is, while the
// line's start keeps up with the plane.
void SwipeWeaponSystem::UpdateLinerPositions()
{
    if (LRend && Plane && DottedLine)
        LRend->Points = {Plane->Position(), DottedLine->Position()};
}

void SwipeWeaponSystem::ClickedPlaneResult()
{
    SetUp();
    _evade->EndLogic();
}

// Leaves the skill choice: hides the buttons and puts the battle back to full speed.
void SwipeWeaponSystem::ProcessPlaneBack()
{
    if (EvadeButtons)
        EvadeButtons->SetActive(false);
    SetBattleScale(1);
}

void SwipeWeaponSystem::MakeEMP()
{
    SetUp();
    _emp->StartLogic(-1);
}

bool SwipeWeaponSystem::StartGenerationLaser()
{
    // Only the buttons go; unlike ProcessPlaneBack, this leaves the battle's speed as it is.
    if (EvadeButtons)
        EvadeButtons->SetActive(false);
    return true;
}

void SwipeWeaponSystem::ProcessLaser(Vec3 point)
{
    SetUp();
    // Kept so that UpdateLaserPosition can go on aiming at the last point hit when the pointer ray
    // misses.
    _lastPoint = point;
    _laser->AimAt(point);
}

void SwipeWeaponSystem::UpdateLaserPosition()
{
    SetUp();
    _laser->AimAt(_lastPoint);
}

void SwipeWeaponSystem::ProcessLaserFinish()
{
    SetUp();
    _laser->EndLogic();
}

// Cancels both aims, so the caller need not know which one was under way.
void SwipeWeaponSystem::CancelAims()
{
    SetUp();
    _evade->CancelAim();
    _laser->CancelAim();
}

// The argument is not used: the target is whatever lies under the pointer at the call, within 300.
// A miss spawns nothing.
void SwipeWeaponSystem::LaunchAirAttack(Vec3 /*position*/)
{
    SetUp();
    const auto hit = PointerRay(Mask, 300);
    if (!hit)
        return;
    const Vec3 from = AirAttackSocket ? AirAttackSocket->Position() : Vec3();
    const Quat heading = AirAttackSocket ? AirAttackSocket->Rotation() : Quat();
    const Ref<Node> shadow = SpawnAirShadow(AirAttackShadow, from, heading);
    if (!shadow)
        return;
    // These controls come in from a circle round a point of the world, not of the room, at the socket's height.
    const float a = Radians(Random().Range(0.0f, 360.0f));
    // The start is a random point on a circle of radius 60 round x 1, z -10: an angle of 0 gives x
    // 61, z -10.
    shadow->SetPosition(Vec3(1 + 60 * std::cos(a), from.y, -10 + 60 * std::sin(a)));
    // The marker is for developers only; a player's scene must not fill with them.
    if (Application::IsDev()) {
        static const MeshPtr cube = Shape::Box(Vec3(1)).Build();
        Scenes::CreateNode("AIR_SOCKET_START")
            .At(shadow->Position())
            .Turned(Vec3(CosmeticRandom().Range(0.0f, 360.0f), CosmeticRandom().Range(0.0f, 360.0f),
                         CosmeticRandom().Range(0.0f, 360.0f)))
            .With<MeshRenderer>(cube);
    }
    const Vec3 target = hit->Point;
    // The target is lifted to the shadow's height so that it flies level instead of diving. A
    // shadow straight above the target has no direction to turn to, hence the length check.
    const Vec3 level(target.x, shadow->Position().y, target.z);
    if (SqrLength(level - shadow->Position()) > 0)
        shadow->SetRotation(LookRotation(level - shadow->Position()));
    StartRoutine(AnimateAirAttack(shadow, target));
}

// Flies the shadow forward each frame and drops the bombs once, at its closest pass. The flight
// goes on after the drop, until the shadow is gone or inactive.
Routine SwipeWeaponSystem::AnimateAirAttack(Ref<Node> shadow, Vec3 target)
{
    bool fired = false;
    // Starting at infinity keeps the first frame from counting as moving away.
    float closest = std::numeric_limits<float>::infinity();
    while (shadow && shadow->IsActive()) {
        if (!fired) {
            const float d = SqrLength(shadow->Position() - target);
            // Distances are squared and include the height, so a high shadow may never come within
            // 1; the drop then comes on the first frame the distance grows. Readings of 90, 84, 86
            // drop at 86.
            if (d <= 1 || d > closest) {
                Log::Write("Making bomb launching! " + std::to_string(d), LogColors::Blue, 12);
                _artillery->DropBombs(target);
                fired = true;
                _artillery->RetireShadow(shadow);
            } else {
                closest = d;
            }
        }
        shadow->Translate(shadow->Forward() * FlightSpeed * GameDelta());
        co_await EndOfFrame();
    }
}

void SwipeWeaponSystem::GeneratePlanes(const std::vector<Ref<Node>>& sockets)
{
    SetUp();
    _air->GeneratePlanes(sockets, -1);
}

void SwipeController::Update()
{
    pointer_.Read();
    if (!Sws)
        return;
    if (pointer_.Pressed())
        SwipeStarted();
    // Comes after the press step, so an evade or laser begun this frame can be aimed in the same
    // frame.
    if (pointer_.Held() && (processingEvade || processingLaser))
        SwipeProcessing();
    if (pointer_.Released())
        SwipeEnd();
    // A cut-off press cancels its aims and clears all three flags, so none of them carries over
    // into the next press.
    if (pointer_.CutOff()) {
        Sws->CancelAims();
        processingEvade = processingLaser = processingEvadeChoosing = false;
    }
}

namespace {

const char* DirectionName(SwipeDirection direction)
{
    switch (direction) {
    case SwipeDirection::Up:
        return "Up";
    case SwipeDirection::Down:
        return "Down";
    case SwipeDirection::Right:
        return "Right";
    case SwipeDirection::Left:
        return "Left";
    default:
        return "None";
    }
}

} // namespace

// During an evade the press is for the skill buttons; otherwise a hit on the player's mask begins
// an evade. If neither applies no flag is set, and SwipeEnd later decides between a swipe and a
// tap.
void SwipeController::SwipeStarted()
{
    swipeStarted = Vec3(Input::PointerPosition(), 0);
    if (Sws->MakingEvade()) {
        // Set before the ray is tested, so that even a press that hits no button is used up by the
        // choice and does not launch an air attack at its release.
        processingEvadeChoosing = true;
        const auto hit = PointerRay(RaycastMastSkills);
        if (!hit || !hit->Target)
            return;
        // The collider hit may sit on a child of the button, so the parents are searched too.
        if (Ref<SwipeSkillButton> button = hit->Target->node.GetInParent<SwipeSkillButton>())
            ProcessSkill(button->CurrentSkill);
        else
            Log::Write("clicked on: " + hit->Target->node.Name + ". starting processing evade", LogColors::Blue, 12);
        return;
    }
    const auto hit = PointerRay(RaycastMaskPlayer);
    if (!hit || !hit->Target)
        return;
    if (Ref<SwipePlayerController> player = SwipePlayerController::Instance()) {
        player->ReceivingBullets = false;
        player->HittingObjects = false;
    }
    processingEvade = true;
    Log::Write("clicked on: " + hit->Target->node.Name + ". starting processing evade", LogColors::Blue, 12);
    Sws->ClickedPlane();
}

// Cancel and EMP end the choice through ProcessPlaneBack, which restores the speed before the EMP
// starts. The laser instead goes on with the same press: its held frames aim it and its release
// finishes it.
void SwipeController::ProcessSkill(SkillType type)
{
    switch (type) {
    case SkillType::None:
        Log::Write("Making cancel action!", LogColors::Blue, 12);
        Sws->ProcessPlaneBack();
        return;
    case SkillType::Laser:
        Log::Write("Entering laser mode action!", LogColors::Blue, 12);
        Sws->StartGenerationLaser();
        processingLaser = true;
        return;
    case SkillType::EMP:
        Log::Write("Making emp action!", LogColors::Blue, 12);
        Sws->ProcessPlaneBack();
        Sws->MakeEMP();
        return;
    }
}

void SwipeController::SwipeProcessing()
{
    // With both a laser and an evade flagged, the laser takes the pointer. When the ray misses,
    // the current aim is refreshed without a new point.
    const auto hit = PointerRay(RaycastMaskPlayerPlane);
    if (hit)
        processingLaser ? Sws->ProcessLaser(hit->Point) : Sws->ClickedPlaneProcessing(hit->Point);
    else
        processingLaser ? Sws->UpdateLaserPosition() : Sws->UpdateLinerPositions();
}

void SwipeController::SwipeEnd()
{
    // Tested before the choice flag because a press on the laser button sets both; in the other
    // order the laser would never be finished.
    if (processingLaser) {
        processingLaser = false;
        processingEvadeChoosing = false;
        Sws->ProcessLaserFinish();
        return;
    }
    if (processingEvadeChoosing) {
        processingEvadeChoosing = false;
        return;
    }
    const Vec3 d = Vec3(Input::PointerPosition(), 0) - swipeStarted;
    // A long drag that began on the player is an evade's aim, not a swipe, so it goes on to
    // ProcessTouch however far it went.
    if (ControlInterpreter::IsSwipe(d, Screen::Width(), MinWidthValue) && !processingEvade) {
        // Squared for the log to match SqrLength: a width of 1000 and 0.3 give a reach of 300,
        // logged as 90000.
        const float reach = Screen::Width() * MinWidthValue;
        Log::Write("Total length:" + std::to_string(SqrLength(d)) + " and total other" + std::to_string(reach * reach));
        const SwipeDirection direction = ControlInterpreter::GetDragDirection(d);
        Log::Write(std::string(DirectionName(direction)) + " is direction of swipe!");
        ProcessSwipe(direction);
        return;
    }
    ProcessTouch(swipeStarted);
}

// Each direction takes the sockets named for the opposite side: up uses BotSockets, right uses
// LeftSockets.
void SwipeController::ProcessSwipe(SwipeDirection direction)
{
    const char* said = nullptr;
    switch (direction) {
    case SwipeDirection::Up:
        Sws->GeneratePlanes(Sws->BotSockets);
        said = "Making actions on up swipe";
        break;
    case SwipeDirection::Down:
        Sws->GeneratePlanes(Sws->TopSockets);
        said = "Making actions on down swipe";
        break;
    case SwipeDirection::Right:
        Sws->GeneratePlanes(Sws->LeftSockets);
        said = "Making actions on right swipe";
        break;
    case SwipeDirection::Left:
        Sws->GeneratePlanes(Sws->RightSockets);
        said = "Making actions on left swipe";
        break;
    default:
        // Leaves before the log, so said is never null there.
        return;
    }
    Log::Write(said, LogColors::Blue, 12);
}

// Finishes the evade if one was being aimed, and otherwise launches an air attack. The position
// goes unused, since LaunchAirAttack reads the pointer itself.
void SwipeController::ProcessTouch(Vec3 /*position*/)
{
    Log::Write("Making actions on touch end", LogColors::Green, 12);
    if (processingEvade) {
        Log::Write("Launching sws result!");
        Sws->ClickedPlaneResult();
        // Cleared here because SwipeEnd leaves it set, and the next release would otherwise end an
        // evade again.
        processingEvade = false;
        return;
    }
    Log::Write("Launching sws air attack!");
    Sws->LaunchAirAttack(Vec3());
}

} // namespace larkwing
