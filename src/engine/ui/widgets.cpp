/*
 * Walks the running canvases depth first, carrying down what groups and masks add up to, and bases
 * painting, hit tests and reports on that one walk. Later nodes are drawn over earlier ones, so
 * the last hit is the topmost. A touch becomes a Press, kept between calls, which holds a widget's
 * pressables until the finger lifts or a scroll view takes over. DispatchPointers creates, feeds
 * and drops these.
 */
#include "engine/ui/widgets.h"

#include "engine/core/engine_local.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace engine::Widgets {
namespace {

/// What the groups and masks on and above a node add up to.
struct Setting {
    // In screen pixels. Starts as the whole screen and can only shrink on the way down.
    Rect Clip;
    float Alpha = 1;
    bool BlocksRaycasts = true;
    bool Interactable = true;
};

template <class T>
T* RunningOn(const Node& node)
{
    const Ref<T> component = node.Get<T>();
    return component && component->IsRunning() ? component.Get() : nullptr;
}

// The setting is passed by value, so a group or mask affects its own node and those below, but not
// its siblings. A group of alpha 0.5 inside another of 0.5 gives 0.25.
template <class Visit>
void Walk(Node& node, Setting setting, Visit& visit)
{
    if (const CanvasGroup* group = RunningOn<CanvasGroup>(node)) {
        setting.Alpha *= Clamp01(group->Alpha);
        setting.BlocksRaycasts &= group->BlocksRaycasts;
        setting.Interactable &= group->Interactable;
    }
    if (const RectMask* mask = RunningOn<RectMask>(node))
        setting.Clip = setting.Clip.Intersection(mask->Frame().ScreenRect());

    // The parent comes before its children, so they are painted over it and win hit tests against
    // it.
    visit(node, setting);
    for (Node& child : node.Children())
        if (child.IsActive())
            Walk(child, setting, visit);
}

/// Visits every active node of every canvas in drawing order.
template <class Visit>
void WalkAll(Visit visit)
{
    for (Canvas& canvas : Canvas::Running())
        Walk(canvas.node, {{{0, 0}, Screen::Size()}}, visit);
}

template <class Visit>
void ForEachTargetUnder(Vec2 point, Visit visit)
{
    WalkAll([&](Node& node, const Setting& setting) {
        Graphic* graphic = setting.BlocksRaycasts && setting.Clip.Contains(point) ? RunningOn<Graphic>(node) : nullptr;
        if (graphic && graphic->RaycastTarget && graphic->Frame().ContainsScreenPoint(point))
            visit(*graphic, setting);
    });
}

/// The node of the topmost raycast target; empty also when that one swallows presses.
Ref<Node> TargetUnder(Vec2 point)
{
    Ref<Node> top;
    // Each hit overwrites the one before, so the last one stays. A target that is not interactable
    // clears the result instead of letting the press through to what lies beneath.
    ForEachTargetUnder(
        point, [&](Graphic& graphic, const Setting& setting) { top = setting.Interactable ? &graphic.node : nullptr; });
    return top;
}

// Starts at the node itself and climbs; an empty node gives an empty result.
template <class T>
Ref<T> NearestRunning(Ref<Node> node)
{
    while (node && !RunningOn<T>(*node))
        node = node->Parent();
    return node ? RunningOn<T>(*node) : nullptr;
}

Ref<Node> PressableUnder(Vec2 point)
{
    // The climb ends at the nearest running pressable even if that is not interactable, so a press
    // on a disabled button does not reach a pressable around it.
    const Ref<Pressable> pressable = NearestRunning<Pressable>(TargetUnder(point));
    return pressable && pressable->Interactable ? &pressable->node : nullptr;
}

/// One finger's hold on a widget.
class Press {
public:
    explicit Press(const Touch& touch) : pointer_{touch.FingerId, touch.Position, touch.Position}
    {
        if (const Ref<Node> widget = PressableUnder(touch.Position))
            Grab(*widget);
    }

    int FingerId() const { return pointer_.FingerId; }

    void Follow(const Touch& touch)
    {
        // The position must be current before the scroll view judges the drag. After a handover
        // the drag below already goes to the view, in the same call.
        pointer_.Position = touch.Position;
        HandOverToScrolling();
        Send([&](Pressable& holder) {
            if (holder.IsRunning())
                holder.OnDrag(pointer_);
        });
        // A click needs a touch that ended rather than was cancelled, over the widget it began on.
        // Testing widget_ keeps two empty references from counting as a match.
        if (touch.IsLifted())
            Release(touch.Phase == TouchPhase::Ended && widget_ && PressableUnder(touch.Position) == widget_);
    }

private:
    template <class Call>
    void Send(Call call)
    {
        // Tested just before each call, since an earlier holder's handler may have destroyed this
        // one.
        for (const Ref<Pressable>& holder : holders_)
            if (holder)
                Guarded(holder, [&] { call(*holder); });
    }

