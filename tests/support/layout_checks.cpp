#include "support/layout_checks.h"

#include "content/kit/kit.h"
#include "engine/input/screen.h"
#include "support/fixtures.h"

#include <functional>
#include <map>

namespace larkwing {
namespace {

/// Each widget's place in the drawing, the first drawn first.
std::map<const Node*, int> DrawingOrder()
{
    std::map<const Node*, int> order;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        order.emplace(&node, static_cast<int>(order.size()));
        for (const Node& child : node.Children())
            if (child.IsActive())
                walk(child);
    };
    for (const Canvas& canvas : Canvas::Running())
        walk(canvas.node);
    return order;
}

bool IsPressable(const WidgetReport& report)
{
    const Ref<Pressable> pressable = report.Widget->Get<Pressable>();
    return pressable && pressable->IsRunning();
}

/// Whether anything on it is a target for presses; some widgets take them only at times.
bool CatchesPresses(const Node& node)
{
    return std::ranges::any_of(node.GetAllInChildren<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->IsRunning() && graphic->RaycastTarget;
    });
}

/// Whether the groups above it let presses through to it; a page shut while another is up is only seen.
bool TakesPresses(const WidgetReport& report)
{
    for (Ref<Node> at = report.Widget; at; at = at->Parent())
        if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
            group && group->IsRunning() && !(group->BlocksRaycasts && group->Interactable))
            return false;
    return true;
}

/// What of it the masks above it let through.
Rect Shown(const WidgetReport& report)
{
    Rect area = report.Area;
    for (Ref<Node> above = report.Widget->Parent(); above; above = above->Parent())
        if (const Ref<RectMask> mask = above->Get<RectMask>(); mask && mask->IsRunning())
            area = area.Intersection(mask->Frame().ScreenRect());
    return area;
}

bool Within(const Node& node, const Node& other)
{
    for (const Node* at = &node; at; at = at->Parent().Get())
        if (at == &other)
            return true;
    return false;
}

/// A surface that takes the presses around the controls laid on it, such as the raid's steering field or a sketch's
/// drag area, draws nothing of its own.
bool DrawsNothing(const Node& node)
{
    for (const Ref<Graphic>& graphic : node.GetAllInChildren<Graphic>()) {
        if (!graphic->IsRunning() || graphic->Tint.a <= 0)
            continue;
        const Ref<Image> image = graphic->node.Get<Image>();
        const Ref<Label> label = graphic->node.Get<Label>();
        if ((image && image->Sprite) || (label && !label->Text.empty()) || (!image && !label))
            return false;
    }
    return true;
}

/// Whether only pressable widgets are drawn over its middle, so that it is not shut out by a cover, such as the
/// backdrop of a page shown over it.
bool InTheOpen(const WidgetReport& report, const std::map<const Node*, int>& order)
{
    const int own = order.at(report.Widget.Get());
    return std::ranges::none_of(Widgets::RaycastAll(report.Area.Center()), [&](const Ref<Graphic>& target) {
        const auto drawn = order.find(&target->node);
        return drawn != order.end() && drawn->second > own && !Within(target->node, *report.Widget) &&
               !target->node.GetInParent<Pressable>();
    });
}

/// Covers that are meant: the end of the covered widget's path, the part of the path of what covers it, and why.
struct KnownCover {
    std::string_view Below;
    std::string_view Above;
};
constexpr KnownCover KnownCovers[] = {
    // The dialogue holds the raid, and its card, the one thing to press meanwhile, runs the screen's width at its
    // foot over the raid's weapon buttons and item slots.
    {"IngameUI/Content/FirePanel/Additional", "DialogueUI/Content/Card/"},
};

bool Known(const WidgetReport& below, const WidgetReport& above)
{
    return std::ranges::any_of(KnownCovers, [&](const KnownCover& known) {
        return below.Widget->Describe().ends_with(known.Below) &&
               above.Widget->Describe().find(known.Above) != std::string::npos;
    });
}

/// A press anywhere on `below` where `above` lies would go to `above` instead, and a text under or over a pressable
/// widget not its own is cut or hides the widget. Meant are what lies on a surface, and a screen-wide cover, such as a
/// window's backdrop that closes it, which shuts the page below out whole.
void ExpectUncovered(const WidgetReport& below, const WidgetReport& above)
{
    if (Within(*below.Widget, *above.Widget) || Within(*above.Widget, *below.Widget))
        return;
    const Rect under = Shown(below);
    const Rect over = Shown(above);
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    if (DrawsNothing(*below.Widget) || over.Intersection(screen) == screen || Known(below, above))
        return;
    const Vec2 overlap = under.Intersection(over).Size();
    EXPECT_LE(std::min(overlap.x, overlap.y), Canvas::Scale())
        << below.Widget->Describe() << " lies under " << above.Widget->Describe();
}

} // namespace

void ExpectSoundLayout()
{
    const std::vector<WidgetReport> reports = Widgets::Visible();
    const std::map<const Node*, int> order = DrawingOrder();
    for (size_t i = 0; i < reports.size(); ++i) {
        const WidgetReport& report = reports[i];
        SCOPED_TRACE(report.Widget->Describe());
        EXPECT_FALSE(report.Overflows);
        const Rect screen{Vec2(-1), Vec2(Screen::Size()) + 1.f};
        const bool scrolls = bool(report.Widget->GetInParent<RectMask>());
        EXPECT_TRUE(scrolls || report.Area.Intersection(screen) == report.Area);
        const Vec2 size = report.Area.Size() / Canvas::Scale();
        EXPECT_TRUE(!report.IsReachable || std::min(size.x, size.y) > kit::MinPressable - 0.5f);
        if (!TakesPresses(report) || !InTheOpen(report, order))
            continue;
        // Each pair of pressable widgets once, and each text with every pressable widget.
        const bool pressable = IsPressable(report);
        for (size_t j = pressable ? i + 1 : 0; j < reports.size(); ++j) {
            const WidgetReport& other = reports[j];
            if (!IsPressable(other) || !TakesPresses(other) || !InTheOpen(other, order) ||
                !CatchesPresses(*other.Widget))
                continue;
            if (pressable)
                ExpectUncovered(report, other);
            else
                ExpectUncovered(other, report);
        }
    }
}

} // namespace larkwing
