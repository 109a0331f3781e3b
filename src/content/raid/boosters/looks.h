// What the boosters' and items' content shares: soft pictures, bright materials, and a node that keeps to the plane.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/picture.h"
#include "foundations/prelude.h"

namespace larkwing::content::boosters {

/// A round glow, white, fading to its rim.
const PicturePtr& Glow();
/// Added to what is behind, so that it reads as light. Give its shapes glowing faces.
const MaterialPtr& LightMaterial();
/// Blended over what is behind.
const MaterialPtr& ClearMaterial();

/// Keeps its node on the raid's plane, or `offset` from it, without being its child.
class KeepOnPlane final : public Component {
public:
    explicit KeepOnPlane(Vec3 offset = {}) : Offset(offset) {}

    Vec3 Offset;

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

/// Plays its clip, flat, each time its node is shown.
class SoundOnShow final : public Component {
public:
    explicit SoundOnShow(std::string_view clip) : Clip(AudioClip::Load(std::string(clip))) {}

    AudioClipPtr Clip;

private:
    void OnEnable() override;
};

/// The effects that the pool lends out: the pick flash, the restore glow, the storm coil's ray and the missile.
const Template& PickFlash();
const Template& RestoreGlow();
const Template& ElectricRay();
const Template& AutoMissile();
const Template& MissileBlast();

} // namespace larkwing::content::boosters
