/*
 * Supplies the glow picture, the two materials and the two small components that booster and item
 * effects share. Glow is painted once, on first use, and both materials are built through
 * PerEngine. The components act on their own node, one every frame and one on being enabled.
 */
#include "content/raid/boosters/looks.h"

#include "engine/core/engine_local.h"
#include "foundations/pool/spawnable_object.h"
#include "foundations/raid_driver.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing::content::boosters {

const PicturePtr& Glow()
{
    static const PicturePtr glow = Picture::Paint("BoosterGlow", {64, 64}, [](Vec2 at) {
        // Doubled so that the middle of each side lies at 1: halfway out, 0.5 to the power 1.8
        // gives an alpha near 0.29, and the corners, past 1, clamp to 0.
        const float fromMiddle = Distance(at, Vec2(0.5f)) * 2;
        return Colors::White.WithAlpha(std::pow(Clamp01(1 - fromMiddle), 1.8f));
    });
    return glow;
}

const MaterialPtr& LightMaterial()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Additive;
        material->Order = 10;
        material->TwoSided = true;
        return material;
    });
}

const MaterialPtr& ClearMaterial()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Alpha;
        material->Order = 5;
        material->TwoSided = true;
        return material;
    });
}

void KeepOnPlane::LateUpdate()
{
    // Without a raid or a plane the node stays where it last was.
    const Ref<Node> plane = IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
    if (plane)
        node.SetPosition(plane->Position() + Offset);
}

void SoundOnShow::OnEnable()
{
    // The pool wakes what it makes before it lends any out.
    if (const Ref<SpawnableObject> pooled = node.Get<SpawnableObject>(); pooled && !pooled->InstalledInPool)
        return;
    if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && Clip)
        sound->PlaySound(Clip, 1);
}

} // namespace larkwing::content::boosters
