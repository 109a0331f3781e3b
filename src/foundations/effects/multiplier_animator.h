#pragma once

#include "engine/graphics/renderers.h"
#include "foundations/dictionaries.h"
#include "foundations/pool/active_object.h"

namespace larkwing {

/// The pooled pop-up of a score multiplier: it grows, tints and rises for as long as it lives (DespawnAfter).
class MultiplierAnimator final : public ActiveObject {
public:
    Ref<SpriteRenderer> Rend;
    std::vector<SpriteDictionaryInt> Sprites;
    Vec3 StartScale;
    Vec3 EndScale{8};
    Color StartColor;
    Color EndColor;

    void SetMultiplier(int mult) { Rend->Sprite = FindSprite(Sprites, mult); }

private:
    void OnEnable() override;
    Routine PopUp();
};

} // namespace larkwing
