/*
 * Steers with the on-screen stick, either fixed or floating to where the finger lands, and reads
 * swipes beside it. Start hands Install to the input manager, which waits for the HUD, scales the
 * stick's reach and ties the widgets to this source. A press then starts a drag and remembers its
 * finger; Tick follows that finger and raises both axes, and the release returns the stick to
 * rest. The drag also raises the first button's events.
 */
#include "raid/plane/input/mobile_input.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundations/log.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/input/hud_wiring.h"
#include "raid/plane/input/input_manager.h"

namespace larkwing::inline InputManagerModule {

// Without the input manager Install is not run, installed stays false and Tick does nothing.
void MobileInput::Start()
{
    if (const Ref<InputManager> hub = InputManager::Instance())
        hub->Execute(Install());
}

Routine MobileInput::Install()
{
    // The hub may drop this source before the routine ends.
    const Ref<MobileInput> self = this;
    co_await EndOfFrame();
    if (!self)
        co_return;
    // The reach starts as a share of the screen's width and becomes pixels here: a share of 0.1 on
    // a width of 1000 at the default density gives 100. The member is scaled in place, so this may
    // run only once for each source.
    const float dpi = Screen::Dpi();
    Log::Write(Concat("Current DPI:", dpi), LogColors::Blue);
    // A display that does not say its density is taken to have the usual one, not a stick of no size.
    _maxOffsetRadius *= Screen::Width() * ((dpi > 0 ? dpi : DefaultDpi) / DefaultDpi);
    co_await EndOfFrame();
    // Tested again because the source may also go during the second wait.
    if (!self)
        co_return;
    if (const Ref<GameUI> hud = GameUI::Instance())
        hud->ClearStickOffset();
    InstantiateStick();
    installed = true;
}

// Finds the stick's parts on the HUD and ties them to this source. Each part may be absent, so
// later code tests each reference before using it.
void MobileInput::InstantiateStick()
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud)
        return;
    // The field steers, so the stick stays as the HUD has it: shown only where a HUD means it to be used.
    if (const Ref<DataManager> data = DataManager::Instance())
        floatingControl = data->saveData.ControlPosition == 1;

    if (hud->StickImg) {
        StickTransform = hud->StickImg->node.Get<RectTransform>();
        hud->StickImg->RaycastTarget = true;
        PointerEvents& knob = hud->StickImg->node.GetOrAdd<PointerEvents>();
        // Listeners left on the knob would answer beside the new ones, so they are cleared first.
        knob.Down.RemoveAllListeners();
        knob.Up.RemoveAllListeners();
        knob.Down.AddListener(*this, [this] { OnStartedDrag(); });
        knob.Up.AddListener(*this, [this] { OnEndedDrag(); });
    } else {
        Log::Write("Cant find MoveStick!", LogColors::Yellow);
    }

    WireHudButtons(*this, false);

    if (hud->StickBaseTransform) {
        StickBaseTransform = hud->StickBaseTransform;
        if (StickTransform)
            StickTransform->node.SetLocalPosition({});
        // Remembers where the base rests, since a floating stick moves it and OnEndedDrag and
        // ResetStickPosition bring it back here.
        StickBaseTransformPositon = Vec3(hud->StickBasePosition, 0);
        stickBase = StickBaseTransform->node.Get<Image>();
        if (stickBase)
            stickBase->RaycastTarget = floatingControl;
    }
    if (hud->StickBaseBackgroundTransform) {
        Node& area = hud->StickBaseBackgroundTransform->node;
        stickBaseButton = area.GetOrAdd<Button>();
        // With a fixed stick the area neither reacts nor catches touches, so they reach what lies
        // under it.
        stickBaseButton->Interactable = floatingControl;
        if (const Ref<Image> image = area.Get<Image>())
            image->RaycastTarget = floatingControl;
        PointerEvents& presses = area.GetOrAdd<PointerEvents>();
        // Cleared in both modes, so that changing from a floating to a fixed stick leaves no
        // listener on the area.
        presses.Down.RemoveAllListeners();
        presses.Up.RemoveAllListeners();
        if (floatingControl) {
            presses.Down.AddListener(*this, [this] { StickClicked(); });
            presses.Up.AddListener(*this, [this] { OnEndedDrag(); });
        }
    }
    if (hud->StickImitatorTransform) {
        StickImitatorTransform = hud->StickImitatorTransform;
        StickImitatorTransform->node.SetLocalPosition({});
    }
}

void MobileInput::StickClicked()
{
    // A second finger on the area must not restart a drag that is already running.
    if (!currentlyMoving)
        OnStartedDrag();
}

// The press event names no finger, so the touches are searched for one that lies over the knob,
// the base or the area. Its position becomes the centre from which the drag is measured.
void MobileInput::OnStartedDrag()
{
    currentlyMoving = true;
    const Ref<GameUI> hud = GameUI::Instance();
    bool found = false;
    for (const Touch& touch : Input::Touches()) {
        for (const Ref<Graphic>& widget : Widgets::RaycastAll(touch.Position)) {
            const Node* hit = widget ? &widget->node : nullptr;
            const bool stick =
                hit && ((StickTransform && hit == &StickTransform->node) || (stickBase && hit == &stickBase->node) ||
                        (hud && hud->StickBaseBackgroundTransform && hit == &hud->StickBaseBackgroundTransform->node));
            if (stick) {
                moveStartPosition = touch.Position;
                touchID = touch.FingerId;
                found = true;
                // Leaves only the loop over widgets. The outer loop goes on, so with two fingers
                // on the stick the later one in the list is kept.
                break;
            }
        }
    }
    // When no touch lies over the stick, the first touch gives the start position. With no touches
    // at all the earlier start stays.
    if (!found && !Input::Touches().empty()) {
        Log::Write("We haven't find stick. Get first");
        moveStartPosition = Input::Touches().front().Position;
    }
    if (floatingControl && StickBaseTransform) {
        StickBaseTransform->node.SetPosition(Vec3(moveStartPosition, 0));
        if (StickTransform)
            StickTransform->node.SetPosition(Vec3(moveStartPosition, 0));
        Log::Write("Base stransform position:" + ToText(StickBaseTransform->node.Position()));
        // The knob is a separate transform, so it is centred again once the base has moved to the
        // finger.
        if (StickTransform)
            StickTransform->node.SetLocalPosition({});
        if (StickImitatorTransform)
            StickImitatorTransform->node.SetLocalPosition({});
    }
    if (hud)
        hud->UnfadeMoveStick();
    // The finger on the stick is the steering finger, as one on the field is.
    Button1.Invoke();
}

