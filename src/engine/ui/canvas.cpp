/*
 * Fits canvases to the screen, 800 units across and as tall as its shape asks, and lists the
 * enabled ones by sort order.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine_local.h"
#include "engine/input/screen.h"

namespace engine {
namespace {

EngineLocal<IntrusiveList<Canvas>> running;

} // namespace

float Canvas::Scale()
{
    return Screen::Width() / Width;
}
const IntrusiveList<Canvas>& Canvas::Running()
{
    return *running;
}

void Canvas::FitScreen()
{
    const Vec2 screen = Screen::Size();
    Frame().SetSizeDelta({Width, screen.y / Scale()});
    Frame().SetAnchoredPosition(screen / 2.f);
    if (node.LocalScale().x != Scale())
        node.SetLocalScale(Vec3(Scale()));
}

void Canvas::OnEnable()
{
    FitScreen();
    // Goes in before the first higher order, so a canvas lands after those that share its own.
    for (Canvas& other : *running)
        if (other.sortOrder_ > sortOrder_)
            return running->InsertBefore(other, *this);
    running->PushBack(*this);
}

} // namespace engine
