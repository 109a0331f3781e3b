#include "support/layout_checks.h"

#include "content/kit/kit.h"
#include "engine/input/screen.h"
#include "support/fixtures.h"

namespace larkwing {

void ExpectSoundLayout()
{
    for (const WidgetReport& report : Widgets::Visible()) {
        SCOPED_TRACE(report.Widget->Describe());
        EXPECT_FALSE(report.Overflows);
        const Rect screen{Vec2(-1), Vec2(Screen::Size()) + 1.f};
        const bool scrolls = bool(report.Widget->GetInParent<RectMask>());
        EXPECT_TRUE(scrolls || report.Area.Intersection(screen) == report.Area);
        const Vec2 size = report.Area.Size() / Canvas::Scale();
        EXPECT_TRUE(!report.IsReachable || std::min(size.x, size.y) > kit::MinPressable - 0.5f);
    }
}

} // namespace larkwing