    void Grab(Node& widget)
    {
        widget_ = widget;
        holders_ = widget.GetAll<Pressable>();
        std::erase_if(holders_, [](Ref<Pressable> holder) { return !holder->IsRunning(); });
        // One holder that keeps its drags, as a slider does, is enough to rule out a handover.
        const bool keepsDrags =
            std::ranges::any_of(holders_, [](Ref<Pressable> holder) { return holder->KeepsDrags(); });
        // The search starts at the parent, so a grabbed scroll view finds the next one outside it
        // and may hand the drag on in turn.
        scrollView_ = keepsDrags ? nullptr : NearestRunning<ScrollView>(widget.Parent());
        Send([&](Pressable& holder) { holder.OnPress(pointer_); });
    }

    void Release(bool clicked)
    {
        Send([&](Pressable& holder) { holder.OnRelease(pointer_, clicked); });
    }

    void HandOverToScrolling()
    {
        if (!scrollView_ || !scrollView_->WantsDrag(pointer_))
            return;
        // The old holders are let go without a click before the view is pressed. Their handlers
        // may destroy the view, hence the second test; the press then holds nothing.
        Release(false);
        holders_.clear();
        if (scrollView_)
            Grab(scrollView_->node);
    }

    Pointer pointer_;
    Ref<Node> widget_;
    std::vector<Ref<Pressable>> holders_;
    Ref<ScrollView> scrollView_;
};

EngineLocal<std::vector<Press>> presses;

std::string CaptionOf(const Node& widget)
{
    const Ref<Label> label = widget.GetInChildren<Label>();
    return label && label->IsRunning() ? label->Text : "";
}

} // namespace

std::vector<Ref<Graphic>> RaycastAll(Vec2 point)
{
    std::vector<Ref<Graphic>> targets;
    // Inserting at the front reverses the drawing order: hits A, B, C come out as C, B, A.
    ForEachTargetUnder(point, [&](Graphic& graphic, const Setting&) { targets.insert(targets.begin(), graphic); });
    return targets;
}

bool AnyUnder(Vec2 point)
{
    return !RaycastAll(point).empty();
}

std::vector<WidgetReport> Visible()
{
    std::vector<WidgetReport> reports;
    WalkAll([&](Node& node, const Setting& setting) {
        Label* label = RunningOn<Label>(node);
        const bool showsText = label && !label->Text.empty() && label->Tint.a > 0;
        if (setting.Alpha <= 0 || !(showsText || RunningOn<Pressable>(node)))
            return;
        const Rect area = node.Get<RectTransform>()->ScreenRect();
        if (!area.Intersection(setting.Clip).IsEmpty())
            reports.push_back({node, CaptionOf(node), area, false, showsText && label->Overflows()});
    });
    // Each answer takes another walk over the canvases. Text with no pressable on its own node
    // stays unreachable, even on a button, since the test yields the button's node.
    for (WidgetReport& report : reports)
        report.IsReachable = PressableUnder(report.Area.Center()) == report.Widget;
    return reports;
}

void FitScreen()
{
    for (Canvas& canvas : Canvas::Running())
        canvas.FitScreen();
}

void DispatchPointers()
{
    // A touch that has just begun is also followed in the same pass, so one that begins and lifts
    // between frames must not skip its release. Erasing the press on lifting frees the finger's
    // number for a new one.
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began)
            presses->emplace_back(touch);
        const auto press = std::ranges::find(*presses, touch.FingerId, &Press::FingerId);
        Guarded(nullptr, [&] { press->Follow(touch); });
        if (touch.IsLifted())
            presses->erase(press);
    }

    // Looks up from the raycast target, not from a pressable, so the wheel also works over a
    // button or plain picture inside the view.
    if (Input::Wheel() != 0)
        if (const Ref<ScrollView> view = NearestRunning<ScrollView>(TargetUnder(Input::PointerPosition())))
            Guarded(view, [&] { view->TurnWheel(Input::Wheel()); });
}

void Paint(DrawList& list)
{
    WalkAll([&](Node& node, const Setting& setting) {
        if (Graphic* graphic = setting.Alpha > 0 ? RunningOn<Graphic>(node) : nullptr) {
            WidgetPainter painter(list, node.WorldPose(), setting.Alpha, setting.Clip);
            Guarded(graphic, [&] { graphic->Paint(painter); });
        }
    });
}

} // namespace engine::Widgets
