/*
 * Drains a row of sprites as the remaining share falls, and keeps the bar turned to the camera.
 * Start fixes the step that SetBoosterPercent weighs against the spent share. The front only
 * advances until ClearSprites rewinds it.
 */
#include "raid/modes/boosters/booster_timeline_controller.h"

#include "engine/graphics/camera.h"

namespace larkwing::inline BoostersSystem {

void BoosterTimelineController::Start()
{
    if (const Ref<Camera> main = Camera::Main())
        camera = main->node;
    // The front has to run past the last segment by the length of its gradient before the bar is empty.
    const size_t steps = Sprites.size() + DecolorizeColors.size();
    stepValue = steps > 1 ? 1.f / float(steps - 1) : 1.f;
}

void BoosterTimelineController::Update()
{
    if (camera)
        node.LookAt(camera->Position());
}

void BoosterTimelineController::SetBoosterPercent(float value, Color c)
{
    Col = c;
    // With stepValue 0.25 and value 0.7, index 1 becomes 2, since 0.25 < 0.3; a sudden drop
    // catches up over later calls.
    if (stepValue * float(currentIndex) < 1 - value) {
        ++currentIndex;
        SetUpSprites();
    }
}

void BoosterTimelineController::SetUpSprites()
{
    const int fading = int(DecolorizeColors.size());
    for (int i = 0; i < int(Sprites.size()); ++i) {
        if (!Sprites[i])
            continue;
        // At currentIndex 3 with two fading colors, segment 0 is spent, 1 and 2 take colors 1 and
        // 0, and 3 stays full.
        const int k = currentIndex - 1 - i;
        const float alpha = k < 0 ? HavingColor.a : k < fading ? DecolorizeColors[k].a : DeselectedColor.a;
        Sprites[i]->Tint = Col.WithAlpha(alpha);
    }
}

void BoosterTimelineController::ClearSprites()
{
    for (const Ref<SpriteRenderer>& sprite : Sprites)
        if (sprite)
            sprite->Tint = DeselectedColor;
    currentIndex = 0;
}

} // namespace larkwing::inline BoostersSystem
