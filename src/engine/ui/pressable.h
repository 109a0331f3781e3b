#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace engine {

/// A finger, or the mouse with its left button, from press to release. In screen pixels.
struct Pointer {
    int FingerId = 0;
    Vec2 Start;
    Vec2 Position;
};

/// Gets the presses on the raycast targets on and below its node. Several on one node all get them.
/// Every press is followed by its release, even if the widget was hidden meanwhile or the window lost focus.
class Pressable : public WidgetComponent {
public:
    /// Otherwise it swallows presses and does nothing.
    bool Interactable = true;

    virtual void OnPress(const Pointer&) {}
    /// In every frame while it is held.
    virtual void OnDrag(const Pointer&) {}
    /// `clicked`: the finger lifted on this widget, and did not scroll in between.
    virtual void OnRelease(const Pointer&, bool /*clicked*/) {}
    /// Whether a scroll view above it must leave its drags alone.
    virtual bool KeepsDrags() const { return false; }
};

class Button final : public Pressable {
public:
    Event<> OnClick;

private:
    void OnRelease(const Pointer&, bool clicked) override
    {
        if (clicked && Interactable)
            OnClick.Invoke();
    }
};

/// Tells when its widget is being held: Down comes with the first finger on it and Up with the last one off.
class PointerEvents final : public Pressable {
public:
    Event<> Down;
    Event<> Up;

    bool IsHeld() const { return fingers_ > 0; }

private:
    void OnPress(const Pointer&) override
    {
        if (fingers_++ == 0)
            Down.Invoke();
    }

    void OnRelease(const Pointer&, bool) override
    {
        if (--fingers_ == 0)
            Up.Invoke();
    }

    int fingers_ = 0;
};

} // namespace engine
