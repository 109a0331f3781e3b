/*
 * Turns one pointer into game actions in two stages. ControlInterpreter reads the pointer each
 * update, keeps its screen and world positions, raises touch events and, on release, decides
 * between a swipe and a click. SkillManager listens to those events and runs a state machine over
 * None, Move, Evade, EvadeBack and Laser, so the same touch means different things by state. A
 * press on the player leads through Evade to EvadeBack, where a button may lead to Laser; a click
 * or swipe from None pays for artillery or fighters. The manager hands the work to the skill
 * components and tolerates absent ones.
 */
#include "campaign/skills.h"

#include "campaign/actors.h"
#include "campaign/mission_result.h"
#include "campaign/products.h"
#include "campaign/skill_components.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

SwipeDirection ControlInterpreter::GetDragDirection(Vec3 d)
{
    // A tie goes to the vertical branch and a zero y counts as Down: (30, -40) gives Down, and so
    // does (0, 0), though CheckForSwipeDirection asks only once IsSwipe has passed.
    if (std::abs(d.x) > std::abs(d.y))
        return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

bool ControlInterpreter::IsSwipe(Vec3 d, float screenWidth, float minWidth)
{
    // The threshold is a fraction of the screen width for vertical drags too. With a width of 1000
    // and minWidth 0.25 it is 250, so a drag of (150, 200), exactly 250 long, is still a click:
    // 62500 is not greater than 62500.
    const float threshold = screenWidth * minWidth;
    return SqrLength(d) > threshold * threshold;
}

void ControlInterpreter::Update()
{
    pointer_.Read();
    const Vec2 pointer = Input::PointerPosition();
    // These are separate tests, not an else chain, so if several hold in one frame the press is
    // handled before the drag and the drag before the release.
    if (pointer_.Pressed())
        TouchStarted(pointer);
    if (pointer_.Held())
        TouchProcessing(pointer);
    if (pointer_.Released())
        TouchEnd(pointer);
    if (pointer_.CutOff())
        ETouchCancelled.Invoke();
}

void ControlInterpreter::CastTo(Vec2 pointer, Vec3& realPos)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // On a miss, or without a camera, realPos keeps its earlier value, which may come from a
    // previous press.
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer), 500, raycastMaskPlayerPlane))
        realPos = hit->Point;
}

void ControlInterpreter::TouchStarted(Vec2 pointer)
{
    // Both positions are stored before the event goes out, so that listeners read those of this
    // press.
    swipeStartedPos = Vec3(pointer, 0);
    CastTo(pointer, swipeStartedRealPos);
    if (debugMode)
        Log::Write("Called touch start event", LogColors::Blue, 12);
    ETouchStarted.Invoke();
}

void ControlInterpreter::TouchProcessing(Vec2 pointer)
{
    swipeProcessingPos = Vec3(pointer, 0);
    CastTo(pointer, swipeProcessingRealPos);
    ETouchProcessing.Invoke();
    if (debugMode)
        Log::Write("Called touch process event", LogColors::Blue, 12);
}

void ControlInterpreter::TouchEnd(Vec2 pointer)
{
    swipeEndPos = Vec3(pointer, 0);
    CastTo(pointer, swipeEndRealPos);
    // The swipe or click must be announced before ETouchEnd. SkillManager is then still in Move
    // for a strafe and SwipeProcess ignores it; the other way round, TouchEnd would already have
    // set None and a strafe could also commit fighters.
    CheckForSwipeDirection();
    ETouchEnd.Invoke();
    if (debugMode)
        Log::Write("Called touch end event", LogColors::Blue, 12);
}

void ControlInterpreter::CheckForSwipeDirection()
{
    const Vec3 d = swipeEndPos - swipeStartedPos;
    if (IsSwipe(d, Screen::Width(), minWidthValue)) {
        // Set before ESwipeEnd is raised, so a listener sees the direction of the swipe being
        // announced.
        lastSwipeDirection = GetDragDirection(d);
        ESwipeEnd.Invoke();
        if (debugMode)
            Log::Write("Called swipe event", LogColors::Blue, 12);
    } else {
        lastSwipeDirection = SwipeDirection::None;
        EClick.Invoke();
    }
}

namespace {

template <class T>
ISkill* FindSkill()
{
    return Scenes::Find<T>().Get();
}

std::optional<RaycastHit> CastFrom(Vec3 screen, LayerMask mask)
{
    // A missing camera gives the same empty result as a ray that hits nothing, so callers need one
    // test for both.
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    return Physics::Raycast(camera->ScreenPointToRay(Vec2(screen)), 500, mask);
}

} // namespace

