#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// The base of the components that need their node to be a widget; it fills its parent unless it already is one.
class WidgetComponent : public Component {
public:
    RectTransform& Frame() const { return *frame_; }

private:
    Ref<RectTransform> frame_ = node.GetOrAdd<RectTransform>();
};

/// The root of a tree of widgets: it covers the screen and is 800 units wide. Later nodes are drawn over earlier ones.
/// Canvases do not nest, and their parents must stay at the origin.
class Canvas final : public WidgetComponent, public ListHook<Canvas> {
public:
    static constexpr float Width = 800;

    /// A higher order is drawn over a lower one.
    explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) { FitScreen(); }

    /// Screen pixels to a unit.
    static float Scale();
    /// From the lowest to the highest.
    static const IntrusiveList<Canvas>& Running();

    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override { Unlink(); }

    int sortOrder_;
};

/// Settings for its node and all below it.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    /// Otherwise presses go through to whatever lies beneath.
    bool BlocksRaycasts = true;
    /// Otherwise presses are swallowed and do nothing.
    bool Interactable = true;
};

/// Cuts what is drawn and pressed on and below its node to the node's rectangle.
class RectMask final : public WidgetComponent {};

} // namespace engine
