#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A widget as a player sees it.
struct WidgetReport {
    Ref<Node> Widget;
    /// Its own, or for a pressable widget the first text on it.
    std::string Text;
    Rect Area;
    /// A press in its middle would reach it.
    bool IsReachable = false;
    bool Overflows = false;
};

/// All canvases together. Points are screen pixels.
namespace Widgets {

/// The raycast targets under a point, the topmost first.
std::vector<Ref<Graphic>> RaycastAll(Vec2 point);
bool AnyUnder(Vec2 point);
/// Each visible text and each visible pressable widget, the topmost last.
std::vector<WidgetReport> Visible();

/// For the frame loop.
void FitScreen();
void DispatchPointers();
void Paint(DrawList& list);

} // namespace Widgets
} // namespace engine
