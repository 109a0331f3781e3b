/*
 * Connects the pictures and buttons of the HUD to the events of one input source. Wiring first
 * clears the listeners of the widget, then adds those of the given source, so the source wired
 * last is the one that answers. HeldFingerOnField adds presses that the widget itself did not get,
 * and raises the same first button events. IsOverWidget tells the sources where a swipe may begin.
 */
#include "raid/plane/input/hud_wiring.h"

#include "engine/input/input.h"
#include "engine/ui/pressable.h"
#include "engine/ui/widgets.h"
#include "foundations/log.h"
#include "raid/modes/game_ui.h"

namespace larkwing::inline InputManagerModule {

namespace {

/// The button that a HUD picture belongs to: the picture itself when it is none's.
Node& ButtonOf(Image& picture)
{
    // Climbs from the picture towards the root and stops at the nearest node with a Button, since
    // the picture may be only a child of it.
    for (Node* up = &picture.node; up; up = up->Parent().Get())
        if (up->Get<Button>())
            return *up;
    // With no Button above it, the picture itself must be hit by touches, or its press events
    // would not come.
    picture.RaycastTarget = true;
    return picture.node;
}

/// The press and release of a HUD button, wherever it has them.
PointerEvents& Presses(Image& picture)
{
    PointerEvents& presses = ButtonOf(picture).GetOrAdd<PointerEvents>();
    // This drops the listeners of everybody, not just of an older source, so a caller has to add
    // its own afterwards.
    presses.Down.RemoveAllListeners();
    presses.Up.RemoveAllListeners();
    return presses;
}

} // namespace

void WireHudButtons(BaseInput& source, bool firstMissingIsRed, bool field)
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud)
        return;
    // Without the field the first button is passed over silently; the log line is for a button
    // that was wanted and is missing.
    if (!field) {
    } else if (hud->Button1) {
        PointerEvents& presses = Presses(*hud->Button1);
        // The lambda holds the source by reference, so the listener is tied to the source and must
        // not outlive it.
        presses.Down.AddListener(source, [&source] { source.Button1.Invoke(); });
        presses.Up.AddListener(source, [&source] { source.Button1Up.Invoke(); });
    } else {
        Log::Write("Cant find Button1", firstMissingIsRed ? LogColors::Red : LogColors::Yellow);
    }
    if (hud->Button2) {
        PointerEvents& presses = Presses(*hud->Button2);
        presses.Down.AddListener(source, [&source] { source.Button2.Invoke(); });
        presses.Up.AddListener(source, [&source] { source.Button2Up.Invoke(); });
    } else {
        Log::Write("Cant find Button2", LogColors::Yellow);
    }
    if (hud->Button3) {
        Button& click = ButtonOf(*hud->Button3).GetOrAdd<Button>();
        click.OnClick.RemoveAllListeners();
        click.OnClick.AddListener(source, [&source] { source.Button3.Invoke(); });
    } else {
        Log::Write("Cant find Button3", LogColors::Yellow);
    }

    if (hud->ActiveItemButtons.empty())
        return;
    const std::string activation = Concat("Activation. GameUI.ActiveItemButtons.Length:", hud->ActiveItemButtons.size(),
                                          " and ActiveItems[i].Length:", source.Activeitems.size());
    Log::Write(activation, LogColors::Blue, 18);
    // Stops at the shorter of the two lists: five buttons on the HUD and three events wire slots 0
    // to 2.
    for (size_t i = 0; i < hud->ActiveItemButtons.size() && i < source.Activeitems.size(); ++i) {
        const Ref<Button>& slot = hud->ActiveItemButtons[i];
        if (!slot) {
            Log::Write(Concat("There is no Button component on GameUI.ActiveItemButtons[", i, "]! Fix it!"),
                       LogColors::Red);
            continue;
        }
        slot->OnClick.RemoveAllListeners();
        // The text and the index are captured by copy, because both are locals that are gone when
        // the click comes.
        slot->OnClick.AddListener(source, [&source, activation, i] {
            Log::Write(activation, LogColors::Blue, 18);
            Log::Write(Concat("Calling for i#:", i), LogColors::Green, 18);
            source.Activeitems[i].Invoke();
        });
    }
}

void HeldFingerOnField::Tick(BaseInput& source, std::optional<int> stickFinger)
{
    if (finger_) {
        // A finger missing from the touch list counts as lifted too, so the release is raised even
        // if its last phase was not seen.
        if (std::ranges::none_of(Input::Touches(),
                                 [&](const Touch& touch) { return touch.FingerId == *finger_ && !touch.IsLifted(); })) {
            finger_.reset();
            source.Button1Up.Invoke();
        }
        return;
    }
    const Ref<GameUI> hud = GameUI::Instance();
    const Ref<PointerEvents> presses = hud && hud->Button1 ? hud->Button1->node.Get<PointerEvents>() : nullptr;
    // If the field is already held by a press of its own, taking a second finger would raise the
    // first button twice.
    if (!presses || presses->IsHeld())
        return;
    for (const Touch& touch : Input::Touches()) {
        // A finger that lands this frame is the field's own to take.
        if (touch.Phase == TouchPhase::Began || touch.IsLifted() || touch.FingerId == stickFinger)
            continue;
        const std::vector<Ref<Graphic>> under = Widgets::RaycastAll(touch.Position);
        if (!under.empty() && under.front().Get() == hud->Button1.Get()) {
            finger_ = touch.FingerId;
            source.Button1.Invoke();
            return;
        }
    }
}

bool IsOverWidget(Vec2 point)
{
    const Ref<GameUI> hud = GameUI::Instance();
    // One widget other than the field is enough, even if it lies beneath the field. With no HUD or
    // no first button, whatever is hit counts.
    for (const Ref<Graphic>& widget : Widgets::RaycastAll(point))
        if (!hud || !hud->Button1 || widget.Get() != hud->Button1.Get())
            return true;
    return false;
}

} // namespace larkwing::inline InputManagerModule