void SkillManager::Awake()
{
    // A controller assigned beforehand is kept; the scene is searched only when there is none.
    if (!controller)
        controller = Scenes::Find<ControlInterpreter>();
    AirSupportC = FindSkill<AirSupportController>();
    ArtillerySupportC = FindSkill<ArtillerySupportController>();
    EvadeC = FindSkill<EvadeController>();
    EMPC = FindSkill<EMPController>();
    LaserC = FindSkill<LaserController>();
    MoveC = FindSkill<MoveController>();
    raidProductManager = Scenes::Find<RaidProductManager>();
    curState = SkillSystemState::None;
}

void SkillManager::Start()
{
    // Without a controller nothing is subscribed, which is why the touch handlers use it without
    // testing it again.
    if (!controller)
        return;
    controller->ETouchStarted.AddListener(this, [this] { TouchStart(); });
    controller->ETouchProcessing.AddListener(this, [this] { TouchProcess(); });
    controller->ETouchEnd.AddListener(this, [this] { TouchEnd(); });
    controller->EClick.AddListener(this, [this] { ClickProcess(); });
    controller->ESwipeEnd.AddListener(this, [this] { SwipeProcess(); });
    controller->ETouchCancelled.AddListener(this, [this] { TouchCancel(); });
}

void SkillManager::TouchStart()
{
    // Remembered for the release: if a press begins during EvadeBack and the glide ends under the
    // finger, the state is None by then, and this flag stops that press from also counting as a
    // click or swipe.
    pressBeganIdle_ = curState == SkillSystemState::None;
    switch (curState) {
    case SkillSystemState::None: {
        const auto hit = CastFrom(controller->GetStartPos(), raycastMaskPlayer);
        // The object hit must also have a SwipePlayerController on itself or above it; anything
        // else is treated as a miss.
        if (!hit || !hit->Target || !hit->Target->node.GetInParent<SwipePlayerController>()) {
            Log::Write("Raycasted to nowhere!", LogColors::Grey, 18);
            // If the move skill declines the press, the state stays None, which leaves the release
            // free to become a click or a swipe.
            if (MoveC && MoveC->CanStartLogic()) {
                curState = SkillSystemState::Move;
                MoveC->StartLogic(-1);
            }
            return;
        }
        if (Ref<SwipePlayerController> player = SwipePlayerController::Instance()) {
            player->ReceivingBullets = false;
            player->HittingObjects = false;
        }
        if (EvadeC)
            EvadeC->StartLogic(-1);
        curState = SkillSystemState::Evade;
        evadeMoving = true;
        Log::Write("clicked on: " + hit->Target->node.Name + ". starting processing evade", LogColors::Blue, 12);
        return;
    }
    case SkillSystemState::EvadeBack: {
        const auto hit = CastFrom(controller->GetStartPos(), raycastMaskEvadeButtons);
        if (!hit || !hit->Target)
            return;
        if (Ref<IEvadeButton> button = hit->Target->node.GetInParent<IEvadeButton>())
            ProcessEvadeSkill(button->GetSkillType());
        else
            Log::Write("There is no IEvadeButton on object:" + hit->Target->node.Name, LogColors::Yellow, 12);
        return;
    }
    case SkillSystemState::Laser:
        if (LaserC)
            LaserC->TickLogic();
        return;
    default:
        return;
    }
}

void SkillManager::ProcessEvadeSkill(EvadeSkillType type)
{
    const auto hideButtons = [this] {
        if (SkillButtons)
            SkillButtons->SetActive(false);
    };
    switch (type) {
    case EvadeSkillType::None:
        SetBattleScale(1);
        hideButtons();
        return;
    case EvadeSkillType::Laser:
        // When the laser cannot be paid for, the state stays EvadeBack and the buttons stay up, so
        // another choice can still be made.
        if (!raidProductManager || !raidProductManager->CanSpend(RaidProductType::Laser, -1))
            return;
        raidProductManager->SpendResource(RaidProductType::Laser, -1);
        // The press that chose the button goes on as the laser's aim: its drag reaches TickLogic
        // through TouchProcess, and its release ends in the Laser branch of TouchEnd.
        curState = SkillSystemState::Laser;
        if (LaserC)
            LaserC->StartLogic(-1);
        MakeSlowMotion();
        hideButtons();
        return;
    case EvadeSkillType::EMP:
        if (!raidProductManager || !raidProductManager->CanSpend(RaidProductType::EMP, -1))
            return;
        raidProductManager->SpendResource(RaidProductType::EMP, -1);
        if (EMPC)
            EMPC->StartLogic(-1);
        // The state is left at EvadeBack, since the plane is still gliding; EndEvadeMechanic
        // closes it.
        SetBattleScale(1);
        hideButtons();
        return;
    }
}

void SkillManager::TouchProcess()
{
    switch (curState) {
    case SkillSystemState::Laser:
        if (LaserC)
            LaserC->TickLogic();
        return;
    case SkillSystemState::Evade:
        if (EvadeC)
            EvadeC->TickLogic();
        return;
    case SkillSystemState::Move:
        if (MoveC)
            MoveC->TickLogic();
        return;
    default:
        return;
    }
}

