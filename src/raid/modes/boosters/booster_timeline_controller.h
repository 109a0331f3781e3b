#pragma once

#include "engine/graphics/renderers.h"
#include "foundations/prelude.h"

namespace larkwing::inline BoostersSystem {

/// The bar of segments by the plane that shows how much of a booster is left. It fades from segment 0 onward,
/// trailing a short gradient, one segment a frame at most.
class BoosterTimelineController final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> Sprites;
    /// The fading front, from just faded to nearly full.
    std::vector<Color> DecolorizeColors;
    /// A spent segment; clear, so that the bar is gone while no booster runs.
    Color DeselectedColor = Colors::White.WithAlpha(0);
    Color HavingColor = Colors::White;
    Ref<Node> camera;
    float stepValue = 0;
    int currentIndex = 0;
    Color Col = Colors::White;

    /// `value` is the share of the lifetime left.
    void SetBoosterPercent(float value, Color c);
    void SetUpSprites();
    void ClearSprites();

private:
    void Start() override;
    void Update() override;
};

} // namespace larkwing::inline BoostersSystem