void MobileInput::OnEndedDrag()
{
    // The flag is read and cleared in one step, so Button1Up is raised once for each drag and not
    // at all when none was running.
    const bool steering = std::exchange(currentlyMoving, false);
    if (StickTransform)
        StickTransform->SetAnchoredPosition(stickBasePositon);
    if (floatingControl && StickBaseTransform)
        StickBaseTransform->SetAnchoredPosition(Vec2(StickBaseTransformPositon));
    // Tick sends the direction in every frame, dragging or not, so without this the plane would
    // keep turning after the release.
    currentDirection = {};
    if (const Ref<GameUI> hud = GameUI::Instance())
        hud->FadeMoveStick();
    if (steering)
        Button1Up.Invoke();
}

void MobileInput::ResetStickPosition()
{
    if (StickBaseTransform)
        StickBaseTransform->SetAnchoredPosition(Vec2(StickBaseTransformPositon));
}

// Called by the input manager just before it drops this source, so that the next one finds the
// stick centred.
void MobileInput::ResetAll()
{
    ResetStickPosition();
    if (StickImitatorTransform)
        StickImitatorTransform->node.SetLocalPosition({});
    if (StickTransform)
        StickTransform->node.SetLocalPosition({});
}

Vec2 MobileInput::GetTouchPositionWithID() const
{
    for (const Touch& touch : Input::Touches())
        if (touch.FingerId == touchID)
            return touch.Position;
    // A finger that is no longer listed gives the start position, so the offset is zero and the
    // steering neutral.
    return moveStartPosition;
}

void MobileInput::Tick()
{
    if (!installed)
        return;
    CheckForSwipe();
    // The steering finger is named only during a drag, because touchID keeps its old value
    // afterwards.
    heldFinger_.Tick(*this, currentlyMoving ? std::optional(touchID) : std::nullopt);
    if (currentlyMoving) {
        moveCurrentPosition = GetTouchPositionWithID();
        const Vec2 offset = moveCurrentPosition - moveStartPosition;
        const float length = glm::length(offset);
        // A zero offset has no direction, and dividing by its length would give values that are
        // not numbers.
        const Vec2 way = length > 0 ? offset / length : Vec2();
        const float radius = _maxOffsetRadius;
        const bool beyond = length > radius;
        // The strength grows with distance up to the radius. With a radius of 100 an offset of
        // (30, 40) has length 50 and gives (0.3, 0.4); an offset of (300, 400) is cut to (0.6,
        // 0.8). A radius of zero or less counts as full strength, which avoids dividing by it.
        const float magnitude = beyond || radius <= 0 ? 1 : length / radius;
        if (floatingControl) {
            if (StickTransform)
                StickTransform->node.SetPosition(
                    Vec3(beyond ? moveStartPosition + way * radius : moveCurrentPosition, 0));
        } else if (StickTransform) {
            // The offset is in pixels, the anchored position in the canvas's units.
            StickTransform->SetAnchoredPosition((beyond ? way * radius : offset) / Canvas::Scale() + stickBasePositon);
        }
        currentDirection = way * (length > 0 ? magnitude : 0);
    }
    // Raised also when no drag is running, so listeners get zeros rather than silence.
    MovingAxisX.Invoke(currentDirection.x);
    MovingAxisY.Invoke(currentDirection.y);
}

// Follows one finger from a landing outside the widgets to its lift and judges only the whole way
// between the two points.
void MobileInput::CheckForSwipe()
{
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began && !IsOverWidget(touch.Position)) {
            countingSwipe = true;
            countingSwipeIndex = touch.FingerId;
            countingSwipeStart = touch.Position;
            Log::Write("STARTED MOVING ON:" + ToText(touch.Position), LogColors::Green, 25);
        }
        if (!countingSwipe || touch.FingerId != countingSwipeIndex || !touch.IsLifted())
            continue;
        countingSwipe = false;
        Log::Write("ENDED MOVING ON" + ToText(touch.Position), LogColors::Green, 25);
        const Vec2 moved = touch.Position - countingSwipeStart;
        // The sideways move must also exceed the upward one. On a screen of 1000 by 500, a move of
        // (150, 200) fails that test and counts as SwipeTop, since 200 is more than 75. The
        // vertical part keeps its sign, so (150, -400) is still SwipeRight.
        if (std::abs(moved.x) > 0.1f * Screen::Width() && moved.y < std::abs(moved.x))
            (moved.x > 0 ? SwipeRight : SwipeLeft).Invoke();
        else if (moved.y > 0.15f * Screen::Height())
            SwipeTop.Invoke();
    }
}

} // namespace larkwing::inline InputManagerModule