void SkillManager::TouchEnd()
{
    switch (curState) {
    case SkillSystemState::Laser:
        Log::Write("CALLED END OF TOUCH IN LASER STATE!", LogColors::Blue, 18);
        curState = SkillSystemState::None;
        // The laser is chosen in the middle of a glide, so while evadeMoving holds the state
        // returns to EvadeBack rather than None, and EndEvadeMechanic will still accept the end of
        // the glide.
        if (evadeMoving) {
            curState = SkillSystemState::EvadeBack;
            Log::Write("EVADING BACK #2", LogColors::Blue, 18);
        }
        if (LaserC)
            LaserC->EndLogic();
        return;
    case SkillSystemState::Evade:
        curState = SkillSystemState::EvadeBack;
        Log::Write("EVADING BACK #1", LogColors::Blue, 18);
        if (EvadeC)
            EvadeC->EndLogic();
        return;
    case SkillSystemState::Move:
        if (MoveC)
            MoveC->EndLogic();
        curState = SkillSystemState::None;
        return;
    default:
        return;
    }
}

void SkillManager::TouchCancel()
{
    // What the press was doing stops where it is, so that a restarted battle begins with its controls at rest.
    switch (curState) {
    case SkillSystemState::Evade:
        // CancelAim is called on the concrete controller, hence the cast. A dynamic_cast of a null
        // pointer gives null, so the one test also covers an absent skill.
        if (auto* evade = dynamic_cast<EvadeController*>(EvadeC))
            evade->CancelAim();
        evadeMoving = false;
        curState = SkillSystemState::None;
        return;
    case SkillSystemState::Laser:
        if (auto* laser = dynamic_cast<LaserController*>(LaserC))
            laser->CancelAim();
        // Only the aim is dropped; a glide in progress carries on and keeps its state.
        curState = evadeMoving ? SkillSystemState::EvadeBack : SkillSystemState::None;
        return;
    case SkillSystemState::Move:
        curState = SkillSystemState::None;
        return;
    default:
        return;
    }
}

void SkillManager::ClickProcess()
{
    // Runs before TouchEnd on the same release, so a press that became a strafe or an evade still
    // shows its own state here and is turned away.
    if (curState != SkillSystemState::None || !pressBeganIdle_ || !raidProductManager)
        return;
    if (!raidProductManager->CanSpend(RaidProductType::ArtillerySupport, -1))
        return;
    Log::Write("we have enough raid product of artillery points to launch this skill!", LogColors::Green, 12);
    raidProductManager->SpendResource(RaidProductType::ArtillerySupport, -1);
    if (ArtillerySupportC)
        ArtillerySupportC->StartLogic(-1);
}

void SkillManager::SwipeProcess()
{
    if (curState != SkillSystemState::None || !pressBeganIdle_ || !raidProductManager || !AirSupportC)
        return;
    int cost = AirSupportC->GetResourceCost();
    if (!raidProductManager->CanSpend(RaidProductType::AirSupport, cost)) {
        // Falls back to whatever is left: with a cost of 4 and 3 fighters remaining, 3 are
        // committed. With none remaining the test below ends the swipe without starting the skill.
        cost = raidProductManager->GetRemainFighters();
        Log::Write("Cant spend 4 - spend " + std::to_string(cost));
    }
    if (cost <= 0)
        return;
    raidProductManager->ReserveFighters(cost);
    // The start value is the number of fighters reserved, unlike the -1 given to the other skills.
    AirSupportC->StartLogic(cost);
}

void SkillManager::MakeSlowMotion()
{
    SetBattleScale(slowMotionScale);
}

void SkillManager::MakeUsualMotion()
{
    SetBattleScale(1);
}

void SkillManager::StartEvadeMechanic()
{
    // Enters the glide directly from rest, with no aiming first. In any other state the call
    // changes nothing, not even the time scale.
    if (curState != SkillSystemState::None)
        return;
    curState = SkillSystemState::EvadeBack;
    Log::Write("EVADING BACK #3", LogColors::Blue, 18);
    evadeMoving = true;
    MakeSlowMotion();
}

void SkillManager::EndEvadeMechanic()
{
    // From None or Move the call is ignored, so an end that arrives late, after TouchCancel has
    // dropped the evade, neither interrupts a strafe nor touches the time scale.
    if (curState != SkillSystemState::Laser && curState != SkillSystemState::Evade &&
        curState != SkillSystemState::EvadeBack)
        return;
    MakeUsualMotion();
    evadeMoving = false;
    curState = SkillSystemState::None;
    Log::Write("EVADING BACK END AFTER LOGIC END!", LogColors::Blue, 18);
}

} // namespace larkwing
